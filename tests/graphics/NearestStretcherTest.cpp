// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/NearestStretcher.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

// Each pixel names its own column and row (red x, green y), so a stretched picture shows which
// source pixel landed where.
QImage numbered(int w, int h)
{
    // qRgb keeps the low 8 bits of each channel, so in pictures wider or taller than 256 the
    // numbers repeat: column 256 looks like column 0.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x, y, 0));
    return image;
}

// The default grey has 9 in blue, where numbered() puts 0, so a pixel that was not painted can't
// pass for a source pixel.
QImage blank(int w, int h, QRgb colour = qRgb(9, 9, 9))
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Gives all 32 bits, including the top byte, which QImage::pixel() would report as opaque for this
// format whatever is stored. The reference points into the image's own buffer, so use it at once.
quint32 &rawPixel(QImage &image, int x, int y)
{
    return reinterpret_cast<quint32 *>(image.scanLine(y))[x];
}

struct IndexCase
{
    const char *name;
    int dst, srcLen, dstLen, expected;
};

TEST(NearestSourceIndex, ExactMappings)
{
    // The index is dst * srcLen / dstLen rounded down. For 155 to 311, pixel 154 gives 23870 / 311
    // = 76.75, so 76, and pixel 156 gives 24180 / 311 = 77.7, so still 77. The product 100000 *
    // 60000 is 6,000,000,000, too large for 32 bits. A destination length of 0 must give 0 instead
    // of dividing.
    const IndexCase cases[] = {
        {"155 to 311 columns: pixel 154 shows 76", 154, 155, 311, 76},
        {"155 to 311 columns: pixel 155 shows 77", 155, 155, 311, 77},
        {"155 to 311 columns: pixel 156 still shows 77", 156, 155, 311, 77},
        {"155 to 311 columns: pixel 157 shows 78", 157, 155, 311, 78},
        {"155 to 311 columns: last pixel shows last column", 310, 155, 311, 154},
        {"33 squeezed into 32: centre pixel kept", 16, 33, 32, 16},
        {"33 squeezed into 32: last column dropped", 31, 33, 32, 31},
        {"5 blown up to 32: pixel 15 shows the middle one", 15, 5, 32, 2},
        {"3200 %: last pixel of the first cell", 31, 10, 320, 0},
        {"3200 %: first pixel of the second cell", 32, 10, 320, 1},
        {"halving keeps the even columns", 1, 800, 400, 2},
        {"products past 32 bits", 100000, 60000, 120000, 50000},
        {"empty destination", 0, 10, 0, 0},
    };
    for (const IndexCase &c : cases)
        EXPECT_EQ(NearestSourceIndex(c.dst, c.srcLen, c.dstLen), c.expected) << c.name;
}

TEST(NearestStretcher, HalvingDropsEveryOtherRowAndColumn)
{
    QImage source = numbered(4, 4);
    source.setPixel(1, 0, qRgb(200, 200, 200)); // would tint (0, 0) if pixels were averaged
    QImage half = blank(2, 2);
    NearestStretcher().stretch(source, half);
    EXPECT_EQ(half.pixel(0, 0), qRgb(0, 0, 0));
    // Destination column 1 takes source column 1 * 4 / 2 = 2; columns and rows 1 and 3 are not
    // read.
    EXPECT_EQ(half.pixel(1, 0), qRgb(2, 0, 0));
    EXPECT_EQ(half.pixel(0, 1), qRgb(0, 2, 0));
    EXPECT_EQ(half.pixel(1, 1), qRgb(2, 2, 0));
}

TEST(NearestStretcher, DoublingMakesTwoByTwoBlocks)
{
    const QImage source = numbered(3, 2);
    QImage doubled = blank(6, 4);
    NearestStretcher().stretch(source, doubled);
    // Here x * 3 / 6 is the same as x / 2, and likewise for rows, so each source pixel fills a
    // block of 2 by 2.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(doubled.pixel(x, y), source.pixel(x / 2, y / 2)) << x << "," << y;
}

struct SizeCase
{
    const char *name;
    QSize source, destination;
};

