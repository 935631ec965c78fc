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

// The one seam between Lupora and the display server: read screen pixels and the pointer.
// Coordinates are device pixels of the whole desktop, the primary monitor's top-left at 0, 0.
class ScreenSource
{
public:
    virtual ~ScreenSource();

    // The screen inside `area` as a Format_RGB32 image of area's size. Parts outside every
    // monitor are black. The image is owned by the source and stays valid until the next grab
    // (it may share memory with the display server), so callers copy or stretch it at once.
    virtual const QImage &grab(const QRect &area) = 0;

    // The same for a caller that stretches the pixels at once with NearestStretcher, which
    // makes them opaque as it writes: the unused top byte may be left as the server gave it,
    // which spares a pass over the capture.
    virtual const QImage &grabForStretch(const QRect &area) { return grab(area); }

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
};

// Picks the implementation: LUPORA_SCREEN=x11, fake or null steers it (tests); by default the
// X11 source when an X display can be opened, otherwise a null source that shows black.
std::unique_ptr<ScreenSource> createScreenSource();

} // namespace lupora
