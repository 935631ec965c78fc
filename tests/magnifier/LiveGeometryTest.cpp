// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "magnifier/LiveGeometry.h"

#include "graphics/NearestStretcher.h"

#include <QImage>

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace lupora {
namespace {

// The view's size and the zoom give the capture size, both sizes give the centre cell, and the
// cell gives eight crosshair lines that are XORed into the frame. A table pins that chain for four
// zooms, and a sweep then checks the cell against the stretch itself. The remaining tests cover
// the capture rectangle around the pointer, an empty view, and crosshairs that are undone, painted
// in parts or clipped.
struct FrameCase
{
    const char *name;
    QSize view;
    int zoom;
    QSize capture;
    int cx, cy;
    // First view pixel of the centre cell: 77 * 311 / 155 is about 154.5, so column 155 is the
    // first to show capture column 77.
    QPoint sample;
    Crosshairs lines;
};

CrosshairLine L(int x0, int y0, int x1, int y1)
{
    return {{x0, y0}, {x1, y1}};
}

// Each line starts diagonally outside a corner of the cell and runs away from it for twice the
// view-to-capture ratio: 4, 2, 1 and 40 pixels in these four frames.
const FrameCase kFrames[] = {
    {"view 311 x 351 at 200 %: cells of two or three pixels",
     {311, 351},
     200,
     {155, 175},
     77,
     87,
     {155, 175},
     {L(154, 174, 150, 174), L(154, 174, 154, 170), L(154, 177, 150, 177), L(157, 174, 157, 170),
      L(157, 174, 161, 174), L(157, 177, 161, 177), L(157, 177, 157, 181), L(154, 177, 154, 181)}},
    {"100 %: one screen pixel per view pixel, framed all round",
     {100, 80},
     100,
     {100, 80},
     50,
     40,
     {50, 40},
     {L(49, 39, 47, 39), L(49, 39, 49, 37), L(49, 41, 47, 41), L(51, 39, 51, 37), L(51, 39, 53, 39),
      L(51, 41, 53, 41), L(51, 41, 51, 43), L(49, 41, 49, 43)}},
    {"50 %: the capture is twice the view",
     {200, 100},
     50,
     {400, 200},
     200,
     100,
     {100, 50},
     {L(99, 49, 98, 49), L(99, 49, 99, 48), L(99, 51, 98, 51), L(101, 49, 101, 48),
      L(101, 49, 102, 49), L(101, 51, 102, 51), L(101, 51, 101, 52), L(99, 51, 99, 52)}},
    {"3200 % on a view narrower than one cell still captures one pixel",
     {20, 20},
     3200,
     {1, 1},
     0,
     0,
     {0, 0},
     {L(-1, -1, -41, -1), L(-1, -1, -1, -41), L(-1, 20, -41, 20), L(20, -1, 20, -41),
      L(20, -1, 60, -1), L(20, 20, 60, 20), L(20, 20, 20, 60), L(-1, 20, -1, 60)}},
};

TEST(LiveGeometry, CaptureCentreCellAndCrosshairsMatchTheTable)
{
    for (const FrameCase &c : kFrames) {
        SCOPED_TRACE(c.name);
        const QSize capture = captureSizeFor(c.view, c.zoom);
        EXPECT_EQ(capture, c.capture);
        const CenterCellGeometry cell = centerCellFor(c.view, capture);
        EXPECT_EQ(cell.cx, c.cx);
        EXPECT_EQ(cell.cy, c.cy);
        EXPECT_EQ(cell.sample, c.sample);
        EXPECT_EQ(crosshairsFor(cell), c.lines);
    }
}

TEST(LiveGeometry, TheCentreCellIsWhereTheStretchShowsThePointersPixel)
{
    // The swatch reads the cell's first pixel and the crosshairs frame the cell: both must be
    // the screen pixel under the pointer, whatever the view's size and the zoom.
    for (QSize view : {QSize(311, 351), QSize(300, 260), QSize(64, 33)}) {
        for (int zoom : {100, 150, 200, 700, 3200}) {
            SCOPED_TRACE(::testing::Message()
                         << view.width() << "x" << view.height() << " at " << zoom << " %");
            const QSize capture = captureSizeFor(view, zoom);
            const CenterCellGeometry c = centerCellFor(view, capture);
            for (int x = 0; x < view.width(); ++x) {
                // Comparing the two booleans tests both directions: a column missing from the cell
                // fails just as one too many does.
                const bool shows = NearestSourceIndex(x, capture.width(), view.width()) == c.cx;
                EXPECT_EQ(shows, x >= c.cell.left() && x <= c.cell.right()) << "column " << x;
            }
            for (int y = 0; y < view.height(); ++y) {
                const bool shows = NearestSourceIndex(y, capture.height(), view.height()) == c.cy;
                EXPECT_EQ(shows, y >= c.cell.top() && y <= c.cell.bottom()) << "row " << y;
            }
            EXPECT_EQ(c.sample, c.cell.topLeft());
            const Crosshairs lines = crosshairsFor(c);
            // The order of the lines is fixed: 0 starts at the top left, 6 at the bottom right.
            // QRect's bottomRight() is the last pixel inside, hence the + 1.
            EXPECT_EQ(lines[0].from, c.cell.topLeft() - QPoint(1, 1));
            EXPECT_EQ(lines[6].from, c.cell.bottomRight() + QPoint(1, 1));
        }
    }
}

TEST(LiveGeometry, WorkedExampleCellSizes)
{
    const CenterCellGeometry cell = centerCellFor({311, 351}, {155, 175});
    EXPECT_NEAR(cell.sx, 2.0065, 1e-4);
    EXPECT_NEAR(cell.sy, 2.0057, 1e-4);
}

TEST(LiveGeometry, CaptureRectangleIsCentredOnThePointer)
{
    // Left is 1000 - 155 / 2 = 923 and Right is 923 + 155, so Right and Bottom are exclusive. The
    // pointer's pixel gets index 77, 87 in the capture, the same cx and cy as in the table.
    const Rect r = captureRectAround({1000, 500}, {155, 175});
    EXPECT_EQ(r.Left, 923);
    EXPECT_EQ(r.Top, 413);
    EXPECT_EQ(r.Right, 1078);
    EXPECT_EQ(r.Bottom, 588);
    // The rectangle goes negative rather than being shifted, which keeps the pointer in the
    // middle.
    const Rect corner = captureRectAround({0, 0}, {10, 10});
    EXPECT_EQ(corner.Left, -5);
    EXPECT_EQ(corner.Top, -5);
}

TEST(LiveGeometry, AnEmptyViewCapturesNothingAndSamplesBlack)
{
    // The minimum of one captured pixel does not apply to a side of 0.
    EXPECT_EQ(captureSizeFor({0, 300}, 200), QSize(0, 150));
    const CenterCellGeometry cell = centerCellFor({0, 300}, {0, 150});
    EXPECT_EQ(cell.cx, 0);
    EXPECT_EQ(cell.sample, QPoint());
}

// Walks the size of the first image, so the second must be at least as large.
std::set<std::pair<int, int>> changedPixels(const QImage &a, const QImage &b)
{
    std::set<std::pair<int, int>> changed;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                changed.insert({x, y});
    return changed;
}

TEST(LiveGeometry, At100PercentEachLineInvertsOnePixelAndTheCornersKeepTheirColour)
{
    QImage frame(100, 80, QImage::Format_RGB32);
    frame.fill(qRgb(0x12, 0x34, 0x56));
    const QImage before = frame.copy();
    const Crosshairs lines = crosshairsFor(centerCellFor({100, 80}, {100, 80}));
    xorCrosshairs(frame, lines);

    // One inverted pixel per line, around the pointer's pixel at 50, 40.
    const std::set<std::pair<int, int>> expected{{48, 39}, {49, 38}, {48, 41}, {51, 38},
                                                 {52, 39}, {52, 41}, {51, 42}, {49, 42}};
    // The line from 49, 39 to 47, 39 changes only 48, 39. Its far end is left out, and the corner,
    // where two lines start, keeps its colour.
    EXPECT_EQ(changedPixels(before, frame), expected);
    EXPECT_EQ(frame.pixel(48, 39), qRgb(0x12 ^ 0xC0, 0x34 ^ 0xC0, 0x56 ^ 0xC0));
    EXPECT_EQ(frame.pixel(50, 40), before.pixel(50, 40)) << "the cell itself stays clear";

    // XOR is its own inverse, so painting the same lines again restores the frame.
    xorCrosshairs(frame, lines);
    EXPECT_EQ(frame, before);
}

TEST(LiveGeometry, CrosshairsPaintedInPartsAtAnOffsetEqualOnePaintOfTheWhole)
{
    // The view sits at 7, 24 in the window's buffer and is repainted in two halves.
    const Crosshairs lines = crosshairsFor(centerCellFor({311, 351}, {155, 175}));
    QImage whole(330, 400, QImage::Format_RGB32);
    whole.fill(qRgb(0x20, 0x40, 0x60));
    QImage parts = whole.copy();
    const QPoint origin(7, 24);
    xorCrosshairs(whole, lines, origin);
    // The halves meet at row 197 without overlapping, since a pixel painted twice would be back to
    // its old colour. The seam cuts through the upper arms, which start at row 174 + 24 = 198 and
    // run upwards.
    xorCrosshairs(parts, lines, origin, QRect(0, 0, 330, 197));
    xorCrosshairs(parts, lines, origin, QRect(0, 197, 330, 203));
    EXPECT_EQ(parts, whole);
    // Guards against two equal images that are both unpainted; this pixel lies on the first line.
    EXPECT_NE(whole.pixel(origin + QPoint(153, 174)), qRgb(0x20, 0x40, 0x60));
}

// The cell starts at 10, 10, so the upper left corner is 9, 9 and its left arm runs to 9 - 20 =
// -11. Pixel 0, 9 is the last of that arm still inside.
TEST(LiveGeometry, CrosshairsLeavingTheFrameAreClipped)
{
    QImage frame(20, 20, QImage::Format_RGB32);
    frame.fill(Qt::black);
    // At 700 % the centre cell fills the frame's lower right quarter; the arms leave the frame.
    xorCrosshairs(frame, crosshairsFor(centerCellFor({20, 20}, {2, 2})));
    // Only the parts of the lines inside the frame are drawn; nothing crashes.
    EXPECT_EQ(frame.pixel(0, 9), qRgb(0xC0, 0xC0, 0xC0));
}

} // namespace
} // namespace lupora
