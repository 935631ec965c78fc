// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "color/ColorSpaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace lupora {

namespace {

using Vector = std::array<double, 3>;
using Matrix = std::array<Vector, 3>;

Vector operator*(const Matrix &m, const Vector &v)
{
    Vector product{};
    for (std::size_t row = 0; row < 3; ++row)
        product[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
    return product;
}

Vector linearRgb(ColorRef color)
{
    return {linearChannel(color.red()), linearChannel(color.green()), linearChannel(color.blue())};
}

// The matrices are those the CSS Color 4 sample code uses, so that a colour reads the same as
// a browser's conversion of it.
constexpr Matrix kLinearSrgbToXyzD65{{
    {506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
    {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
    {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270},
}};
constexpr Matrix kBradfordD65ToD50{{
    {1.0479297925449969, 0.022946870601609652, -0.05019226628920524},
    {0.02962780877005599, 0.9904344267538799, -0.017073799063418826},
    {-0.009243040646204504, 0.015055191490298152, 0.7518742814281371},
}};
constexpr Vector kD50White{0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

// OKLab's two matrices as published with it: linear sRGB to cone responses, and the cube roots
// of those to lightness and the two opponent axes.
constexpr Matrix kLinearSrgbToLms{{
    {0.4122214708, 0.5363325363, 0.0514459929},
    {0.2119034982, 0.6806995451, 0.1073969566},
    {0.0883024619, 0.2817188376, 0.6299787005},
}};
constexpr Matrix kLmsToOklab{{
    {0.2104542553, 0.7936177850, -0.0040720468},
    {1.9779984951, -2.4285922050, 0.4505937099},
    {0.0259040371, 0.7827717662, -0.8086757660},
}};

// Below this OKLab chroma a colour counts as grey: the matrices leave a few millionths on an
// exact grey, while the least colourful 8-bit colour that is not grey has about 0.002.
constexpr double kGreyChroma = 1e-4;

// Degrees in [0, 360).
double hueDegrees(double y, double x)
{
    const double degrees = std::atan2(y, x) * 180 / std::numbers::pi;
    return degrees < 0 ? degrees + 360 : degrees;
}

// The hexagonal hue shared by HSL and HSV, from the channels 0..1 and their extremes.
double hexHue(const Vector &rgb, double max, double min)
{
    const double range = max - min;
    if (range <= 0)
        return 0;
    const auto [r, g, b] = rgb;
    double sixths = 0;
    if (max == r)
        sixths = (g - b) / range;
    else if (max == g)
        sixths = (b - r) / range + 2;
    else
        sixths = (r - g) / range + 4;
    const double degrees = sixths * 60;
    return degrees < 0 ? degrees + 360 : degrees;
}

Vector unitRgb(ColorRef color)
{
    return {color.red() / 255.0, color.green() / 255.0, color.blue() / 255.0};
}

double labF(double t)
{
    constexpr double epsilon = 216.0 / 24389;
    constexpr double kappa = 24389.0 / 27;
    return t > epsilon ? std::cbrt(t) : (kappa * t + 16) / 116;
}

} // namespace

double linearChannel(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Hsl toHsl(ColorRef color)
{
    const Vector rgb = unitRgb(color);
    const double max = std::max({rgb[0], rgb[1], rgb[2]});
    const double min = std::min({rgb[0], rgb[1], rgb[2]});
    const double lightness = (max + min) / 2;
    const double range = max - min;
    const double saturation = range <= 0 ? 0 : range / (1 - std::abs(2 * lightness - 1));
    return {hexHue(rgb, max, min), saturation * 100, lightness * 100};
}

Hsv toHsv(ColorRef color)
{
    const Vector rgb = unitRgb(color);
    const double max = std::max({rgb[0], rgb[1], rgb[2]});
    const double min = std::min({rgb[0], rgb[1], rgb[2]});
    const double saturation = max <= 0 ? 0 : (max - min) / max;
    return {hexHue(rgb, max, min), saturation * 100, max * 100};
}

Oklch toOklch(ColorRef color)
{
    Vector lms = kLinearSrgbToLms * linearRgb(color);
    for (double &response : lms)
        response = std::cbrt(response);
    const auto [lightness, a, b] = kLmsToOklab * lms;
    const double chroma = std::hypot(a, b);
    if (chroma < kGreyChroma)
        return {lightness, 0, 0};
    return {lightness, chroma, hueDegrees(b, a)};
}

Lab toLabD50(ColorRef color)
{
    const Vector xyz = kBradfordD65ToD50 * (kLinearSrgbToXyzD65 * linearRgb(color));
    Vector f{};
    for (std::size_t i = 0; i < 3; ++i)
        f[i] = labF(xyz[i] / kD50White[i]);
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

} // namespace lupora
