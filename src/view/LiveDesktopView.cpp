// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/LiveDesktopView.h"

#include "controls/ColorReadout.h"
#include "controls/FlickerlessPaintBox.h"
#include "controls/WindowTimer.h"
#include "graphics/Bitmap.h"
#include "graphics/CaptureScreenRect.h"
#include "platform/ActivityNotifier.h"
#include "platform/Desktop.h"
#include "platform/FramePresenter.h"
#include "platform/MonitorGeometry.h"
#include "platform/PointerMover.h"
#include "platform/PointerSource.h"

#include <QPainter>

#include <utility>

namespace lupora {

LiveDesktopView::LiveDesktopView(Desktop &desktop, TFlickerlessPaintBox &view, WindowTimer &timer,
                                 ColorReadout &swatch, const ViewOverlays &overlays)
    : m_desktop(desktop), m_view(view), m_timer(timer), m_swatch(swatch), m_overlays(overlays),
      m_grabber(desktop.screen()), FViewBitmap(NewBitmap24())
{
}

void LiveDesktopView::setZoom(int percent)
{
    m_zoomPercent = percent;
}

void LiveDesktopView::setActive(bool active)
{
    m_active = active;
    if (active)
        return;
    // The kept frames go with the live view; its last live frame stays.
    m_capture = m_liveCapture;
    m_rewindBack = 0;
    m_rewind.clear();
}

void LiveDesktopView::lock()
{
    m_locked = true;
    m_lockPoint = m_desktop.pointer().cursorPos();
    wake();
}

void LiveDesktopView::unlock()
{
    m_locked = false;
    wake(); // the view's centre has moved: show it now, not at the next motion
}

void LiveDesktopView::moveLockPoint(QPoint offset, bool frozen)
{
    const QPoint from = m_locked ? m_lockPoint : m_centre;
    m_lockPoint = m_desktop.pointerMover().nearestOnScreen(from + offset);
    if (frozen)
        showAround(m_lockPoint);
    else
        showNow();
}

void LiveDesktopView::lockAt(QPoint point, bool frozen)
{
    m_locked = true;
    m_lockPoint = point;
    moveLockPoint(QPoint(0, 0), frozen);
}

std::optional<InspectedPixel> LiveDesktopView::centrePixel()
{
    if (!m_capture)
        return std::nullopt;
    const std::optional<ColorRef> colour = colorAt(m_centerCell.sample);
    return InspectedPixel{m_centre, colour.value_or(ColorRef())};
}

void LiveDesktopView::restart()
{
    m_grabber.invalidate();
}

void LiveDesktopView::release()
{
    m_rewind.clear();
    m_rewindBack = 0;
    m_liveCapture = nullptr;
    m_capture = nullptr;
    FViewBitmap = QImage();
}

QSize LiveDesktopView::contentSize(int, QSize viewport) const
{
    return viewport;
}

void LiveDesktopView::tick()
{
    if (!m_active)
        return;
    // Hidden in the tray nobody sees the view: the timer rests until the window shows again.
    if (!m_view.window()->isVisible()) {
        m_timer.rest();
        return;
    }
    if (m_view.deviceSize().isEmpty())
        return;
    showAround(m_locked ? m_lockPoint : m_desktop.pointer().cursorPos());
}

void LiveDesktopView::showAround(QPoint centre)
{
    const QSize view = m_view.deviceSize();
    if (!m_active || view.isEmpty())
        return;
    tellOwnWindow();
    if (std::exchange(m_rewindBack, 0) != 0)
        restart(); // back from a kept frame: the live screen shows again, changed or not
    const QSize capture = captureSizeFor(view, m_zoomPercent);
    // A still screen under a still pointer gives the same frame: nothing to do, and where the
    // desktop can tell when that ends, no need to wake up for every frame until then.
    const ScreenCapture *captured = m_grabber.grab(captureRectAround(centre, capture), view);
    if (!captured) {
        // Resting, it still notices what no event tells (a pointer warped by another program)
        // within the period it would tick at.
        const std::optional<int> period = m_timer.periodMs();
        if (period && m_desktop.activity().wakeOnActivity([this] { wake(); }, *period))
            m_timer.rest();
        return;
    }
    m_liveCapture = captured;
    m_centre = centre;
    if (!m_clock.isValid())
        m_clock.start();
    m_rewind.record(*captured, m_clock.elapsed());
    m_frameSize = view;
    show(captured);
}

bool LiveDesktopView::stepRewind(int steps)
{
    if (!m_active || m_frameSize.isEmpty())
        return false;
    const ScreenCapture *kept = m_rewind.frame(m_rewindBack + steps);
    if (!kept)
        return false;
    m_rewindBack += steps;
    show(kept);
    return true;
}

void LiveDesktopView::show(const ScreenCapture *capture)
{
    m_capture = capture;
    m_viewBitmapStale = true;
    m_centerCell = centerCellFor(m_frameSize, capture->area.size());
    if (const std::optional<ColorRef> colour = colorAt(m_centerCell.sample))
        m_swatch.ShowColor(*colour);
    if (!presentFrame())
        m_view.update();
}

void LiveDesktopView::wake()
{
    if (m_timer.isResting())
        showNow();
}

void LiveDesktopView::showNow()
{
    if (!m_view.window()->isVisible())
        return; // nothing to show yet: the window's showing wakes the view
    m_timer.wake();
    // What woke it should show now, not a period later; but a period of 0 (or one too long to
    // keep) means the user stopped the view, and motion must not draw it anyway.
    if (m_timer.isTicking())
        tick();
}

std::optional<ColorRef> LiveDesktopView::colorAt(QPoint point)
{
    if (!m_capture || !QRect(QPoint(0, 0), m_frameSize).contains(point))
        return std::nullopt;
    const QSize area = m_capture->area.size();
    return ColorRef::fromQRgb(
        m_capture->pixelAt({NearestSourceIndex(point.x(), area.width(), m_frameSize.width()),
                            NearestSourceIndex(point.y(), area.height(), m_frameSize.height())}));
}

ViewSource::Pixels LiveDesktopView::pixelsIn(const QRect &viewArea)
{
    const QRect shown = viewArea & QRect(QPoint(0, 0), m_frameSize);
    if (!m_capture || !m_capture->pixels || shown.isEmpty())
        return {};
    const QSize area = m_capture->area.size();
    const QSize frame = m_frameSize;
    auto source = [&](QPoint view) {
        return QPoint(NearestSourceIndex(view.x(), area.width(), frame.width()),
                      NearestSourceIndex(view.y(), area.height(), frame.height()));
    };
    // Only what the screen held: the part past its edge shows black, which is no picture.
    const QRect inArea = QRect(source(shown.topLeft()), source(shown.bottomRight())) &
                         m_capture->held.translated(-m_capture->area.topLeft());
    if (inArea.isEmpty())
        return {};
    const QRect shownAt(
        QPoint(NearestCellStart(inArea.left(), area.width(), frame.width()),
               NearestCellStart(inArea.top(), area.height(), frame.height())),
        QPoint(NearestCellStart(inArea.right() + 1, area.width(), frame.width()) - 1,
               NearestCellStart(inArea.bottom() + 1, area.height(), frame.height()) - 1));
    return {*m_capture->pixels,
            inArea.translated(m_capture->area.topLeft() - m_capture->held.topLeft()), shownAt,
            m_capture->held.topLeft()};
}

void LiveDesktopView::tellOwnWindow()
{
    // At low zoom the capture holds this window, whose every frame would count as a change.
    // Converted only when the window moved or was resized, as the conversion lists the monitors.
    const QRect window = m_view.window()->geometry();
    if (window == m_ownWindow)
        return;
    m_ownWindow = window;
    m_desktop.setOwnWindow(MonitorGeometry::current().toDevice(window));
}

bool LiveDesktopView::presentFrame()
{
    // Straight onto the window where the desktop allows it: Qt's repaint of the box would cost
    // more than drawing the frame itself. Exposes still repaint through paint().
    FramePresenter *presenter = m_desktop.framePresenter();
    QImage *frame = presenter ? presenter->frame(m_frameSize) : nullptr;
    if (!frame)
        return false;
    stretchCapture(m_frameStretcher, recoloredCapture(), *frame, frame->rect());
    m_overlays.drawOver(*frame, overlayFrame(m_overlays.recolorsEachPixel()));
    const TFlickerlessPaintBox::WindowPlace place = m_view.placeInWindow();
    if (!presenter->present(place.window, place.origin, place.visible))
        return false;
    m_view.drawnPastToolkit();
    return true;
}

OverlayFrame LiveDesktopView::overlayFrame(bool pixelsRecolored) const
{
    return {m_frameSize, m_zoomPercent, m_centerCell, m_capture ? m_capture->area.size() : QSize(),
            pixelsRecolored};
}

const ScreenCapture &LiveDesktopView::recoloredCapture()
{
    // The capture is recoloured before its stretch: a zoom squared fewer pixels than after it.
    if (!m_capture->pixels || !m_overlays.recolorsEachPixel())
        return *m_capture;
    m_recolored = *m_capture;
    m_recolored.pixels = &m_overlays.recolored(*m_capture->pixels);
    return m_recolored;
}

ViewSnapshot LiveDesktopView::snapshot()
{
    return ViewSnapshot::asIs(viewBitmap());
}

const QImage &LiveDesktopView::viewBitmap()
{
    refreshViewBitmap();
    return FViewBitmap;
}

void LiveDesktopView::refreshViewBitmap()
{
    if (!m_viewBitmapStale || !m_capture)
        return;
    SetBitmapSize(FViewBitmap, m_frameSize.width(), m_frameSize.height());
    stretchCapture(m_bitmapStretcher, *m_capture, FViewBitmap, FViewBitmap.rect());
    FViewBitmap.setDevicePixelRatio(m_view.devicePixelRatioF());
    m_viewBitmapStale = false;
}

void LiveDesktopView::paint(QPainter &painter, const QRect &)
{
    // The live frame lives in the last capture; it is stretched at paint time, straight into the
    // window's buffer where the painter allows it, so the frame is written once per tick.
    const bool live = m_active && m_capture;
    if (live) {
        const TFlickerlessPaintBox::DirectSurface surface =
            TFlickerlessPaintBox::directSurface(painter);
        if (surface.image) {
            const QRect view(surface.origin, m_frameSize);
            const ScreenCapture &shown = recoloredCapture();
            const OverlayFrame frame = overlayFrame(m_overlays.recolorsEachPixel());
            for (const QRect &part : surface.writable) {
                stretchCapture(m_frameStretcher, shown, *surface.image, view, part);
                m_overlays.drawOver(*surface.image, frame, surface.origin, part & view);
            }
            return;
        }
    }
    // Elsewhere the frame goes through the painter one to one in device pixels; the overlays
    // are drawn into a copy, so FViewBitmap keeps the frame clean.
    const OverlayFrame frame = overlayFrame();
    refreshViewBitmap();
    if (FViewBitmap.isNull())
        return;
    if (!live || !m_overlays.drawsOver(frame)) {
        painter.drawImage(QPointF(0, 0), FViewBitmap);
        return;
    }
    m_overlaid = FViewBitmap.copy();
    m_overlays.drawOver(m_overlaid, frame);
    painter.drawImage(QPointF(0, 0), m_overlaid);
}

} // namespace lupora
