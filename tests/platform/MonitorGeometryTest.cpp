// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MonitorGeometry.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

// Two monitors side by side, the left one lower, as a scale factor of 2 shows them: each keeps
// its corner, its size halves.
const MonitorArea kLeft{{0, 0, 1280, 1024}, {0, 0, 640, 512}, {0, 0, 640, 500}, 2, true};
// Because the corner stays at 1280 while the left monitor shrinks to 640 columns, logical columns
// 640 to 1279 belong to neither monitor. The left-out last value takes its default.
const MonitorArea kRight{{1280, 0, 1920, 1080}, {1280, 0, 960, 540}, {1280, 0, 960, 540}, 2};
// The order matters: nearestMonitor answers with an index into this list, 0 for the left monitor
// and 1 for the right.
const QList<QRect> kMonitors{kLeft.device, kRight.device};

TEST(MonitorGeometry, NearestMonitorIsTheOneShowingMostOfTheAreaElseTheClosest)
{
    struct Case
    {
        const char *name;
        QRect area;
        qsizetype expected;
    };
    // Overlap decides first: columns 1000 to 1399 have 280 on the left monitor and 120 on the
    // right, so 0 wins. The area at row 1050 touches neither, so distance decides: it is 27 rows
    // below the left one but over 1100 columns from the right one.
    const Case cases[] = {
        {"wholly on the right one", {1500, 100, 300, 200}, 1},
        {"across the border, mostly left", {1000, 100, 400, 200}, 0},
        {"across the border, mostly right", {1200, 100, 400, 200}, 1},
        {"below the lower left one, in the right one's extra rows", {100, 1050, 50, 20}, 0},
        {"far right of everything", {5000, 300, 100, 100}, 1},
        {"above the left one", {200, -400, 100, 100}, 0},
        {"a single pixel on the right one's edge", {1280, 0, 1, 1}, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(nearestMonitor(kMonitors, c.area), c.expected) << c.name;
    // With no monitors the result is -1, so it must be checked before it is used as an index.
    EXPECT_EQ(nearestMonitor({}, QRect(0, 0, 1, 1)), -1);
}

TEST(MonitorGeometry, FittingMovesTheLeastAndShrinksOnlyWhatIsTooLarge)
{
    const QRect monitor(1280, 0, 1920, 1080);
    struct Case
    {
        const char *name;
        QRect frame;
        QRect expected;
    };
    // Position and size are handled per direction. A right edge at 3400 moves back to 3200, giving
    // x = 2800, while y stays 500; a height of 2000 shrinks to 1080 and the width stays 400.
    const Case cases[] = {
        {"already on it: unchanged", {1400, 100, 400, 300}, {1400, 100, 400, 300}},
        {"title bar above the top edge", {1400, -20, 400, 300}, {1400, 0, 400, 300}},
        {"past the right edge", {3000, 500, 400, 300}, {2800, 500, 400, 300}},
        {"on a monitor that is gone, far left", {-3000, 500, 400, 300}, {1280, 500, 400, 300}},
        {"taller than the monitor", {1500, 100, 400, 2000}, {1500, 0, 400, 1080}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fitOnMonitor(c.frame, monitor), c.expected) << c.name;
}

TEST(MonitorGeometry, ConvertsOnTheMonitorAPointLiesOn)
{
    const MonitorGeometry monitors({kLeft, kRight});
    struct Case
    {
        const char *name;
        QPoint device;
        QPoint logical;
    };
    const Case cases[] = {
        {"primary's corner", {0, 0}, {0, 0}},
        {"inside the primary", {600, 400}, {300, 200}},
        {"second monitor's corner keeps its place", {1280, 0}, {1280, 0}},
        {"inside the second monitor, from its own corner", {1520, 200}, {1400, 100}},
        {"the second monitor's last logical pixel", {3198, 1078}, {2239, 539}},
    };
    // Each pair is checked both ways, so the device points need even offsets from their monitor's
    // corner: (1520 - 1280) / 2 + 1280 = 1400, and back.
    for (const Case &c : cases) {
        EXPECT_EQ(monitors.toLogical(c.device), c.logical) << c.name;
        EXPECT_EQ(monitors.toDevice(c.logical), c.device) << c.name;
    }
    // The offsets 239 and 199 halve to 119.5 and 99.5, and both round up.
    EXPECT_EQ(monitors.toLogical(QPoint(1519, 199)), QPoint(1400, 100))
        << "a device pixel between two logical ones rounds as the toolkit does";
    EXPECT_EQ(monitors.toDevice(QRect(1400, 100, 300, 200)), QRect(1520, 200, 600, 400));
    EXPECT_EQ(monitors.toLogical(QRect(1520, 200, 600, 400)), QRect(1400, 100, 300, 200));
    EXPECT_EQ(monitors.virtualDesktop(), QRect(0, 0, 3200, 1080));
}

TEST(MonitorGeometry, ConvertsARectangleOnTheMonitorItIsAssignedTo)
{
    // A monitor of factor 1 beside one of factor 2: the toolkit converts a window's geometry on
    // the monitor it assigns the window to, wherever most of it shows.
    const MonitorArea a{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}, {0, 0, 1920, 1056}, 1, true};
    const MonitorArea b{{1920, 0, 2560, 1440}, {1920, 0, 1280, 720}, {1920, 0, 1280, 708}, 2};
    struct Case
    {
        const char *name;
        const MonitorArea &on;
        QRect logical;
        QRect device;
    };
    // The monitor is passed in, not looked up. The unscaled case has 120 columns on its own
    // monitor and 317 in the other's logical area, so choosing by overlap would wrongly double it.
    // Offsets may be negative: 1900 is 20 left of the corner, which gives 1920 - 40 = 1880.
    const Case cases[] = {
        {"wholly on the scaled one", b, {2061, 110, 220, 231}, {2202, 220, 440, 462}},
        {"on the scaled one, reaching past its logical edge",
         b,
         {3000, 600, 400, 300},
         {4080, 1200, 800, 600}},
        {"on the unscaled one, reaching into the other's logical area",
         a,
         {1800, 100, 437, 461},
         {1800, 100, 437, 461}},
        {"left of the scaled one's corner", b, {1900, 10, 100, 50}, {1880, 20, 200, 100}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(MonitorGeometry::toDevice(c.logical, c.on), c.device) << c.name;
        EXPECT_EQ(MonitorGeometry::toLogical(c.device, c.on), c.logical) << c.name;
    }
    // Position and size round separately here: 875 / 2 = 437.5 becomes 438. Converting the right
    // edge instead would give 2499 - 2062 = 437.
    EXPECT_EQ(MonitorGeometry::toLogical(QRect(2203, 221, 875, 923), b), QRect(2062, 111, 438, 462))
        << "odd device pixels round as the toolkit rounds";
}

TEST(MonitorGeometry, LogicalPositionsSurviveTheRoundTripAtAFractionalScale)
{
    const MonitorArea scaled{{0, 0, 1024, 768}, {0, 0, 683, 512}, {0, 0, 683, 512}, 1.5, true};
    const MonitorGeometry monitors({scaled});
    // Stays below 512, the logical height, so that each point lies on the monitor. Only this
    // direction is lossless: device 166 becomes logical 111, which goes back to 167.
    for (int v = 0; v < 512; ++v)
        ASSERT_EQ(monitors.toLogical(monitors.toDevice(QPoint(v, v))), QPoint(v, v)) << v;
    EXPECT_EQ(monitors.toDevice(QPoint(111, 111)), QPoint(167, 167)) << "166.5 rounds up";
}

TEST(MonitorGeometry, WithoutScalingBothSystemsAgree)
{
    const MonitorArea left{{0, 0, 1280, 1024}, {0, 0, 1280, 1024}, {0, 0, 1280, 1000}, 1, true};
    const MonitorArea right{{1280, 0, 1920, 1080}, {1280, 0, 1920, 1080}, {1280, 0, 1920, 1080}};
    const MonitorGeometry monitors({left, right});
    // The last point lies on neither monitor and must still come back unchanged.
    for (QPoint p : {QPoint(0, 0), QPoint(1279, 1023), QPoint(2000, 700), QPoint(-50, 2000)}) {
        EXPECT_EQ(monitors.toLogical(p), p);
        EXPECT_EQ(monitors.toDevice(p), p);
    }
}

} // namespace
} // namespace lupora
