// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/FlickerlessPaintBox.h"

#include "magnifier/PixelCoordinates.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

#include <cmath>

namespace lupora {

TFlickerlessPaintBox::TFlickerlessPaintBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

QRect TFlickerlessPaintBox::deviceRectInWindow() const
{
    return deviceRectCovered(QRect(mapTo(window(), QPoint(0, 0)), size()), devicePixelRatioF());
}

void TFlickerlessPaintBox::updateDeviceSize()
{
    m_deviceSize = deviceRectInWindow().size();
}

void TFlickerlessPaintBox::resizeToDevice(QSize size)
{
    const qreal ratio = devicePixelRatioF();
    resize(int(std::ceil(size.width() / ratio)), int(std::ceil(size.height() / ratio)));
}

void TFlickerlessPaintBox::resizeEvent(QResizeEvent *event)
{
    updateDeviceSize();
    QWidget::resizeEvent(event);
}

void TFlickerlessPaintBox::moveEvent(QMoveEvent *event)
{
    // At a fractional scale the same size covers one device pixel more or less elsewhere.
    updateDeviceSize();
    QWidget::moveEvent(event);
}

bool TFlickerlessPaintBox::event(QEvent *event)
{
    // Moved to a screen of another pixel ratio: the same widget size covers other device pixels.
    if (event->type() == QEvent::ScreenChangeInternal)
        updateDeviceSize();
    return QWidget::event(event);
}

TFlickerlessPaintBox::DirectSurface TFlickerlessPaintBox::directSurface(QPainter &painter)
{
    QPaintEngine *engine = painter.paintEngine();
    QPaintDevice *device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return {};
    auto *image = static_cast<QImage *>(device);
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied)
        return {};
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale)
        return {};
    const QRegion writable =
        engine->systemClip().isEmpty() ? QRegion(image->rect()) : engine->systemClip();
    return {image, toDevice.map(QPointF(0, 0)).toPoint(), writable & image->rect()};
}

TFlickerlessPaintBox::WindowPlace TFlickerlessPaintBox::placeInWindow() const
{
    const qreal ratio = devicePixelRatioF();
    const auto toDevice = [ratio](QPoint p) {
        return QPoint(int(std::lround(p.x() * ratio)), int(std::lround(p.y() * ratio)));
    };
    QRegion visible;
    for (const QRect &part : visibleRegion())
        visible += QRect(toDevice(part.topLeft()),
                         toDevice(part.bottomRight() + QPoint(1, 1)) - QPoint(1, 1));
    // The top-level's QWindow names its current native window: QWidget::winId() may still give
    // one the toolkit has replaced (as it does when some window flags change while hidden).
    const QWindow *handle = window()->windowHandle();
    return {handle ? handle->winId() : window()->winId(), deviceRectInWindow().topLeft(),
            visible & QRect(QPoint(0, 0), m_deviceSize)};
}

void TFlickerlessPaintBox::drawnPastToolkit()
{
    m_storeStale = true;
    QWindow *handle = window()->windowHandle();
    if (handle == m_exposeWatched)
        return;
    if (m_exposeWatched)
        m_exposeWatched->removeEventFilter(this);
    m_exposeWatched = handle;
    if (handle)
        handle->installEventFilter(this);
}

bool TFlickerlessPaintBox::eventFilter(QObject *watched, QEvent *event)
{
    // Marked dirty before the window handles the expose, which then paints the box into its
    // store and shows the result, with no stale picture in between.
    if (watched == m_exposeWatched && event->type() == QEvent::Expose && m_storeStale)
        update();
    return QWidget::eventFilter(watched, event);
}

void TFlickerlessPaintBox::paintEvent(QPaintEvent *event)
{
    if ((QRegion(rect()) - event->region()).isEmpty())
        m_storeStale = false;
    QPainter painter(this);
    emit paintRequested(painter, event->rect());
}

} // namespace lupora
