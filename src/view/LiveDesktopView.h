// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graphics/FrameRing.h"
#include "graphics/LiveFrameGrabber.h"
#include "graphics/NearestStretcher.h"
#include "magnifier/LiveGeometry.h"
#include "magnifier/PixelCoordinates.h"
#include "view/ViewOverlay.h"
#include "view/ViewSource.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace lupora {

class ColorReadout;
class Desktop;
class TFlickerlessPaintBox;
class WindowTimer;

// The live desktop as the view's source: at every tick of the window's timer the screen around
// the pointer (or the lock point), magnified by the zoom into the view, under the overlays (the
// crosshairs around the pixel under the pointer), and that pixel's colour in the swatch. A still
// screen under a still pointer makes no frame: the timer rests until the desktop reports activity.
// Frames go straight onto the window where the desktop can put them there, else through the view's
// repaint.
class LiveDesktopView : public ViewSource
{
public:
    LiveDesktopView(Desktop &desktop, TFlickerlessPaintBox &view, WindowTimer &timer,
                    ColorReadout &swatch, const ViewOverlays &overlays);

    // While inactive (another source is chosen) ticks do nothing and the last frame is painted
    // plainly, without overlays.
    void setActive(bool active);

    bool isLocked() const { return m_locked; }
    // Locks the view on the point under the pointer; the view keeps showing the live screen
    // around it while the pointer goes elsewhere.
    void lock();
    void unlock();
    // Moves the lock point by `offset` screen pixels, stopping at the desktop's edges; a view
    // frozen unlocked takes the centre of its frame as the point. The view shows the screen
    // around the new point at once; a frozen one then stands still again.
    void moveLockPoint(QPoint offset, bool frozen);
    // Locks the view on the screen pixel `point` (one picked where the pointer is not known),
    // shown as moveLockPoint shows a new point.
    void lockAt(QPoint point, bool frozen);
    // The screen pixel at the centre of the frame on show (under the crosshairs) and its colour
    // as the swatch shows it; nothing before the first frame.
    std::optional<InspectedPixel> centrePixel();

    // Forgets the last capture, so that the next tick captures whatever it finds.
    void restart();
    // Ends the timer's rest and ticks at once, when the timer would tick at all: what woke it
    // (activity, a new view size or zoom, the window shown again) should show now.
    void wake();
    // Ticks at once, resting or not, when the timer would tick at all: what changed the frame
    // outright (the view laid out anew, the pointer moved by us) shows now, not a period later.
    void showNow();
    // Lets go of the capture and the frame (the window closes).
    void release();

    // While the timer stands still (the view frozen): shows the frame kept `steps` frames
    // further back (negative: forward) than the one shown, when there is one; the colour, the
    // grab and what is saved or copied are then that frame's. The next tick shows the live
    // screen again.
    bool stepRewind(int steps);
    // How long before the newest frame kept the frame shown was taken (0 or negative).
    qint64 rewindOffsetMs() const { return m_rewind.offsetMs(m_rewindBack); }

    bool isLive() const override { return true; }
    void setChosen(bool chosen) override { setActive(chosen); }
    void setZoom(int percent) override;
    QSize contentSize(int zoomPercent, QSize viewport) const override;
    void paint(QPainter &painter, const QRect &dirty) override;
    std::optional<ColorRef> colorAt(QPoint point) override;
    void tick() override;
    const QImage &viewBitmap() override;
    ViewSnapshot snapshot() override;
    Pixels pixelsIn(const QRect &viewArea) override;

private:
    void showAround(QPoint centre);
    void tellOwnWindow();
    void show(const ScreenCapture *capture);
    bool presentFrame();
    void refreshViewBitmap();
    OverlayFrame overlayFrame(bool pixelsRecolored = false) const;
    const ScreenCapture &recoloredCapture();

    Desktop &m_desktop;
    TFlickerlessPaintBox &m_view;
    WindowTimer &m_timer;
    ColorReadout &m_swatch;
    const ViewOverlays &m_overlays;
    int m_zoomPercent = 100;
    bool m_active = true;
    bool m_locked = false;
    QPoint m_lockPoint;
    QPoint m_centre;   // the screen pixel at the centre of the frame on show
    QRect m_ownWindow; // the window's geometry last told to the desktop, in the toolkit's pixels

    LiveFrameGrabber m_grabber;
    const ScreenCapture *m_liveCapture = nullptr; // valid until the screen's next grab
    const ScreenCapture *m_capture = nullptr;     // the one shown: live or kept
    FrameRing m_rewind;                           // the changed frames of the last seconds
    int m_rewindBack = 0;                         // how far back m_capture is in m_rewind
    QElapsedTimer m_clock;
    QSize m_frameSize;
    CenterCellGeometry m_centerCell;
    NearestStretcher m_frameStretcher;  // into the window, its buffer or the presenter's frame
    NearestStretcher m_bitmapStretcher; // into FViewBitmap, when asked for
    QImage FViewBitmap;
    bool m_viewBitmapStale = false;
    QImage m_overlaid;         // FViewBitmap with the overlays, for a painter that needs a picture
    ScreenCapture m_recolored; // m_capture as the overlays recolour its pixels
};

} // namespace lupora
