// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/Gradient.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace lupora {
namespace {

const ColorRef kStart = ColorRef::fromRgb(0, 100, 200);
const ColorRef kEnd = ColorRef::fromRgb(140, 30, 200);

// Band i of n: start + trunc(i * (end - start) / n) per channel.
ColorRef bandColor(int i, int n)
{
    return ColorRef::fromRgb(0 + int(i * (140 / double(n))), 100 + int(i * (-70 / double(n))), 200);
}

TEST(GradientBands, SevenRowsFourteenStepsIsOneBandPerRow)
{
    const auto bands =
        GradientBands(MakeRect(10, 20, 50, 27), kStart, kEnd, GradientDirection::TopToBottom, 14);
    ASSERT_EQ(bands.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(bands[i].rect, MakeRect(10, 20 + i, 50, 21 + i)) << i;
        EXPECT_EQ(bands[i].color, bandColor(i, 7)) << i;
    }
    // The last band stops short of the end colour: 6 * 20 = 120 red, 100 - trunc(6 * 10) green.
    EXPECT_EQ(bands.back().color, ColorRef::fromRgb(120, 40, 200));
}

TEST(GradientBands, ThirtyRowsFourteenStepsEndsInARemainderOfTheEndColour)
{
    const auto bands =
        GradientBands(MakeRect(0, 0, 5, 30), kStart, kEnd, GradientDirection::TopToBottom, 14);
    ASSERT_EQ(bands.size(), 15u);
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(bands[i].rect, MakeRect(0, 2 * i, 5, 2 * i + 2)) << i;
        EXPECT_EQ(bands[i].color, bandColor(i, 14)) << i;
    }
    // Negative steps truncate toward zero: band 1 is green 100 + trunc(-5.0) = 95, band 3 is
    // 100 + trunc(-15.0) = 85, and 140 / 14 = 10 per band in red.
    EXPECT_EQ(bands[3].color, ColorRef::fromRgb(30, 85, 200));
    EXPECT_EQ(bands.back(), (GradientBand{MakeRect(0, 28, 5, 30), kEnd}));
}

TEST(GradientBands, OnePixelHighIsOnlyTheRemainder)
{
    const auto bands =
        GradientBands(MakeRect(3, 4, 9, 5), kStart, kEnd, GradientDirection::TopToBottom, 14);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0], (GradientBand{MakeRect(3, 4, 9, 5), kEnd}));
}

TEST(GradientBands, LeftToRightBandsSideBySide)
{
    // Width 11, 4 steps: bands of 2 columns, the last 3 columns in the end colour.
    const auto bands =
        GradientBands(MakeRect(1, 2, 12, 6), kStart, kEnd, GradientDirection::LeftToRight, 4);
    ASSERT_EQ(bands.size(), 5u);
    EXPECT_EQ(bands[0], (GradientBand{MakeRect(1, 2, 3, 6), kStart}));
    EXPECT_EQ(bands[3], (GradientBand{MakeRect(7, 2, 9, 6), ColorRef::fromRgb(105, 48, 200)}));
    EXPECT_EQ(bands[4], (GradientBand{MakeRect(9, 2, 12, 6), kEnd}));
}

TEST(GradientBands, FewerThanTwoStepsStillMakesTwoBands)
{
    const auto bands =
        GradientBands(MakeRect(0, 0, 1, 4), kStart, kEnd, GradientDirection::TopToBottom, 0);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[1], (GradientBand{MakeRect(0, 2, 1, 4), ColorRef::fromRgb(70, 65, 200)}));
}

TEST(GradientBands, EmptyRectangleHasNoBands)
{
    for (const Rect &r : {MakeRect(0, 0, 0, 10), MakeRect(0, 10, 5, 10), MakeRect(5, 0, 2, 3)})
        EXPECT_TRUE(GradientBands(r, kStart, kEnd, GradientDirection::TopToBottom, 14).empty());
}

TEST(FillGradient, PaintsTheBandsInsideTheRectangleOnly)
{
    QImage image(6, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        FillGradient(painter, MakeRect(1, 1, 5, 8), ColorValue(kStart.value()),
                     ColorValue(kEnd.value()), GradientDirection::TopToBottom, 3);
    }
    // 7 rows in 3 bands of 2, then one row of the end colour.
    EXPECT_EQ(image.pixel(0, 1), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(1, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(1, 1), kStart.toQRgb());
    EXPECT_EQ(image.pixel(4, 4), bandColor(1, 3).toQRgb());
    EXPECT_EQ(image.pixel(4, 6), bandColor(2, 3).toQRgb());
    EXPECT_EQ(image.pixel(2, 7), kEnd.toQRgb());
    EXPECT_EQ(image.pixel(5, 7), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(2, 8), qRgb(255, 255, 255));
}

} // namespace
} // namespace lupora
