// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <functional>
#include <memory>

namespace lupora {

class FramePresenter;

// A capture of a screen area that holds only the part of it on some monitor: what lies outside
// every monitor is black and takes no memory, so a capture far larger than the screen (a low
// zoom on a large view) costs no more than the screen itself.
struct ScreenCapture
{
    QRect area;                     // the area asked for, in screen coordinates
    QRect held;                     // the bounding box of its parts on a monitor (inside area)
    const QImage *pixels = nullptr; // held's pixels (Format_RGB32); null when nothing is held

    // The colour of the area's pixel `p` (counted from area's top-left): black outside `held`.
    QRgb pixelAt(QPoint p) const;
};

// The one seam between Lupora and the display server: read screen pixels and the pointer.
// Coordinates are device pixels of the whole desktop, the primary monitor's top-left at 0, 0.
class ScreenSource
{
public:
    virtual ~ScreenSource();

    // The screen inside `area` as an opaque Format_RGB32 image of area's size. Parts outside
    // every monitor are black. The image is owned by the source and stays valid until the next
    // grab, so callers copy or stretch it at once. For small areas (a colour grab, a window): a
    // null image when memory for area's size cannot be had.
    const QImage &grab(const QRect &area);

    // The part of `area` on the monitors, for a caller that stretches the pixels at once with
    // NearestStretcher::stretchPart, which makes them opaque and the rest black as it writes:
    // the unused top byte may be left as the server gave it, which spares a pass over the
    // capture. The pixels stay valid until the next grab (they may share memory with the
    // display server). Nothing is held when the memory cannot be had.
    virtual ScreenCapture grabVisible(const QRect &area) = 0;

    // The pointer position in device pixels.
    virtual QPoint cursorPos() = 0;

    // False when nothing inside `area` is known to have changed since the previous call (the
    // live view then skips its capture). A source that learns of changes from notices may hear
    // of a drawing a moment after it happened; it then reports it at a later call, never loses
    // it. Sources that cannot tell always answer true.
    virtual bool contentsChanged(const QRect &area) = 0;

    // Calls `wake` once, from the event loop, when something may have happened that cursorPos()
    // or contentsChanged() would report: pointer motion, drawing, or the time after which a
    // position must be asked again anyway. A caller with nothing to do then rests until woken
    // instead of polling. False (and `wake` is dropped) when the source cannot tell, or when
    // something has already happened: the caller must go on polling.
    virtual bool wakeOnActivity(std::function<void()> wake);

    // Shows frames on the same display past the toolkit, when the source can; nullptr otherwise.
    virtual FramePresenter *framePresenter();

private:
    QImage m_whole; // grab()'s result
};

// Picks the implementation: LUPORA_SCREEN=x11, fake or null steers it (tests); by default the
// X11 source when an X display can be opened, otherwise a null source that shows black.
std::unique_ptr<ScreenSource> createScreenSource();

} // namespace lupora
