// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/StatusPanelWidths.h"

#include <gtest/gtest.h>

#include <ostream>

namespace lupora {

// Checks how statusPanelWidths shares a bar among three parts, one table row per test. A row gives
// the bar's width and the needs; the test body compares the whole result, then its sum. PrintTo
// stands in the namespace of the type it prints, where googletest looks it up, so a failing row
// shows three numbers instead of raw bytes.
void PrintTo(const StatusPanelWidths &widths, std::ostream *out)
{
    *out << '{' << widths.first << ", " << widths.notice << ", " << widths.pixel << '}';
}

namespace {

struct WidthsCase
{
    // Becomes the test's name suffix, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char *name;
    int barWidth;
    StatusPanelNeeds needs;
    StatusPanelWidths expected;
};

class StatusPanelShares : public ::testing::TestWithParam<WidthsCase>
{
};

TEST_P(StatusPanelShares, PixelWholeThenTheOthersAsTheyFit)
{
    const WidthsCase &c = GetParam();
    const StatusPanelWidths widths = statusPanelWidths(c.barWidth, c.needs);
    EXPECT_EQ(widths, c.expected);
    // The parts and the two lines fill the bar exactly: 155 + 150 + 130 + 2 = 437. With no bar the
    // parts are 0 and only the 2 remains, hence the lower bound.
    EXPECT_EQ(widths.first + widths.notice + widths.pixel + 2, std::max(c.barWidth, 2));
}

// A bar of 437 leaves 435 beside its two lines.
INSTANTIATE_TEST_SUITE_P(
    Table, StatusPanelShares,
    ::testing::Values(
        WidthsCase{"room_for_all_first_has_its_design", 437, {200, 120, 0, 130}, {200, 105, 130}},
        WidthsCase{"notice_fits_beside_the_design", 437, {200, 120, 100, 130}, {200, 105, 130}},
        WidthsCase{"first_gives_up_its_spare_room_to_the_notice",
                   437,
                   {200, 120, 150, 130},
                   {155, 150, 130}},
        WidthsCase{
            "first_wider_than_designed_keeps_its_text", 600, {200, 280, 120, 130}, {280, 188, 130}},
        WidthsCase{
            "long_first_shortened_for_a_short_notice", 437, {200, 290, 125, 130}, {180, 125, 130}},
        WidthsCase{"long_notice_shortened_beside_a_short_first",
                   437,
                   {200, 120, 900, 130},
                   {120, 185, 130}},
        WidthsCase{"both_long_share_half_each", 437, {200, 400, 900, 131}, {152, 152, 131}},
        WidthsCase{
            "no_notice_first_takes_what_its_text_needs", 437, {200, 500, 0, 130}, {305, 0, 130}},
        WidthsCase{"pixel_whole_in_a_narrow_bar", 140, {200, 120, 120, 130}, {4, 4, 130}},
        WidthsCase{"bar_narrower_than_the_pixel_text", 100, {200, 120, 0, 130}, {0, 0, 98}},
        WidthsCase{"no_bar_at_all", 0, {200, 120, 120, 130}, {0, 0, 0}}),
    [](const ::testing::TestParamInfo<WidthsCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace lupora
