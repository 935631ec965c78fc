// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "color/AreaStatistics.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

QImage filled(int width, int height, QRgb colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// A horizontal grey ramp 0, 1, ..., width - 1 (each column one value), the same in every row.
QImage greyRamp(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x, x, x));
    return picture;
}

struct Case
{
    const char *name;
    QImage picture;
    QRect marked;
    QRect area;
    ColorRef mean, median, mostCommon;
    double share;
    ColorRef darkest, brightest;
};

TEST(AreaStatistics, PicturesWhoseStatisticsAreKnownByConstruction)
{
    // Three quarters red, one quarter blue (the bottom rows).
    QImage shares = filled(8, 8, qRgb(255, 0, 0));
    for (int y = 6; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            shares.setPixel(x, y, qRgb(0, 0, 255));
    QImage dot = filled(5, 5, qRgb(10, 20, 30));
    dot.setPixel(2, 3, qRgb(200, 100, 50));

    const Case cases[] = {
        {"one colour", filled(7, 3, qRgb(18, 52, 86)), QRect(0, 0, 7, 3), QRect(0, 0, 7, 3),
         ColorRef::fromRgb(18, 52, 86), ColorRef::fromRgb(18, 52, 86),
         ColorRef::fromRgb(18, 52, 86), 1.0, ColorRef::fromRgb(18, 52, 86),
         ColorRef::fromRgb(18, 52, 86)},
        {"two colours in known shares", shares, QRect(0, 0, 8, 8), QRect(0, 0, 8, 8),
         ColorRef::fromRgb(191, 0, 64), ColorRef::fromRgb(255, 0, 0), ColorRef::fromRgb(255, 0, 0),
         0.75, ColorRef::fromRgb(0, 0, 255), ColorRef::fromRgb(255, 0, 0)},
        // 0..255: mean 127.5 rounds up; the lower median of 256 values is 127; every value
        // occurs once a row, so the lowest wins the tie for the most common.
        {"a gradient", greyRamp(256, 4), QRect(0, 0, 256, 4), QRect(0, 0, 256, 4),
         ColorRef::fromRgb(128, 128, 128), ColorRef::fromRgb(127, 127, 127),
         ColorRef::fromRgb(0, 0, 0), 1.0 / 256, ColorRef::fromRgb(0, 0, 0),
         ColorRef::fromRgb(255, 255, 255)},
        {"a 1x1 area", dot, QRect(2, 3, 1, 1), QRect(2, 3, 1, 1), ColorRef::fromRgb(200, 100, 50),
         ColorRef::fromRgb(200, 100, 50), ColorRef::fromRgb(200, 100, 50), 1.0,
         ColorRef::fromRgb(200, 100, 50), ColorRef::fromRgb(200, 100, 50)},
        // Marked past the top and right edges: only columns 250..255 of rows 0..1 count.
        {"an area clipped by the picture's edge", greyRamp(256, 2), QRect(250, -3, 10, 5),
         QRect(250, 0, 6, 2), ColorRef::fromRgb(253, 253, 253), ColorRef::fromRgb(252, 252, 252),
         ColorRef::fromRgb(250, 250, 250), 2.0 / 12, ColorRef::fromRgb(250, 250, 250),
         ColorRef::fromRgb(255, 255, 255)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<AreaStatistics> stats = measureArea(c.picture, c.marked);
        ASSERT_TRUE(stats);
        EXPECT_EQ(stats->area, c.area);
        EXPECT_EQ(stats->mean, c.mean);
        EXPECT_EQ(stats->median, c.median);
        EXPECT_EQ(stats->mostCommon, c.mostCommon);
        EXPECT_DOUBLE_EQ(stats->mostCommonShare, c.share);
        EXPECT_EQ(stats->darkest, c.darkest);
        EXPECT_EQ(stats->brightest, c.brightest);
    }
}

// Luminance, not the sum of the channels, decides: pure green is brighter than pure red and
// blue together; ties go to the first pixel in reading order.
TEST(AreaStatistics, DarkestAndBrightestAreByRelativeLuminance)
{
    QImage picture = filled(4, 2, qRgb(255, 0, 255));
    picture.setPixel(1, 1, qRgb(0, 255, 0));
    picture.setPixel(3, 1, qRgb(0, 255, 0));
    const std::optional<AreaStatistics> stats = measureArea(picture, picture.rect());
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->brightest, ColorRef::fromRgb(0, 255, 0));
    EXPECT_EQ(stats->brightestAt, QPoint(1, 1));
    EXPECT_EQ(stats->darkest, ColorRef::fromRgb(255, 0, 255));
    EXPECT_EQ(stats->darkestAt, QPoint(0, 0));
}

TEST(AreaStatistics, AnAreaOutsideThePictureHasNone)
{
    EXPECT_FALSE(measureArea(filled(4, 4, qRgb(1, 2, 3)), QRect(4, 0, 3, 3)));
    EXPECT_FALSE(measureArea(QImage(), QRect(0, 0, 3, 3)));
}

} // namespace
} // namespace lupora
