// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CoordinatesReadout.h"

#include "controls/FlickerlessPaintBox.h"
#include "controls/NewScrollBox.h"
#include "controls/StatusBar.h"
#include "controls/WindowTimer.h"
#include "view/ViewSources.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QScrollBar>

namespace lupora {

namespace {
constexpr int kPixelPanel = 2;
} // namespace

CoordinatesReadout::CoordinatesReadout(ViewSources &sources, const WindowState &state,
                                       TFlickerlessPaintBox &view, const TNewScrollBox &scrollBox,
                                       TStatusBar &statusBar, const WindowTimer &timer)
    : m_sources(sources), m_state(state), m_view(view), m_scrollBox(scrollBox),
      m_statusBar(statusBar)
{
    // The filter sees the view's events before the view itself handles them.
    view.installEventFilter(this);
    // After the window's own handler, which made the frame.
    connect(&timer, &WindowTimer::timeout, this, &CoordinatesReadout::refresh);
    // Scrolling moves the picture under a still mouse without any mouse move, so the scroll bars
    // have to trigger a refresh themselves.
    for (const QScrollBar *bar : {scrollBox.horizontalScrollBar(), scrollBox.verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &CoordinatesReadout::refresh);
}

std::optional<InspectedPixel> CoordinatesReadout::inspected() const
{
    // Checked first, since chosen() below is asked for only when there is a source to answer with.
    if (!m_sources.anyChosen())
        return std::nullopt;
    if (m_sources.chosen().isLive())
        return m_sources.live().centrePixel();
    // The mouse is kept relative to the visible area and mapped to the view on each call. With the
    // view scrolled 100 pixels to the right, a mouse at (50, 40) is at (150, 40) in the view.
    if (m_mouse) {
        // The picture may have scrolled under a still mouse since it last moved.
        const QPointF at = m_view.mapFrom(m_scrollBox.viewport(), *m_mouse);
        // When the view no longer reaches under the mouse, the middle of what shows is taken
        // instead.
        if (m_view.rect().contains(at.toPoint()))
            return pictureAt(devicePixelAt(at, m_view.devicePixelRatioF()));
    }
    // The scroll box's visible area in the view's own logical pixels; it can reach past the edges
    // of a view smaller than the box.
    const QRect visible(m_view.mapFrom(m_scrollBox.viewport(), QPoint(0, 0)),
                        m_scrollBox.viewport()->size());
    const std::optional<QPoint> middle =
        middleOfVisible(visible, m_view.devicePixelRatioF(), m_view.deviceSize());
    return middle ? pictureAt(*middle) : std::nullopt;
}

std::optional<InspectedPixel> CoordinatesReadout::pictureAt(QPoint devicePoint) const
{
    ViewSource &picture = m_sources.chosen();
    // The size at 100 percent is the picture's own, against which the zoomed point is turned into
    // a picture pixel. colorAt() takes the zoomed point itself.
    const std::optional<QPoint> pixel =
        picturePixelAt(devicePoint, picture.contentSize(100, {}), m_state.zoomPercent);
    const std::optional<ColorRef> colour = picture.colorAt(devicePoint);
    if (!pixel || !colour)
        return std::nullopt;
    return InspectedPixel{*pixel, *colour};
}

void CoordinatesReadout::refresh()
{
    const std::optional<InspectedPixel> pixel = inspected();
    const QString text = pixel ? inspectedPixelText(*pixel) : QString();
    // This runs at every tick and repaint, so the panel is touched only when its text really
    // changes.
    if (m_statusBar.panelText(kPixelPanel) != text)
        m_statusBar.setPanelText(kPixelPanel, text);
}

void CoordinatesReadout::copyCoordinates() const
{
    if (const std::optional<InspectedPixel> pixel = inspected())
        QGuiApplication::clipboard()->setText(coordinatesText(pixel->position));
    else
        QApplication::beep();
}

bool CoordinatesReadout::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        // During a drag the moves go on outside the view: only a mouse over it points at a pixel.
        const QPointF at = static_cast<const QMouseEvent &>(*event).position();
        // Stored relative to the visible area, which stays put while the view scrolls beneath it.
        m_mouse = m_view.rect().contains(at.toPoint())
                      ? std::optional(m_view.mapTo(m_scrollBox.viewport(), at))
                      : std::nullopt;
        refresh();
        break;
    }
    // From here on the middle of what shows is inspected, until the mouse moves over the view
    // again.
    case QEvent::Leave:
        m_mouse.reset();
        refresh();
        break;
    case QEvent::Paint:
    case QEvent::Resize:
        refresh();
        break;
    default:
        break;
    }
    // The event is only observed: answering true would keep it from the view and from the other
    // filters installed on it.
    return false;
}

} // namespace lupora
