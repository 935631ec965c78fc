// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "color/ColorSampling.h"

#include "graphics/NearestStretcher.h"

#include <gtest/gtest.h>

#include <numeric>

namespace lupora {
namespace {

// A 5 x 5 block of given reds (row by row), magnified to the 32 x 32 sample as a grab does.
QImage sampleOfBlock(const std::array<int, 25> &reds)
{
    QImage block(5, 5, QImage::Format_RGB32);
    // Cell i sits at column i % 5 and row i / 5, so cell 7 is at (2, 1). Red carries the given
    // value, green the cell number and blue a constant 200, so a sampled colour shows which cells
    // went into it.
    for (int i = 0; i < 25; ++i)
        block.setPixel(i % 5, i / 5, qRgb(reds[i], i, 200));
    QImage sample(kSampleSide, kSampleSide, QImage::Format_RGB32);
    NearestStretcher().stretch(block, sample);
    return sample;
}

// Each cell's red is its own number here, so reading red at the sample points lists the cells that
// were hit, in the order they were visited.
TEST(ColorSampling, PointsFallInTheCentresOfTheMagnifiedCells)
{
    std::array<int, 25> cells{};
    std::iota(cells.begin(), cells.end(), 0);
    const QImage sample = sampleOfBlock(cells);
    struct Case
    {
        const char *name;
        SampleSize size;
        std::vector<int> cellsHit; // block cells (row * 5 + column), in sampling order
    };
    // The order matters because the lists are compared element by element. For 3x3 the column is
    // the outer step: 6, 11, 16 are rows 1 to 3 of column 1, then 7, 12, 17 follow from column 2.
    const Case cases[] = {
        {"1 pixel is the centre cell", SampleSize::OnePixel, {12}},
        {"3x3 goes column by column over the inner nine",
         SampleSize::Average3x3,
         {6, 11, 16, 7, 12, 17, 8, 13, 18}},
        {"5x5 covers all 25", SampleSize::Average5x5, {0,  5,  10, 15, 20, 1,  6, 11, 16,
                                                       21, 2,  7,  12, 17, 22, 3, 8,  13,
                                                       18, 23, 4,  9,  14, 19, 24}},
    };
    for (const Case &c : cases) {
        std::vector<int> hit;
        for (QPoint p : samplePoints(c.size))
            hit.push_back(qRed(sample.pixel(p)));
        EXPECT_EQ(hit, c.cellsHit) << c.name;
    }
}

TEST(ColorSampling, AveragesTruncateEachChannel)
{
    // The inner nine reds: eight of 255 and the centre 254 add up to 2294, and 2294 / 9 = 254.9
    // gives 254.
    std::array<int, 25> reds{};
    for (int cell : {6, 7, 8, 11, 13, 16, 17, 18})
        reds[cell] = 255;
    reds[12] = 254;

    const QImage sample = sampleOfBlock(reds);
    EXPECT_EQ(sampleColor(sample, SampleSize::Average3x3)->red(), 254);
    EXPECT_EQ(sampleColor(sample, SampleSize::Average3x3)->blue(), 200);
    EXPECT_EQ(sampleColor(sample, SampleSize::OnePixel)->red(), 254);
    // All 25: the inner nine and sixteen zeros, 2294 / 25 = 91.76.
    EXPECT_EQ(sampleColor(sample, SampleSize::Average5x5)->red(), 91);
    // Greens are the cell numbers: the centre is 12; the 25 average to 12, the inner nine too.
    EXPECT_EQ(sampleColor(sample, SampleSize::Average5x5)->green(), 12);
}

// A null QImage has no pixels to average, so the result must be an empty optional for each size
// rather than some default colour such as black.
TEST(ColorSampling, AnEmptySampleGivesNoColour)
{
    for (SampleSize size : {SampleSize::OnePixel, SampleSize::Average3x3, SampleSize::Average5x5})
        EXPECT_FALSE(sampleColor(QImage(), size));
}

TEST(ColorSampling, OutlineInvertsEachEdgePixelOnceAndNothingInside)
{
    struct Case
    {
        const char *name;
        SampleSize size;
        Rect outline;
    };
    // The far edges lie one past the last pixel: {12, 12, 20, 20} covers columns and rows 12 to
    // 19, and {0, 0, 32, 32} is the whole sample.
    const Case cases[] = {
        {"1 pixel", SampleSize::OnePixel, {12, 12, 20, 20}},
        {"3x3", SampleSize::Average3x3, {5, 5, 27, 27}},
        {"5x5: the picture's own edge", SampleSize::Average5x5, {0, 0, 32, 32}},
    };
    for (const Case &c : cases) {
        // The outline is asserted first, since the pixel loop below takes its expectations from
        // c.outline and not from what sampleOutline returned.
        ASSERT_EQ(sampleOutline(c.size), c.outline) << c.name;
        QImage image(kSampleSide, kSampleSide, QImage::Format_RGB32);
        // No channel equals its own inverse: 0x10 turns into 0xEF, 0x80 into 0x7F and 0xF0 into
        // 0x0F. A pixel inverted twice falls back to the fill colour, so corners, which belong to
        // two edges, fail the test if both edges invert them.
        image.fill(qRgb(0x10, 0x80, 0xF0));
        invertOutline(image, c.outline);
        const QRect r = toQRect(c.outline);
        for (int y = 0; y < kSampleSide; ++y) {
            for (int x = 0; x < kSampleSide; ++x) {
                // The contains() check is needed because x == r.left() alone also holds above and
                // below the rectangle, for example at (5, 0) in the 3x3 case.
                const bool onEdge = r.contains(x, y) && (x == r.left() || x == r.right() ||
                                                         y == r.top() || y == r.bottom());
                const QRgb expected = onEdge ? qRgb(0xEF, 0x7F, 0x0F) : qRgb(0x10, 0x80, 0xF0);
                ASSERT_EQ(image.pixel(x, y), expected) << c.name << " at " << x << "," << y;
            }
        }
    }
}

// The square reaches 16 pixels to each side of the pointer's own pixel: 100 - 16 = 84, and the far
// edge is 100 + 17 = 117, one past the last pixel.
TEST(ColorSampling, GrabSquareIs33PixelsWithThePointerInTheMiddle)
{
    EXPECT_EQ(grabSquareAround({100, 50}), MakeRect(84, 34, 117, 67));
    EXPECT_EQ(grabSquareAround({0, 0}), MakeRect(-16, -16, 17, 17)) << "reaches past the screen";
}

TEST(ColorSampling, EverySamplingOfAGrabIsCentredOnThePointersPixel)
{
    // A captured square whose every pixel differs; the pointer's pixel is the middle one.
    QImage square(33, 33, QImage::Format_RGB32);
    // The largest values are 32 * 7 = 224 and 64 * 3 = 192, so no channel wraps past 255. The
    // ramps are even, so a square centred on (16, 16) averages to the middle pixel's 112, 112, 96,
    // while one centred a column to the right would give red 119.
    for (int y = 0; y < 33; ++y)
        for (int x = 0; x < 33; ++x)
            square.setPixel(x, y, qRgb(x * 7, y * 7, (x + y) * 3));
    const GrabPictures pictures = grabPicturesOf(square);
    ASSERT_EQ(pictures.magnified.size(), QSize(kSampleSide, kSampleSide));
    ASSERT_EQ(pictures.actualSize.size(), QSize(kSampleSide, kSampleSide));

    // Each channel's truncated average over the square's pixels within `reach` of the middle.
    auto averageAround = [&square](int reach) {
        int r = 0, g = 0, b = 0, n = 0;
        for (int y = 16 - reach; y <= 16 + reach; ++y) {
            // n counts along with x, so it ends as the number of pixels added: 1 for reach 0, 9
            // for reach 1 and 25 for reach 2.
            for (int x = 16 - reach; x <= 16 + reach; ++x, ++n) {
                r += qRed(square.pixel(x, y));
                g += qGreen(square.pixel(x, y));
                b += qBlue(square.pixel(x, y));
            }
        }
        return ColorRef::fromQRgb(qRgb(r / n, g / n, b / n));
    };
    const std::pair<SampleSize, int> cases[] = {
        {SampleSize::OnePixel, 0}, {SampleSize::Average3x3, 1}, {SampleSize::Average5x5, 2}};
    for (const auto &[size, reach] : cases)
        EXPECT_EQ(sampleColor(pictures.magnified, size), averageAround(reach)) << reach;
    EXPECT_EQ(pictures.actualSize.pixel(16, 16), square.pixel(16, 16))
        << "the squeeze keeps the pointer's pixel in the middle of the actual-size picture";
}

// Both pictures are still made at full size from a null image, so callers can draw or sample them
// without a special case.
TEST(ColorSampling, AGrabWithoutPixelsGivesBlackPictures)
{
    const GrabPictures pictures = grabPicturesOf(QImage());
    EXPECT_EQ(pictures.magnified.size(), QSize(kSampleSide, kSampleSide));
    EXPECT_EQ(pictures.magnified.pixel(15, 15), qRgb(0, 0, 0));
}

TEST(ColorSampling, ViewTestCountsBothFarEdgesAsInside)
{
    const QPoint origin(10, 20);
    const QSize size(100, 50);
    // The far edge is origin plus size, 10 + 100 = 110 and 20 + 50 = 70, and still counts as
    // inside. QRect::contains would stop one pixel earlier, at 109 and 69.
    const std::pair<QPoint, bool> cases[] = {
        {{10, 20}, true},   {{110, 70}, true}, {{60, 40}, true},  {{9, 40}, false},
        {{111, 40}, false}, {{60, 19}, false}, {{60, 71}, false},
    };
    for (const auto &[p, inside] : cases)
        EXPECT_EQ(insideView(p, origin, size), inside) << p.x() << "," << p.y();
}

TEST(ColorSampling, DialogCentresOnThePointer18PixelsHigher)
{
    // Half the dialog's size is taken off with whole-number division: 500 - 331 / 2 = 335, and 400
    // - 327 / 2 - 18 = 400 - 163 - 18 = 219.
    EXPECT_EQ(colorInfoPosition({500, 400}, {331, 327}), QPoint(335, 219));
    EXPECT_EQ(colorInfoPosition({2500, 100}, {330, 326}), QPoint(2335, -81))
        << "not kept on a screen";
    EXPECT_EQ(colorInfoPosition({-1000, 300}, {330, 326}), QPoint(-1165, 119))
        << "a monitor left of the primary one";
}

} // namespace
} // namespace lupora
