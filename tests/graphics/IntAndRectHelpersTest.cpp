// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/IntHelpers.h"
#include "graphics/Rect.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

// Checks the integer helpers that clamp and compare values, and the edge-based rectangle's size
// and conversion to Qt's own rectangle, with fixed inputs and no shared state.
struct ClampCase
{
    const char *name;
    int value, lo, hi, expected;
};

TEST(ClampInt, TableOfBounds)
{
    // With crossed bounds the high one wins, as if the value were raised first and lowered after:
    // 1 goes up to 10, then down to 3.
    const ClampCase cases[] = {
        {"inside stays", 50, 5, 3200, 50},
        {"below rises to low bound", 1, 5, 3200, 5},
        {"above falls to high bound", 4000, 5, 3200, 3200},
        {"low bound above high bound yields high bound from below", 1, 10, 3, 3},
        {"low bound above high bound yields high bound from between", 5, 10, 3, 3},
        {"low bound above high bound yields high bound from above", 20, 10, 3, 3},
    };
    for (const ClampCase &c : cases) {
        int v = c.value;
        ClampInt(v, c.lo, c.hi);
        EXPECT_EQ(v, c.expected) << c.name;
    }
}

TEST(MaxOfMinOf, EqualArgumentsGiveThatValue)
{
    EXPECT_EQ(MaxOf(7, 7), 7);
    EXPECT_EQ(MinOf(-3, -3), -3);
    EXPECT_EQ(MaxOf(-1, 2), 2);
    EXPECT_EQ(MinOf(-1, 2), -1);
}

TEST(Rect, RightAndBottomAreExclusive)
{
    const Rect r = MakeRect(-10, 5, 30, 25);
    EXPECT_EQ(RectWidth(r), 40);
    EXPECT_EQ(RectHeight(r), 20);
    // Qt's right() is the last column inside, -10 + 40 - 1 = 29, one less than the exclusive edge
    // 30.
    EXPECT_EQ(toQRect(r), QRect(-10, 5, 40, 20));
    EXPECT_EQ(toQRect(r).right(), 29);
}

} // namespace
} // namespace lupora
