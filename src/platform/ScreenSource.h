// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include <memory>

namespace lupora {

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

    // The pointer position in device pixels.
    virtual QPoint cursorPos() = 0;

    // False only when it is certain that nothing inside `area` changed since the previous call
    // (the live view then skips its capture). Sources that cannot tell always answer true.
    virtual bool contentsChanged(const QRect &area) = 0;
};

// Picks the implementation: LUPORA_SCREEN=x11, fake or null steers it (tests); by default the
// X11 source when an X display can be opened, otherwise a null source that shows black.
std::unique_ptr<ScreenSource> createScreenSource();

} // namespace lupora
