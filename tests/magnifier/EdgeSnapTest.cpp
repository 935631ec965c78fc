// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "magnifier/EdgeSnap.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

TEST(EdgeSnap, AnEdgeWithinTheDistanceLandsOnTheWorkAreaEdge)
{
    // A 1024 x 768 screen with a 32-pixel panel at the bottom; a 437 x 461 window.
    const QRect workArea(0, 0, 1024, 736);
    const QSize size(437, 461);
    const struct
    {
        const char *name;
        QPoint at;
        QPoint expected;
    } cases[] = {
        {"far from every edge: stays", {300, 200}, {300, 200}},
        {"left edge 10 inside: snaps", {10, 200}, {0, 200}},
        {"left edge 11 inside: stays", {11, 200}, {11, 200}},
        {"left edge 7 outside: snaps", {-7, 200}, {0, 200}},
        {"top edge 4 inside: snaps", {300, 4}, {300, 0}},
        {"right edge 6 inside: snaps", {581, 200}, {587, 200}},
        {"right edge 10 outside: snaps", {597, 200}, {587, 200}},
        {"right edge 11 outside: stays", {598, 200}, {598, 200}},
        {"bottom edge 3 above the panel: snaps", {300, 272}, {300, 275}},
        {"into a corner: both directions snap", {582, 9}, {587, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(snappedToEdges({c.at, size}, workArea), c.expected);
    }
}

TEST(EdgeSnap, LeftAndTopWinWhenTheWindowNearlyFillsTheWorkArea)
{
    const QRect workArea(0, 0, 1024, 736);
    // Both edges of each direction are within reach; the title bar side is kept.
    EXPECT_EQ(snappedToEdges({3, 2, 1020, 730}, workArea), QPoint(0, 0));
}

TEST(EdgeSnap, FollowsAWorkAreaThatDoesNotStartAtTheOrigin)
{
    const QRect workArea(1280, 24, 1920, 1056); // second monitor, panel on top
    EXPECT_EQ(snappedToEdges({1285, 30, 400, 300}, workArea), QPoint(1280, 24));
    EXPECT_EQ(snappedToEdges({2795, 775, 400, 300}, workArea), QPoint(2800, 780));
}

} // namespace
} // namespace lupora
