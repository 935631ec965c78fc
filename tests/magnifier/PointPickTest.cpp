// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "magnifier/PointPick.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

// A monitor right of another: its picture drawn at its own size, or at half (a window scaled 2).
const QRect kScreen{1920, 0, 1280, 1024};

// A position in the drawn picture and the screen pixel it must map to.
struct ClickCase
{
    const char *name;
    // Size at which the picture is drawn, in the same units as the position; its ratio to the
    // screen's size scales the offset.
    QSizeF shown;
    QPointF position;
    QPoint expected;
};

class PixelAt : public ::testing::TestWithParam<ClickCase>
{
};

TEST_P(PixelAt, isTheScreenPixelUnderThePosition)
{
    const ClickCase &c = GetParam();
    // The start point has no part in the result, as pixelAt works from its arguments and the
    // screen.
    const PointPick pick(kScreen, kScreen.topLeft());
    EXPECT_EQ(pick.pixelAt(c.position, c.shown), c.expected);
}

// At half size, 100.5 * 1280 / 640 = 201, and adding the monitor's left edge gives 2121. Fractions
// are dropped, so 10.9 is still pixel 10. The far edge would be 3200, 1024, one past the last
// pixel, and is pulled back to 3199, 1023.
INSTANTIATE_TEST_SUITE_P(
    PointPick, PixelAt,
    ::testing::Values(
        ClickCase{"top_left_corner_at_full_size", {1280, 1024}, {0, 0}, {1920, 0}},
        ClickCase{"inside_a_pixel_at_full_size", {1280, 1024}, {10.9, 20.2}, {1930, 20}},
        ClickCase{"half_size_doubles_the_offset", {640, 512}, {100, 50}, {2120, 100}},
        ClickCase{
            "half_size_between_pixels_takes_the_second", {640, 512}, {100.5, 50.5}, {2121, 101}},
        ClickCase{"the_far_edge_stays_on_the_screen", {1280, 1024}, {1280, 1024}, {3199, 1023}},
        ClickCase{"before_the_picture_stays_on_the_screen", {1280, 1024}, {-5, -5}, {1920, 0}}),
    [](const auto &info) { return std::string(info.param.name); });

// One key press from a given start: the outcome it reports and the point it leaves behind.
struct KeyCase
{
    const char *name;
    QPoint start;
    int key;
    Qt::KeyboardModifiers modifiers;
    PointPick::Outcome outcome;
    // Checked for every outcome: taking, cancelling and ignoring must leave the point where it
    // was.
    QPoint expected;
};

class PickKey : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(PickKey, movesTakesOrCancels)
{
    const KeyCase &c = GetParam();
    PointPick pick(kScreen, c.start);
    EXPECT_EQ(pick.key(c.key, c.modifiers), c.outcome);
    EXPECT_EQ(pick.point(), c.expected);
}

using Outcome = PointPick::Outcome;
// Shift makes the step ten pixels, and the result is held on the monitor: 1925 - 10 = 1915 becomes
// 1920. An arrow key pressed at the edge still reports Moved although the point stays put, so
// Moved is no proof of a new position.
INSTANTIATE_TEST_SUITE_P(
    PointPick, PickKey,
    ::testing::Values(
        KeyCase{"right_one_pixel", {2000, 500}, Qt::Key_Right, {}, Outcome::Moved, {2001, 500}},
        KeyCase{"up_one_pixel", {2000, 500}, Qt::Key_Up, {}, Outcome::Moved, {2000, 499}},
        KeyCase{"shift_left_ten",
                {2000, 500},
                Qt::Key_Left,
                Qt::ShiftModifier,
                Outcome::Moved,
                {1990, 500}},
        KeyCase{"down_stops_at_the_bottom",
                {2000, 1023},
                Qt::Key_Down,
                {},
                Outcome::Moved,
                {2000, 1023}},
        KeyCase{"left_stops_at_the_monitor_edge",
                {1925, 0},
                Qt::Key_Left,
                Qt::ShiftModifier,
                Outcome::Moved,
                {1920, 0}},
        KeyCase{"enter_takes", {2000, 500}, Qt::Key_Return, {}, Outcome::Taken, {2000, 500}},
        KeyCase{"keypad_enter_takes",
                {2000, 500},
                Qt::Key_Enter,
                Qt::KeypadModifier,
                Outcome::Taken,
                {2000, 500}},
        KeyCase{"escape_cancels", {2000, 500}, Qt::Key_Escape, {}, Outcome::Cancelled, {2000, 500}},
        KeyCase{"other_keys_pass", {2000, 500}, Qt::Key_A, {}, Outcome::Ignored, {2000, 500}}),
    [](const auto &info) { return std::string(info.param.name); });

// Each coordinate is limited on its own, which gives the nearest pixel of this monitor even for a
// start on its left neighbour.
TEST(PointPick, startsOnTheScreenWhereverTheStartLies)
{
    EXPECT_EQ(PointPick(kScreen, {0, 0}).point(), QPoint(1920, 0));
    EXPECT_EQ(PointPick(kScreen, {5000, 5000}).point(), QPoint(3199, 1023));
}

// shownPixel is the way back from pixelAt: pixel 2121 lies 201 from the monitor's left edge, which
// is 100.5 in a picture drawn at half size, where one pixel is 0.5 wide. The point is kept in
// screen pixels, so the same pick can be shown at another size.
TEST(PointPick, followsThePointerAndShowsThePixelsSquare)
{
    PointPick pick(kScreen, kScreen.topLeft());
    pick.pointAt({100.5, 50.5}, {640, 512});
    EXPECT_EQ(pick.point(), QPoint(2121, 101));
    EXPECT_EQ(pick.shownPixel({640, 512}), QRectF(100.5, 50.5, 0.5, 0.5));
    EXPECT_EQ(pick.shownPixel({1280, 1024}), QRectF(201, 101, 1, 1));
}

} // namespace
} // namespace lupora
