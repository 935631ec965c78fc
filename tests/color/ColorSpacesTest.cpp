// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "color/ColorSpaces.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

// Reference values: the first three rows as a widely used colour library gives them, the rest
// worked out from the published formulas (the style sheets' sample code, the OKLab matrices,
// Bradford D65 to D50). Each is given to the places the copy formats write.
struct Reference
{
    const char *name;
    ColorRef color;
    Hsl hsl;
    Hsv hsv;
    Oklch oklch;
    Lab lab;
};

const Reference kReferences[] = {
    {"orange #FF8C0A",
     ColorRef::fromRgb(255, 140, 10),
     {31.84, 100, 51.96},
     {31.84, 96.08, 100},
     {0.7507, 0.1781, 57.85},
     {70.22, 39.84, 74.81}},
    {"green #00FF00",
     ColorRef::fromRgb(0, 255, 0),
     {120, 100, 50},
     {120, 100, 100},
     {0.8664, 0.2948, 142.50},
     {87.82, -79.27, 80.99}},
    {"grey #808080: no hue",
     ColorRef::fromRgb(128, 128, 128),
     {0, 0, 50.2},
     {0, 0, 50.2},
     {0.5999, 0, 0},
     {53.59, 0, 0}},
    {"red #FF0000: hue 0 from the red axis",
     ColorRef::fromRgb(255, 0, 0),
     {0, 100, 50},
     {0, 100, 100},
     {0.6280, 0.2577, 29.23},
     {54.29, 80.80, 69.89}},
    {"blue #0000FF: negative b",
     ColorRef::fromRgb(0, 0, 255),
     {240, 100, 50},
     {240, 100, 100},
     {0.4520, 0.3132, 264.05},
     {29.57, 68.29, -112.03}},
    {"dark blue #123456",
     ColorRef::fromRgb(18, 52, 86),
     {210, 65.38, 20.39},
     {210, 79.07, 33.73},
     {0.3192, 0.0725, 251.17},
     {20.68, -2.28, -24.59}},
    {"white: the D50 white, no hue",
     ColorRef::fromRgb(255, 255, 255),
     {0, 0, 100},
     {0, 0, 100},
     {1, 0, 0},
     {100, 0, 0}},
    {"black", ColorRef::fromRgb(0, 0, 0), {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
};

// Half a unit of the last place written.
constexpr double kTwoPlaces = 0.005;
constexpr double kFourPlaces = 0.00005;

TEST(ColorSpaces, ReferenceColours)
{
    for (const Reference &r : kReferences) {
        SCOPED_TRACE(r.name);
        const Hsl hsl = toHsl(r.color);
        EXPECT_NEAR(hsl.hue, r.hsl.hue, kTwoPlaces);
        EXPECT_NEAR(hsl.saturation, r.hsl.saturation, kTwoPlaces);
        EXPECT_NEAR(hsl.lightness, r.hsl.lightness, kTwoPlaces);
        const Hsv hsv = toHsv(r.color);
        EXPECT_NEAR(hsv.hue, r.hsv.hue, kTwoPlaces);
        EXPECT_NEAR(hsv.saturation, r.hsv.saturation, kTwoPlaces);
        EXPECT_NEAR(hsv.value, r.hsv.value, kTwoPlaces);
        const Oklch lch = toOklch(r.color);
        EXPECT_NEAR(lch.lightness, r.oklch.lightness, kFourPlaces);
        EXPECT_NEAR(lch.chroma, r.oklch.chroma, kFourPlaces);
        EXPECT_NEAR(lch.hue, r.oklch.hue, kTwoPlaces);
        const Lab lab = toLabD50(r.color);
        EXPECT_NEAR(lab.lightness, r.lab.lightness, kTwoPlaces);
        EXPECT_NEAR(lab.a, r.lab.a, kTwoPlaces);
        EXPECT_NEAR(lab.b, r.lab.b, kTwoPlaces);
    }
}

TEST(ColorSpaces, EveryGreyHasHueAndChromaZero)
{
    for (int level = 0; level < 256; ++level) {
        const ColorRef grey = ColorRef::fromRgb(level, level, level);
        EXPECT_EQ(toHsl(grey).hue, 0) << level;
        EXPECT_EQ(toHsv(grey).hue, 0) << level;
        EXPECT_EQ(toOklch(grey).hue, 0) << level;
        EXPECT_EQ(toOklch(grey).chroma, 0) << level;
    }
    // The least colourful colours that are not grey keep their hue.
    EXPECT_GT(toOklch(ColorRef::fromRgb(128, 128, 129)).chroma, 0);
    EXPECT_GT(toOklch(ColorRef::fromRgb(0, 0, 1)).chroma, 0);
}

TEST(ColorSpaces, HuesStayBelow360)
{
    // Magenta-reds just short of a full turn.
    for (const ColorRef color : {ColorRef::fromRgb(255, 0, 1), ColorRef::fromRgb(255, 0, 128)}) {
        EXPECT_LT(toHsl(color).hue, 360);
        EXPECT_GT(toHsl(color).hue, 300);
        EXPECT_LT(toOklch(color).hue, 360);
    }
}

TEST(ColorSpaces, LinearChannelFollowsTheSrgbCurve)
{
    EXPECT_EQ(linearChannel(0), 0);
    EXPECT_DOUBLE_EQ(linearChannel(255), 1);
    EXPECT_NEAR(linearChannel(10), 10 / 255.0 / 12.92, 1e-12); // the straight segment
    EXPECT_NEAR(linearChannel(128), 0.2158605, 1e-7);
}

} // namespace
} // namespace lupora
