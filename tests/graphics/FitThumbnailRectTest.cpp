// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/FitThumbnailRect.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

struct FitCase
{
    const char *name;
    QSize picture;
    int maxWidth;
    int maxHeight;
    // Relative to the cell, whose top left corner is 0, 0.
    QRect expected;
};

class FitThumbnail : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(FitThumbnail, isAsLargeAsFitsAndCentred)
{
    const FitCase &c = GetParam();
    EXPECT_EQ(FitThumbnailRect(c.picture, c.maxWidth, c.maxHeight), c.expected);
}

// The tighter side sets the scale, and the other side and the margins are truncated. 200 x 100 at
// width 109 is 54.5 high, cut to 54, with its top at (62 - 54) / 2 = 4. 90 x 100 would be 55 wide
// at full height, too much for 40, so the width decides: 44 high, top 9. An empty picture has no
// proportions to keep.
INSTANTIATE_TEST_SUITE_P(
    Boxes, FitThumbnail,
    ::testing::Values(
        // A list 109 pixels wide, rows 64 high: the cell is 109 x 62.
        FitCase{"wide_picture_fills_the_width", {200, 100}, 109, 62, QRect(0, 4, 109, 54)},
        FitCase{"square_picture_is_centred", {50, 50}, 109, 62, QRect(23, 0, 62, 62)},
        FitCase{"tall_picture_fills_the_height", {100, 400}, 109, 62, QRect(47, 0, 15, 62)},
        FitCase{"very_wide_picture_keeps_the_width", {1000, 10}, 109, 62, QRect(0, 30, 109, 1)},
        FitCase{"tall_picture_in_a_narrow_cell", {90, 100}, 40, 62, QRect(0, 9, 40, 44)},
        FitCase{"empty_picture_gets_the_whole_cell", {0, 0}, 109, 62, QRect(0, 0, 109, 62)}),
    [](const ::testing::TestParamInfo<FitCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace lupora
