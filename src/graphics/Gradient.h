// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graphics/ColorMath.h"
#include "graphics/Rect.h"
#include "pixels/ColorRef.h"

#include <cstdint>
#include <vector>

class QPainter;

namespace lupora {

enum class GradientDirection : std::uint8_t {
    TopToBottom = 0, // bands stacked from the top, each as wide as the rectangle
    LeftToRight = 2, // bands side by side from the left, each as high as the rectangle
};

struct GradientBand
{
    Rect rect;
    ColorRef color;

    friend bool operator==(const GradientBand &, const GradientBand &) = default;
};

// The bands of a gradient from `start` to `end` over `r`: n = max(2, min(steps, extent)) bands
// of extent / n pixels, band i coloured start + trunc(i * (end - start) / n) per channel, then
// the extent mod n pixels left at the far end in the end colour. So the end colour shows only in
// that remainder, and a rectangle thinner than two pixels is all remainder. Nothing for an
// empty rectangle.
std::vector<GradientBand> GradientBands(const Rect &r, ColorRef start, ColorRef end,
                                        GradientDirection direction, std::uint8_t steps);

// Paints those bands with solid fills. System colour values are resolved through `resolve`.
void FillGradient(QPainter &canvas, const Rect &r, ColorValue start, ColorValue end,
                  GradientDirection direction, std::uint8_t steps,
                  SystemColorResolver resolve = paletteSystemColor);

} // namespace lupora
