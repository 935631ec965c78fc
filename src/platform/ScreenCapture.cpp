// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScreenCapture.h"

#include "pixels/PixelCopy.h"

namespace lupora {

// Shifts `p` from area's corner to held's before reading: with area at x 100 and held at 120, x 30
// reads column 10.
QRgb ScreenCapture::pixelAt(QPoint p) const
{
    const QPoint inHeld = p + area.topLeft() - held.topLeft();
    if (!pixels || !pixels->rect().contains(inHeld))
        return qRgb(0, 0, 0);
    return pixels->pixel(inHeld) | OpaqueBits;
}

} // namespace lupora
