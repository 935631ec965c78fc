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

} // namespace
} // namespace lupora
