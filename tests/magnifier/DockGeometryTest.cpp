// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "magnifier/DockGeometry.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

// Docking stretches a window along the chosen edge of the work area, flush with that edge, and
// keeps the window's own size in the other direction. Its old position counts only when no edge is
// given. The bottom case therefore starts at 736 - 461 = 275 and the right case at 1024 - 437 =
// 587.
TEST(DockGeometry, SpansTheWorkAreaAlongTheEdgeAndKeepsTheOtherSide)
{
    // A 1024 x 768 screen with a 32-pixel panel at the bottom.
    const QRect workArea(0, 0, 1024, 736);
    const QRect window(300, 200, 437, 461);
    const struct
    {
        const char *name;
        DockEdge edge;
        QRect expected;
    } cases[] = {
        {"top: full width, same height", DockEdge::Top, {0, 0, 1024, 461}},
        {"bottom: above the panel", DockEdge::Bottom, {0, 275, 1024, 461}},
        {"left: work-area height, same width", DockEdge::Left, {0, 0, 437, 736}},
        {"right: against the right edge", DockEdge::Right, {587, 0, 437, 736}},
        {"none: where it is", DockEdge::None, window},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dockedGeometry(c.edge, workArea, window), c.expected);
    }
}

TEST(DockGeometry, FollowsAWorkAreaThatDoesNotStartAtTheOrigin)
{
    const QRect workArea(1280, 24, 1920, 1056); // second monitor, panel on top
    // Of the window only the height of 300 survives; the origin is the work area's own.
    EXPECT_EQ(dockedGeometry(DockEdge::Top, workArea, {1500, 500, 400, 300}),
              QRect(1280, 24, 1920, 300));
}

TEST(DockGeometry, PutsTheFrameOfAClientAreaOnTheEdgeToTheDevicePixel)
{
    // Device pixels of a 2560 x 1440 monitor right of another, a 24-pixel panel at its bottom,
    // and a frame of 1 pixel at the sides, a 20-pixel title bar and a 5-pixel bottom edge: odd
    // numbers that a scale of 2 cannot reach in the toolkit's coordinates.
    const QRect workArea(1920, 0, 2560, 1416);
    const QMargins frame(1, 20, 1, 5);
    const QRect client(2201, 301, 875, 923);
    const struct
    {
        const char *name;
        DockEdge edge;
        QRect expected;
    } cases[] = {
        {"top: the title bar against the top edge", DockEdge::Top, {1921, 20, 2558, 923}},
        {"bottom: the frame's last row above the panel", DockEdge::Bottom, {1921, 488, 2558, 923}},
        {"left: the border in the first column", DockEdge::Left, {1921, 20, 875, 1391}},
        {"right: the border in the last column", DockEdge::Right, {3604, 20, 875, 1391}},
        {"none: where it is", DockEdge::None, client},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dockedClientGeometry(c.edge, workArea, client, frame), c.expected);
    }
}

} // namespace
} // namespace lupora
