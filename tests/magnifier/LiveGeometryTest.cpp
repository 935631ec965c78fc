// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "magnifier/LiveGeometry.h"

#include <QImage>

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace lupora {
namespace {

struct FrameCase
{
    const char *name;
    QSize view;
    int zoom;
    QSize capture;
    int cx, cy;
    QPoint sample;
    Crosshairs lines;
};

CrosshairLine L(int x0, int y0, int x1, int y1)
{
    return {{x0, y0}, {x1, y1}};
}

const FrameCase kFrames[] = {
    {"worked example: view 311 x 351 at 200 %",
     {311, 351},
     200,
     {155, 175},
     77,
     87,
     {155, 173},
     {L(154, 172, 150, 172), L(154, 172, 154, 168), L(154, 174, 150, 174), L(156, 172, 156, 168),
      L(156, 172, 160, 172), L(156, 174, 160, 174), L(156, 174, 156, 178), L(154, 174, 154, 178)}},
    {"100 %: one screen pixel per view pixel",
     {100, 80},
     100,
     {100, 80},
     50,
     40,
     {51, 40},
     {L(50, 39, 48, 39), L(50, 39, 50, 37), L(50, 40, 48, 40), L(51, 39, 51, 37), L(51, 39, 53, 39),
      L(51, 40, 53, 40), L(51, 40, 51, 42), L(50, 40, 50, 42)}},
    {"50 %: the capture is twice the view",
     {200, 100},
     50,
     {400, 200},
     200,
     100,
     {101, 50},
     {L(100, 49, 99, 49), L(100, 49, 100, 48), L(100, 50, 99, 50), L(100, 49, 100, 48),
      L(100, 49, 101, 49), L(100, 50, 101, 50), L(100, 50, 100, 51), L(100, 50, 100, 51)}},
    {"3200 % on a view narrower than one cell still captures one pixel",
     {20, 20},
     3200,
     {1, 1},
     0,
     0,
     {1, -19},
     {L(0, -20, -40, -20), L(0, -20, 0, -60), L(0, 0, -40, 0), L(20, -20, 20, -60),
      L(20, -20, 60, -20), L(20, 0, 60, 0), L(20, 0, 20, 40), L(0, 0, 0, 40)}},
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

TEST(LiveGeometry, WorkedExampleCellSizes)
{
    const CenterCellGeometry cell = centerCellFor({311, 351}, {155, 175});
    EXPECT_NEAR(cell.sx, 2.0065, 1e-4);
    EXPECT_NEAR(cell.sy, 2.0057, 1e-4);
}

TEST(LiveGeometry, CaptureRectangleIsCentredOnThePointer)
{
    const Rect r = captureRectAround({1000, 500}, {155, 175});
    EXPECT_EQ(r.Left, 923);
    EXPECT_EQ(r.Top, 413);
    EXPECT_EQ(r.Right, 1078);
    EXPECT_EQ(r.Bottom, 588);
    const Rect corner = captureRectAround({0, 0}, {10, 10});
    EXPECT_EQ(corner.Left, -5);
    EXPECT_EQ(corner.Top, -5);
}

TEST(LiveGeometry, AnEmptyViewCapturesNothingAndSamplesBlack)
{
    EXPECT_EQ(captureSizeFor({0, 300}, 200), QSize(0, 150));
    const CenterCellGeometry cell = centerCellFor({0, 300}, {0, 150});
    EXPECT_EQ(cell.cx, 0);
    EXPECT_EQ(cell.sample, QPoint());
}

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

    const std::set<std::pair<int, int>> expected{{49, 39}, {50, 38}, {49, 40}, {51, 38},
                                                 {52, 39}, {52, 40}, {51, 41}, {50, 41}};
    EXPECT_EQ(changedPixels(before, frame), expected);
    EXPECT_EQ(frame.pixel(49, 39), qRgb(0x12 ^ 0xC0, 0x34 ^ 0xC0, 0x56 ^ 0xC0));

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
    xorCrosshairs(parts, lines, origin, QRect(0, 0, 330, 197));
    xorCrosshairs(parts, lines, origin, QRect(0, 197, 330, 203));
    EXPECT_EQ(parts, whole);
    EXPECT_NE(whole.pixel(origin + QPoint(153, 172)), qRgb(0x20, 0x40, 0x60));
}

TEST(LiveGeometry, CrosshairsLeavingTheFrameAreClipped)
{
    QImage frame(20, 20, QImage::Format_RGB32);
    frame.fill(Qt::black);
    xorCrosshairs(frame, crosshairsFor(centerCellFor({20, 20}, {1, 1})));
    // Only the parts of the lines inside the frame are drawn; nothing crashes.
    EXPECT_EQ(frame.pixel(0, 10), qRgb(0xC0, 0xC0, 0xC0));
}

} // namespace
} // namespace lupora