TEST(NearestStretcher, EveryPixelFollowsTheOneMappingAndIsOpaque)
{
    // Ratios on both sides of 1, the exact double, and one case that shrinks across while it grows
    // down, so that neither axis can borrow the other's scale.
    const SizeCase cases[] = {
        {"slightly more than 200 %", {155, 17}, {311, 35}},
        {"exactly 200 %", {6, 3}, {12, 6}},
        {"reduction to 3/7", {7, 7}, {3, 3}},
        {"enlargement to 7/3", {3, 3}, {7, 7}},
        {"one pixel blown up", {1, 1}, {5, 4}},
        {"same size", {9, 4}, {9, 4}},
        {"wide reduced, tall enlarged", {40, 3}, {13, 11}},
    };
    NearestStretcher stretcher; // one instance across geometries: its kept table must follow
    for (const SizeCase &c : cases) {
        // Screen captures leave the unused top byte as the X server gave it, often 0.
        QImage source = numbered(c.source.width(), c.source.height());
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                rawPixel(source, x, y) &= 0x00ffffffu;
        QImage out = blank(c.destination.width(), c.destination.height());
        // The output must have 0xff in the top byte although the source has 0 there, which only
        // the raw comparison below can tell.
        stretcher.stretch(source, out);
        for (int y = 0; y < out.height(); ++y) {
            for (int x = 0; x < out.width(); ++x) {
                // Column and row are mapped separately by the function the table above pins down,
                // so the stretcher has to agree with it at each pixel.
                const int sx = NearestSourceIndex(x, source.width(), out.width());
                const int sy = NearestSourceIndex(y, source.height(), out.height());
                ASSERT_EQ(rawPixel(out, x, y), rawPixel(source, sx, sy) | 0xff000000u)
                    << c.name << " at " << x << "," << y;
            }
        }
    }
}

struct ScrolledCase
{
    const char *name;
    QSize source;
    QRect zoomed; // the whole zoomed picture, placed in the view's coordinates
};

TEST(NearestStretcher, PartialStretchesAgreeWithTheWholeOne)
{
    // Each zoomed picture covers the whole 27 x 20 view: the second one spans columns -13 to 26.
    // If a view pixel lay outside it, copy() would fill in 0 there and the comparison would fail.
    const ScrolledCase cases[] = {
        {"about 300 %, scrolled", {20, 15}, {-13, -7, 61, 47}},
        {"200 %, scrolled by an odd amount", {20, 15}, {-13, -7, 40, 30}},
        {"200 %, not scrolled", {20, 15}, {0, 0, 40, 30}},
    };
    NearestStretcher stretcher;
    for (const ScrolledCase &c : cases) {
        const QImage source = numbered(c.source.width(), c.source.height());
        QImage whole = blank(c.zoomed.width(), c.zoomed.height());
        stretcher.stretch(source, whole);

        // Painted in two strips, as two partial repaints would.
        QImage view = blank(27, 20);
        // The last rectangle only limits what is painted; the scale and origin still come from the
        // zoomed one. In the first case view pixel (0, 8) is zoomed pixel (13, 15), so it shows
        // source column 13 * 20 / 61 = 4 and row 15 * 15 / 47 = 4, whichever strip it falls in.
        stretcher.stretch(source, source.rect(), view, c.zoomed, QRect(0, 0, 27, 8));
        stretcher.stretch(source, source.rect(), view, c.zoomed, QRect(0, 8, 27, 12));
        EXPECT_EQ(view, whole.copy(-c.zoomed.x(), -c.zoomed.y(), 27, 20)) << c.name;
    }
}

TEST(NearestStretcher, SourceSubRectangleIntoDestinationRectangle)
{
    const QImage source = numbered(10, 10);
    QImage out = blank(8, 8);
    NearestStretcher().stretch(source, QRect(3, 4, 2, 2), out, QRect(2, 2, 4, 4));
    EXPECT_EQ(out.pixel(2, 2), qRgb(3, 4, 0));
    // Pixel 5 is the fourth of the destination's 4, index 3, so it shows source offset 3 * 2 / 4 =
    // 1: column 3 + 1 and row 4 + 1.
    EXPECT_EQ(out.pixel(5, 5), qRgb(4, 5, 0));
    EXPECT_EQ(out.pixel(1, 1), qRgb(9, 9, 9)) << "outside the destination rectangle untouched";
    EXPECT_EQ(out.pixel(6, 6), qRgb(9, 9, 9));
}

