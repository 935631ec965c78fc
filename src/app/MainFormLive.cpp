// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The live magnifier: the timer's tick, painting the frame with its crosshairs, the colour
// swatch, freeze and lock, and the refresh rate.
#include "app/MainForm.h"
#include "controls/ColorReadout.h"
#include "controls/FlickerlessPaintBox.h"
#include "controls/StatusBar.h"
#include "controls/ToggleSpeedButton.h"
#include "controls/WindowTimer.h"
#include "dialogs/InputQuery.h"
#include "graphics/Bitmap.h"
#include "graphics/CaptureScreenRect.h"
#include "graphics/NearestStretcher.h"
#include "platform/ActivityNotifier.h"
#include "platform/Desktop.h"
#include "platform/FramePresenter.h"
#include "platform/PointerSource.h"

#include <QAction>
#include <QPainter>

namespace lupora {

void TForm1::Timer1Timer()
{
    ApplyFormStyle();
    if (!btnDesktop->isDown())
        return;
    // Hidden in the tray nobody sees the view: the timer rests until the window shows again.
    if (!isVisible()) {
        Timer1->rest();
        return;
    }
    const QSize view = PaintBox1->deviceSize();
    if (view.isEmpty())
        return;

    const QSize capture = captureSizeFor(view, FZoomPercent);
    const QPoint centre = FLocked ? FLockPoint : m_desktop->pointer().cursorPos();
    // A still screen under a still pointer gives the same frame: nothing to do, and where the
    // screen can tell when that ends, no need to wake up for every frame until then.
    const ScreenCapture *captured = m_grabber.grab(captureRectAround(centre, capture), view);
    if (!captured) {
        if (m_desktop->activity().wakeOnActivity([this] { wakeLiveView(); }))
            Timer1->rest();
        return;
    }
    m_liveCapture = captured;
    m_liveViewSize = view;
    m_viewBitmapStale = true;

    m_centerCell = centerCellFor(view, capture);
    const QPoint sample = m_centerCell.sample;
    if (QRect(QPoint(0, 0), view).contains(sample)) {
        const QRgb pixel =
            captured->pixelAt({NearestSourceIndex(sample.x(), capture.width(), view.width()),
                               NearestSourceIndex(sample.y(), capture.height(), view.height())});
        m_currentColor->ShowColor(ColorRef::fromQRgb(pixel));
    }
    if (!presentLiveFrame())
        PaintBox1->update();
}

bool TForm1::presentLiveFrame()
{
    // Straight onto the window where the display allows it: Qt's repaint of the box would cost
    // more than drawing the frame itself. Exposes still repaint through PaintBox1Paint.
    FramePresenter *presenter = m_desktop->framePresenter();
    QImage *frame = presenter ? presenter->frame(m_liveViewSize) : nullptr;
    if (!frame)
        return false;
    stretchCapture(m_liveStretcher, *m_liveCapture, *frame, frame->rect());
    if (ViewCrosshairs1->isChecked())
        xorCrosshairs(*frame, crosshairsFor(m_centerCell));
    const TFlickerlessPaintBox::WindowPlace place = PaintBox1->placeInWindow();
    if (!presenter->present(place.window, place.origin, place.visible))
        return false;
    PaintBox1->drawnPastToolkit();
    return true;
}

void TForm1::wakeLiveView()
{
    if (!Timer1->isResting())
        return;
    Timer1->wake();
    // What woke it should show now, not a period later; but a period of 0 (or one too long to
    // keep) means the user stopped the view, and motion must not draw it anyway.
    if (Timer1->isTicking())
        Timer1Timer();
}

const QImage &TForm1::viewBitmap()
{
    refreshViewBitmap();
    return FViewBitmap;
}

void TForm1::refreshViewBitmap()
{
    if (!m_viewBitmapStale || !m_liveCapture)
        return;
    SetBitmapSize(FViewBitmap, m_liveViewSize.width(), m_liveViewSize.height());
    stretchCapture(m_viewBitmapStretcher, *m_liveCapture, FViewBitmap, FViewBitmap.rect());
    FViewBitmap.setDevicePixelRatio(PaintBox1->devicePixelRatioF());
    m_viewBitmapStale = false;
}

void TForm1::PaintBox1Paint(QPainter &painter, const QRect &)
{
    // The live frame lives in the last capture; it is stretched at paint time, straight into the
    // window's buffer where the painter allows it, so the frame is written once per tick.
    const bool live = btnDesktop->isDown() && m_liveCapture;
    const bool crosshairs = live && ViewCrosshairs1->isChecked();
    const Crosshairs lines = crosshairsFor(m_centerCell);
    if (live) {
        const TFlickerlessPaintBox::DirectSurface surface =
            TFlickerlessPaintBox::directSurface(painter);
        if (surface.image) {
            const QRect view(surface.origin, m_liveViewSize);
            for (const QRect &part : surface.writable) {
                stretchCapture(m_liveStretcher, *m_liveCapture, *surface.image, view, part);
                if (crosshairs)
                    xorCrosshairs(*surface.image, lines, surface.origin, part & view);
            }
            return;
        }
    }
    // Elsewhere the frame goes through the painter one to one in device pixels; the crosshairs
    // are inverted into it for the draw and back after, so FViewBitmap keeps the frame clean.
    refreshViewBitmap();
    if (FViewBitmap.isNull())
        return;
    if (crosshairs)
        xorCrosshairs(FViewBitmap, lines);
    painter.drawImage(QPointF(0, 0), FViewBitmap);
    if (crosshairs)
        xorCrosshairs(FViewBitmap, lines);
}

void TForm1::toggleFreeze()
{
    if (Timer1->isEnabled()) {
        StatusBar1->setColor(palette().color(QPalette::Highlight));
        StatusBar1->setPanelText(1, QStringLiteral("Frozen Image"));
    } else {
        StatusBar1->setColor(palette().color(QPalette::Button));
        StatusBar1->setPanelText(1, QString());
    }
    Timer1->setEnabled(!Timer1->isEnabled());
}

void TForm1::toggleLock()
{
    FLocked = !FLocked;
    if (FLocked) {
        FLockPoint = m_desktop->pointer().cursorPos();
        StatusBar1->setColor(palette().color(QPalette::Highlight));
        StatusBar1->setPanelText(1, QStringLiteral("Locked Image"));
    } else {
        StatusBar1->setColor(palette().color(QPalette::Button));
        StatusBar1->setPanelText(1, QString());
    }
    wakeLiveView(); // the view's centre has moved: show it now, not at the next motion
}

void TForm1::Settings1Click()
{
    RefreshRate1->setText(QStringLiteral("Refresh Rate : %1ms").arg(Timer1->interval()));
}

void TForm1::RefreshRate1Click()
{
    const QString answer =
        InputQuery(this, QStringLiteral("Change Refresh Rate"), QStringLiteral("Milliseconds"),
                   QString::number(Timer1->interval()));
    // A negative period is taken as unsigned, which is so long that the view stops.
    if (const std::optional<int> period = parseTypedInteger(answer))
        Timer1->setInterval(static_cast<std::uint32_t>(*period));
}

} // namespace lupora
