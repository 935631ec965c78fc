// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pixels/ColorRef.h"

namespace lupora {

// A colour in the cylindrical and perceptual spaces that style sheets and image editors show,
// from an 8-bit sRGB colour. Hues are degrees in [0, 360); a colour without hue (a grey) has
// hue 0, as the style-sheet formats write it. Nothing here rounds: the texts do.

// Hue, saturation and lightness; saturation and lightness in percent.
struct Hsl
{
    double hue = 0;
    double saturation = 0;
    double lightness = 0;
};
Hsl toHsl(ColorRef color);

// Hue, saturation and value, as image editors show them; saturation and value in percent.
struct Hsv
{
    double hue = 0;
    double saturation = 0;
    double value = 0;
};
Hsv toHsv(ColorRef color);

// OKLab in polar form: lightness 0..1, chroma (0 to about 0.32 for sRGB) and hue.
struct Oklch
{
    double lightness = 0;
    double chroma = 0;
    double hue = 0;
};
Oklch toOklch(ColorRef color);

// CIE Lab relative to the D50 white, the space of the style sheets' lab(): sRGB's D65 white is
// adapted to D50 with the Bradford transform. Lightness 0..100.
struct Lab
{
    double lightness = 0;
    double a = 0;
    double b = 0;
};
Lab toLabD50(ColorRef color);

// A channel 0..255 as linear light 0..1 (the sRGB transfer curve undone).
double linearChannel(int channel);

} // namespace lupora