TEST(NearestStretcher, SourceRectangleLeavingThePictureDrawsNothing)
{
    const QImage source = numbered(4, 4);
    QImage out = blank(4, 4);
    // Columns and rows 2 to 5 are asked of a picture that ends at 3. The part that does exist is
    // not drawn either.
    NearestStretcher().stretch(source, QRect(2, 2, 4, 4), out, out.rect());
    EXPECT_EQ(out, blank(4, 4));
}

struct PartCase
{
    const char *name;
    QSize picture;
    QRect held; // the part of the picture the source holds
    QSize view;
};

// A source holding only part of a picture stretches exactly as the whole picture with black
// outside that part would, pixel for pixel, also when painted in strips.
TEST(NearestStretcher, PartOfAPictureStretchesAsTheWholeWithBlackAround)
{
    // In the first case view columns step through picture columns by 20, and only 7 and 8 (140 and
    // 160) fall within the held 123 to 167. Rows 4 and 5 (80 and 100) fall within 77 to 107, so
    // just four view pixels are not black.
    const PartCase cases[] = {
        {"5 %: a far larger picture squeezed, part in the middle",
         {400, 300},
         {123, 77, 45, 31},
         {20, 15}},
        {"about 300 %: part touching the top-left corner", {20, 15}, {0, 0, 7, 9}, {61, 47}},
        {"200 %: part touching the bottom-right corner", {20, 15}, {11, 6, 9, 9}, {40, 30}},
        {"part larger than the picture is cut to it", {20, 15}, {-5, -5, 40, 40}, {33, 29}},
        {"nothing held: all black", {20, 15}, {}, {30, 20}},
        {"empty picture: all black", {0, 0}, {}, {5, 5}},
    };
    NearestStretcher stretcher;
    for (const PartCase &c : cases) {
        QImage picture(c.picture, QImage::Format_RGB32);
        picture.fill(Qt::black);
        const QImage numberedPicture = numbered(c.picture.width(), c.picture.height());
        // Cuts the held part to the picture. An empty result has its last row before its first, so
        // the loop below does not run.
        const QRect shown = c.held & picture.rect();
        for (int y = shown.top(); y <= shown.bottom(); ++y)
            for (int x = shown.left(); x <= shown.right(); ++x)
                picture.setPixel(x, y, numberedPicture.pixel(x, y));
        // The reference is an ordinary stretch of the blackened picture. An empty picture gives a
        // null image with nothing to stretch, so its reference is filled black directly.
        QImage expected = blank(c.view.width(), c.view.height());
        if (!picture.isNull())
            NearestStretcher().stretch(picture, expected);
        else
            expected.fill(Qt::black);

        // The source holds `held`: pixels outside the picture are there but must not show.
        QImage held = blank(c.held.width(), c.held.height(), qRgb(200, 0, 200));
        // Held pixel (x, y) is picture pixel topLeft + (x, y): with the part starting at (-5, -5),
        // held pixel (5, 5) is picture pixel (0, 0). Those outside the picture keep the loud
        // colour and would show up if they were drawn.
        for (int y = 0; y < held.height(); ++y)
            for (int x = 0; x < held.width(); ++x)
                if (picture.rect().contains(c.held.topLeft() + QPoint(x, y)))
                    held.setPixel(x, y, picture.pixel(c.held.topLeft() + QPoint(x, y)));
        QImage view = blank(c.view.width(), c.view.height());
        const QRect whole(QPoint(0, 0), c.view);
        // Odd heights round down and the second strip takes the rest: 47 rows become 23 and 24,
        // with no gap or overlap.
        const int half = c.view.height() / 2;
        // The held part and the picture are given in the same coordinates, so the stretcher can
        // tell where in the picture the held pixels belong.
        stretcher.stretchPart(held, c.held, QRect(QPoint(0, 0), c.picture), view, whole,
                              QRect(0, 0, c.view.width(), half));
        stretcher.stretchPart(held, c.held, QRect(QPoint(0, 0), c.picture), view, whole,
                              QRect(0, half, c.view.width(), c.view.height() - half));
        EXPECT_EQ(view, expected) << c.name;
    }
}

} // namespace
} // namespace lupora
