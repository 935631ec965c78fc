// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/ColorMath.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

constexpr ColorValue kWhite = 0xFFFFFF;
constexpr ColorValue kBlack = 0;

// All three channels are equal, so the result does not depend on their byte order: gray(100) is
// 0x646464.
ColorValue gray(int v)
{
    return ColorValue(ColorRef::fromRgb(v, v, v).value());
}

// A fixed stand-in for the desktop's system colours.
ColorRef fixedSystemColors(int index)
{
    // The blend receives this function as its resolver, which makes the result independent of the
    // machine's theme. Any other index gives the distinct colour 1, 2, 3, so a wrong index shows
    // in the result.
    switch (index) {
    case SysColorHighlight:
        return ColorRef::fromRgb(0, 0, 200);
    case SysColorHighlightText:
        return ColorRef::fromRgb(255, 255, 255);
    default:
        return ColorRef::fromRgb(1, 2, 3);
    }
}

struct BlendCase
{
    const char *name;
    ColorValue a;
    ColorValue b;
    // The share of b in percent; the table also goes below 0 and above 100.
    int p;
    ColorRef expected;
};

class BlendColorsTable : public ::testing::TestWithParam<BlendCase>
{
};

TEST_P(BlendColorsTable, MixesTheShareOfBIntoA)
{
    const BlendCase &c = GetParam();
    EXPECT_EQ(BlendColors(c.a, c.b, c.p, fixedSystemColors).value(), c.expected.value());
}

// Each channel is a * (100 - p) % + b * p %, truncated. 100 and 200 at 30 should give 70 + 60 =
// 130, yet the expected value is 129, so exact integer arithmetic would break this row. White and
// black at 20 give 255 * 0.8 = 204. The system colours at 50 give 127.5 and 227.5, cut to 127 and
// 227. A share of 150 acts as 100, and -5 as 0.
INSTANTIATE_TEST_SUITE_P(
    Figures, BlendColorsTable,
    ::testing::Values(
        // The sums that should be whole lie a hair below and lose one.
        BlendCase{"sum_just_below_130_truncates", gray(100), gray(200), 30,
                  ColorRef::fromRgb(129, 129, 129)},
        BlendCase{"equal_channels_at_70_lose_one", gray(10), gray(10), 70,
                  ColorRef::fromRgb(9, 9, 9)},
        BlendCase{"white_black_20", kWhite, kBlack, 20, ColorRef::fromRgb(204, 204, 204)},
        BlendCase{"white_black_80", kWhite, kBlack, 80, ColorRef::fromRgb(51, 51, 51)},
        BlendCase{"over_100_clamps_to_b", kWhite, kBlack, 150, ColorRef::fromRgb(0, 0, 0)},
        BlendCase{"below_0_clamps_to_a", kWhite, kBlack, -5, ColorRef::fromRgb(255, 255, 255)},
        BlendCase{"p0_gives_a_exactly", 0x123456, 0xABCDEF, 0, ColorRef(0x123456)},
        BlendCase{"p100_gives_b_exactly", 0x123456, 0xABCDEF, 100, ColorRef(0xABCDEF)},
        BlendCase{"channels_mixed_separately", ColorValue(ColorRef::fromRgb(200, 0, 100).value()),
                  ColorValue(ColorRef::fromRgb(0, 200, 100).value()), 50,
                  ColorRef::fromRgb(100, 100, 100)},
        BlendCase{"top_byte_of_plain_colour_ignored", 0x1FFFFFFF, kBlack, 0, ColorRef(0xFFFFFF)},
        BlendCase{"system_colours_resolved_first", systemColor(SysColorHighlight),
                  systemColor(SysColorHighlightText), 50, ColorRef::fromRgb(127, 127, 227)}),
    [](const auto &info) { return std::string(info.param.name); });

struct AverageCase
{
    const char *name;
    // Colours as decimal text, with red in the lowest byte: "255" is pure red.
    QStringList list;
    std::optional<ColorRef> expected;
};

class AverageColorListTable : public ::testing::TestWithParam<AverageCase>
{
};

