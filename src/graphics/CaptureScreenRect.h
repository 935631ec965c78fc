// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graphics/Rect.h"

#include <QImage>

namespace lupora {

class NearestStretcher;
class ScreenReader;
struct ScreenCapture;

// A new working bitmap of RectWidth(dest) x RectHeight(dest) holding the screen's `source`
// rectangle stretched (nearest pixel) into the rectangle `dest` of that bitmap. A dest that does
// not start at 0, 0 therefore leaves the uncovered part black. An empty dest gives an empty
// bitmap; an empty source a black one. Screen parts outside every monitor come out black.
QImage CaptureScreenRect(ScreenReader &screen, const Rect &dest, const Rect &source);

// Stretches the whole captured area into the rectangle `to` of `dst`, writing only its pixels
// inside `clip` (the whole of dst when empty): what the capture does not hold comes out black.
void stretchCapture(NearestStretcher &stretcher, const ScreenCapture &capture, QImage &dst,
                    const QRect &to, const QRect &clip = QRect());

} // namespace lupora
