// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ScreenCapture.h"

#include <QImage>
#include <QRect>

namespace lupora {

// Reads the pixels of the screen. Coordinates are device pixels of the whole desktop, the
// primary monitor's top-left at 0, 0.
class ScreenReader
{
public:
    virtual ~ScreenReader() = default;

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

    // False when nothing inside `area` is known to have changed since the previous call (the
    // live view then skips its capture). A source that learns of changes from notices may hear
    // of a drawing a moment after it happened; it then reports it at a later call, never loses
    // it. Sources that cannot tell always answer true.
    virtual bool contentsChanged(const QRect &area) = 0;

private:
    QImage m_whole; // grab()'s result
};

} // namespace lupora