TEST_P(AverageColorListTable, AveragesChannelsTruncated)
{
    const AverageCase &c = GetParam();
    const std::optional<ColorRef> result = AverageColorList(c.list, clNone);
    // Once both agree on having a value, a result implies an expected colour, so both can be
    // dereferenced below.
    ASSERT_EQ(result.has_value(), c.expected.has_value());
    if (result) {
        EXPECT_EQ(result->value(), c.expected->value());
    }
}

// The list holds strings, so the value to skip is needed as decimal text too.
const QString kSkip = QString::number(clNone);

// Sums are divided by the entries counted: 255 and 0 give 127.5, cut to 127, and a skipped entry
// between them does not raise the divisor to 3, which would give 85. "-16777216" and "-1" differ
// from black and white only in the top byte, so they average 127. One unreadable entry leaves the
// whole list without an average; "4294967296" is 2 to the power 32, one more than 32 bits can
// hold.
INSTANTIATE_TEST_SUITE_P(
    Lists, AverageColorListTable,
    ::testing::Values(
        AverageCase{"red_255_and_0_give_127", {"255", "0"}, ColorRef::fromRgb(127, 0, 0)},
        AverageCase{"skip_value_counts_nowhere", {"255", kSkip, "0"}, ColorRef::fromRgb(127, 0, 0)},
        AverageCase{
            "each_channel_on_its_own", {"16711680", "65280", "255"}, ColorRef::fromRgb(85, 85, 85)},
        AverageCase{"top_byte_ignored", {"-16777216", "-1"}, ColorRef::fromRgb(127, 127, 127)},
        AverageCase{"empty_list_has_no_average", {}, std::nullopt},
        AverageCase{"only_skipped_entries_have_no_average", {kSkip, kSkip}, std::nullopt},
        AverageCase{"not_a_number_has_no_average", {"255", "red"}, std::nullopt},
        AverageCase{"spaces_around_entry_have_no_average", {"255", " 0"}, std::nullopt},
        AverageCase{"overflowing_entry_has_no_average", {"4294967296"}, std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CopyToBitmap24, CopiesPixelsOneToOneIntoAnOpaqueBitmap)
{
    QImage source(3, 2, QImage::Format_ARGB32);
    source.fill(qRgba(10, 20, 30, 255));
    source.setPixel(2, 1, qRgba(200, 100, 50, 0)); // transparent pixel keeps its colour bytes
    const QImage copy = CopyToBitmap24(source);
    ASSERT_EQ(copy.size(), QSize(3, 2));
    EXPECT_EQ(copy.format(), QImage::Format_RGB32);
    EXPECT_EQ(copy.pixel(0, 0), qRgb(10, 20, 30));
    // The pixel's alpha is 0, so blending or premultiplying on the way would have turned it black.
    EXPECT_EQ(copy.pixel(2, 1), qRgb(200, 100, 50));

    // The copy is its own: drawing on it leaves the source alone.
    QImage rgb(2, 2, QImage::Format_RGB32);
    rgb.fill(qRgb(1, 2, 3));
    // This source already has the target format, so no conversion forces a separate image; drawing
    // on the result must still not reach it.
    QImage other = CopyToBitmap24(rgb);
    other.setPixel(0, 0, qRgb(9, 9, 9));
    EXPECT_EQ(rgb.pixel(0, 0), qRgb(1, 2, 3));

    // A null image is accepted and gives an empty one.
    EXPECT_TRUE(CopyToBitmap24(QImage()).size().isEmpty());
}

TEST(FillBitmap, SetsEveryPixelAndIgnoresNoBitmap)
{
    // A single pixel and a larger square are both covered.
    for (const int side : {1, 32}) {
        QImage bitmap(side, side, QImage::Format_RGB32);
        // Black differs from the fill colour, so a pixel that was passed over is noticed.
        bitmap.fill(Qt::black);
        FillBitmap(&bitmap, ColorRef::fromRgb(12, 34, 56));
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                ASSERT_EQ(bitmap.pixel(x, y), qRgb(12, 34, 56)) << side << " at " << x << "," << y;
    }
    // Passes if the call simply returns.
    FillBitmap(nullptr, ColorRef());
}

} // namespace
} // namespace lupora
