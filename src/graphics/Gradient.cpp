// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/Gradient.h"

#include <QPainter>

namespace lupora {

// Cuts a rectangle into solid bands that step from one colour towards another, then paints them.
// GradientBands does the geometry and colours without drawing; FillGradient resolves its colour
// values first and fills the bands in the order returned.
std::vector<GradientBand> GradientBands(const Rect &r, ColorRef start, ColorRef end,
                                        GradientDirection direction, std::uint8_t steps)
{
    std::vector<GradientBand> bands;
    if (r.Right <= r.Left || r.Bottom <= r.Top)
        return bands;
    const bool vertical = direction == GradientDirection::TopToBottom;
    // In 64 bits: a rectangle spanning most of the int range still has a sound extent.
    const qint64 extent = vertical ? qint64(r.Bottom) - r.Top : qint64(r.Right) - r.Left;
    // At least 2, even for 0 steps, and otherwise no more than the extent, so the band size is 0
    // only when the extent is 1.
    const qint64 n = qMax<qint64>(2, qMin<qint64>(steps, extent));
    const qint64 band = extent / n;
    // Divided by n, not n - 1, so the equal bands stop one step short of `end`: 0 to 200 in 4
    // gives 0, 50, 100, 150.
    const double dR = (end.red() - start.red()) / double(n);
    const double dG = (end.green() - start.green()) / double(n);
    const double dB = (end.blue() - start.blue()) / double(n);

    if (band > 0) {
        bands.reserve(static_cast<std::size_t>(n) + 1);
        for (qint64 i = 0; i < n; ++i) {
            const auto from = static_cast<int>((vertical ? r.Top : r.Left) + i * band);
            const auto to = static_cast<int>(from + band);
            const Rect rect = vertical ? MakeRect(r.Left, from, r.Right, to)
                                       : MakeRect(from, r.Top, to, r.Bottom);
            const ColorRef color = ColorRef::fromRgb(start.red() + static_cast<int>(i * dR),
                                                     start.green() + static_cast<int>(i * dG),
                                                     start.blue() + static_cast<int>(i * dB));
            bands.push_back({rect, color});
        }
    }
    // What the division leaves over becomes a last band in exactly `end`: an extent of 10 in 4
    // steps gives four bands of 2 and a remainder of 2. An extent of 1 gives this band alone.
    const auto rem = static_cast<int>(extent % n);
    if (rem > 0) {
        const Rect rect = vertical ? MakeRect(r.Left, r.Bottom - rem, r.Right, r.Bottom)
                                   : MakeRect(r.Right - rem, r.Top, r.Right, r.Bottom);
        bands.push_back({rect, end});
    }
    return bands;
}

void FillGradient(QPainter &canvas, const Rect &r, ColorValue start, ColorValue end,
                  GradientDirection direction, std::uint8_t steps, SystemColorResolver resolve)
{
    const std::vector<GradientBand> bands = GradientBands(
        r, ResolveColor(start, resolve), ResolveColor(end, resolve), direction, steps);
    for (const GradientBand &band : bands)
        canvas.fillRect(toQRect(band.rect), QColor::fromRgb(band.color.toQRgb()));
}

} // namespace lupora
