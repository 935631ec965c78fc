// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pixels/ColorRef.h"

#include <QImage>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace lupora {

// A colour integer as settings, lists and drawing code pass it: red in the low byte, then green,
// then blue; with the top bit set it names a system colour whose index is the low byte.
using ColorValue = std::int32_t;

// The value that stands for no colour.
inline constexpr ColorValue clNone = 0x1FFFFFFF;

// System colour indexes the program uses (the low byte of a system colour value).
enum SystemColorIndex : int {
    SysColorWindow = 5,
    SysColorWindowText = 8,
    SysColorHighlight = 13,
    SysColorHighlightText = 14,
    SysColorButtonFace = 15,
    SysColorButtonText = 18,
};

// The value naming system colour `index`.
constexpr ColorValue systemColor(int index)
{
    return static_cast<ColorValue>(0x80000000u | (static_cast<std::uint32_t>(index) & 0xFF));
}

// Gives the current RGB of a system colour index.
using SystemColorResolver = ColorRef (*)(int index);

// The application palette's colour for a system colour index (black for an unknown index).
ColorRef paletteSystemColor(int index);

// `value` as plain RGB: a system colour through `resolve`, anything else by its low three bytes.
ColorRef ResolveColor(ColorValue value, SystemColorResolver resolve = paletteSystemColor);

// Mixes the share `p` percent (clamped to 0..100) of `b` into `a`, channel by channel, each
// truncated toward zero: white and black at 20 give (204, 204, 204). The sums are formed so that
// one that should be whole may fall a hair short and lose one (100 and 200 at 30 give 129), the
// figures the program has always shown.
ColorRef BlendColors(ColorValue a, ColorValue b, int p,
                     SystemColorResolver resolve = paletteSystemColor);
ColorRef BlendColors(ColorRef a, ColorRef b, int p);

// The channel-wise average (truncated) of colour integers given as decimal texts, ignoring
// entries equal to `skip` and each entry's top byte. nullopt when an entry is not a whole number
// or when nothing is left to average.
std::optional<ColorRef> AverageColorList(const QStringList &list, ColorValue skip);

// A new working bitmap (Format_RGB32) of the source's size holding a one-to-one copy of it,
// whatever the source's format. A null or empty source gives a null bitmap.
QImage CopyToBitmap24(const QImage &source);

// Sets every pixel of `bitmap` to `color`; no bitmap (nullptr) does nothing.
void FillBitmap(QImage *bitmap, ColorRef color);

} // namespace lupora
