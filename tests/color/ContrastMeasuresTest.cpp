// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "color/ContrastMeasures.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

// Compares two contrast measures, the WCAG ratio and the signed APCA value, with known results for
// pairs of text and background colours, and checks which WCAG levels a ratio reaches. The
// reference table goes through calculation and formatting together, so a change in either the
// maths or the rounding shows there. The other two tests work on the bare numbers, because
// symmetry and thresholds would be blurred by rounded text.
struct Reference
{
    const char *name;
    ColorRef text;
    ColorRef background;
    const char *ratio;
    const char *lc;
};

constexpr ColorRef kBlack = ColorRef::fromRgb(0, 0, 0);
constexpr ColorRef kWhite = ColorRef::fromRgb(255, 255, 255);
constexpr ColorRef kOrange = ColorRef::fromRgb(255, 140, 10);

const Reference kReferences[] = {
    {"grey #777777 on white: just short of AA", ColorRef::fromRgb(0x77, 0x77, 0x77), kWhite,
     "4.48:1", "Lc 71.11"},
    {"orange on black: light on dark, negative Lc", kOrange, kBlack, "9.01:1", "Lc -56.69"},
    {"orange on white", kOrange, kWhite, "2.33:1", "Lc 45.40"},
    {"black on white: the most there is", kBlack, kWhite, "21.00:1", "Lc 106.04"},
    {"white on black", kWhite, kBlack, "21.00:1", "Lc -107.88"},
    {"a colour on itself: none", kOrange, kOrange, "1.00:1", "Lc 0.00"},
    {"near-blacks too close to read: Lc 0", ColorRef::fromRgb(1, 1, 1), kBlack, "1.01:1",
     "Lc 0.00"},
};

TEST(ContrastMeasures, ReferencePairs)
{
    for (const Reference &r : kReferences) {
        SCOPED_TRACE(r.name);
        // toStdString() makes this a comparison of characters; two plain C strings would be
        // compared by address.
        EXPECT_EQ(wcagRatioText(wcagContrastRatio(r.text, r.background)).toStdString(), r.ratio);
        EXPECT_EQ(apcaText(apcaContrast(r.text, r.background)).toStdString(), r.lc);
    }
}

TEST(ContrastMeasures, TheRatioIgnoresWhichColourIsTheText)
{
    const ColorRef grey = ColorRef::fromRgb(0x77, 0x77, 0x77);
    EXPECT_DOUBLE_EQ(wcagContrastRatio(grey, kWhite), wcagContrastRatio(kWhite, grey));
    // Swapping the colours changes the size of Lc as well as its sign: the table has 106.04 for
    // black on white but -107.88 for white on black.
    EXPECT_NE(apcaContrast(grey, kWhite), -apcaContrast(kWhite, grey));
}

TEST(ContrastMeasures, LevelsAtTheirThresholds)
{
    // Levels left out of an initializer are false. The limits are inclusive, and 4.5 switches on
    // aa and aaaLarge together.
    const std::pair<double, WcagLevels> cases[] = {
        {2.99, {}},
        {3.0, {.aaLarge = true}},
        {4.4999, {.aaLarge = true}}, // shown as 4.50, still short of 4.5
        {4.5, {.aa = true, .aaLarge = true, .aaaLarge = true}},
        {6.99, {.aa = true, .aaLarge = true, .aaaLarge = true}},
        {7.0, {.aa = true, .aaLarge = true, .aaa = true, .aaaLarge = true}},
        {21.0, {.aa = true, .aaLarge = true, .aaa = true, .aaaLarge = true}},
    };
    for (const auto &[ratio, levels] : cases)
        EXPECT_EQ(wcagLevels(ratio), levels) << ratio;
}

} // namespace
} // namespace lupora
