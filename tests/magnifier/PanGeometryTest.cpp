// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "magnifier/PanGeometry.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

// Dragging moves the scroll position by the distance from the mouse back to the pressed point: 100
// + 300 - 250 = 150. A result below 0 is passed on, while one that reaches the content length
// yields no position, so the move is ignored. The cases sit on both sides of that limit, at 1999
// and 2000.
struct PanCase
{
    const char *name;
    int position;
    int pressedAt;
    int mouseAt;
    int contentLength;
    std::optional<int> expected;
};

class PanGeometry : public ::testing::TestWithParam<PanCase>
{
};

TEST_P(PanGeometry, keepsThePressedPointUnderTheMouseOrIgnoresTheMove)
{
    const PanCase &c = GetParam();
    EXPECT_EQ(pannedScrollPosition(c.position, c.pressedAt, c.mouseAt, c.contentLength),
              c.expected);
}

// In the last case the sum is about 6.4 billion, beyond a 32-bit int; wrapped around, it could
// pass for a valid position. The case names become test names, where GoogleTest accepts only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Drags, PanGeometry,
    ::testing::Values(PanCase{"dragging_left_scrolls_right", 100, 300, 250, 2000, 150},
                      PanCase{"dragging_right_scrolls_left", 100, 300, 350, 2000, 50},
                      // The scroll bar clamps a position below 0 to its start.
                      PanCase{"past_the_start_is_left_to_the_bar", 10, 300, 400, 2000, -90},
                      PanCase{"just_below_the_full_length_is_applied", 1500, 500, 1, 2000, 1999},
                      PanCase{"reaching_the_full_length_is_ignored", 1500, 500, 0, 2000,
                              std::nullopt},
                      PanCase{"past_the_full_length_is_ignored", 1900, 600, 0, 2000, std::nullopt},
                      PanCase{"no_overflow_on_extreme_values", 2147483000, 2147483000, -2147483000,
                              2147483647, std::nullopt}),
    [](const ::testing::TestParamInfo<PanCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace lupora
