// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DamageFilter.h"

#include <QList>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Feeds drawn rectangles to a DamageFilter and checks which of them count as changes of the
// watched part of the screen. A test calls watch with a captured area and the program's own
// window, then add for each drawing, and reads the outcome from hasChanges and changes. The table
// covers one setting at a time; the later tests go through moves of the watched part and the limit
// on held changes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QRect &r, std::ostream *out)
{
    *out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
QT_END_NAMESPACE

namespace lupora {
namespace {

// A span has no equality operator, so it is copied into a QList. That comparison is by order too:
// expected lists must follow the filter's order.
QList<QRect> listOf(std::span<const QRect> rects)
{
    return QList<QRect>(rects.begin(), rects.end());
}

// A small area in the middle of a 1920x1080 screen, as a live view at high zoom captures.
const QRect Centre(900, 500, 120, 80);
const QRect NoWindow;

struct DamageCase
{
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    std::string name;
    QRect captured;
    QRect ownWindow;
    QList<QRect> damage;
    bool tick;
    QList<QRect> changed;
};

class DamageFilterCases : public ::testing::TestWithParam<DamageCase>
{
};

TEST_P(DamageFilterCases, TicksOnlyForDrawingInTheWatchedPart)
{
    const DamageCase &c = GetParam();
    DamageFilter filter;
    filter.watch(c.captured, c.ownWindow);
    // Joined with |=, which calls add even when touched is already true; a short-circuiting ||
    // would keep later rectangles from the filter.
    bool touched = false;
    for (const QRect &damage : c.damage)
        touched |= filter.add(damage);
    EXPECT_EQ(touched, c.tick);
    EXPECT_EQ(filter.hasChanges(), c.tick);
    EXPECT_EQ(listOf(filter.changes()), c.changed);
}

// Centre covers columns 900 to 1019 and rows 500 to 579, so a rectangle starting at column 1020 or
// ending at row 499 misses it. The partly overlapping one ends at column 909 and row 509, leaving
// 10 by 10 pixels. Across the own window's edge, columns 850 to 949 lose those up to 899, leaving
// 50.
INSTANTIATE_TEST_SUITE_P(
    Table, DamageFilterCases,
    ::testing::Values(
        DamageCase{"inside_the_captured_area",
                   Centre,
                   NoWindow,
                   {QRect(950, 520, 10, 10)},
                   true,
                   {QRect(950, 520, 10, 10)}},
        DamageCase{
            "outside_the_captured_area", Centre, NoWindow, {QRect(100, 100, 300, 200)}, false, {}},
        DamageCase{"two_opposite_corners_around_a_small_central_area",
                   Centre,
                   NoWindow,
                   {QRect(0, 0, 40, 40), QRect(1880, 1040, 40, 40)},
                   false,
                   {}},
        DamageCase{"touching_the_edge_from_outside_is_not_inside",
                   Centre,
                   NoWindow,
                   {QRect(1020, 500, 30, 80), QRect(900, 460, 120, 40)},
                   false,
                   {}},
        DamageCase{"partly_overlapping_counts_only_the_part_inside",
                   Centre,
                   NoWindow,
                   {QRect(800, 450, 110, 60)},
                   true,
                   {QRect(900, 500, 10, 10)}},
        DamageCase{"two_spots_inside_stay_two_rectangles",
                   Centre,
                   NoWindow,
                   {QRect(900, 500, 4, 4), QRect(1016, 576, 4, 4)},
                   true,
                   {QRect(900, 500, 4, 4), QRect(1016, 576, 4, 4)}},
        // At low zoom the capture holds the program's own window, which repaints every frame.
        DamageCase{"our_own_window_repainting_inside_the_capture",
                   QRect(0, 0, 1920, 1080),
                   QRect(100, 100, 800, 624),
                   {QRect(100, 124, 800, 600), QRect(120, 700, 40, 20)},
                   false,
                   {}},
        DamageCase{"drawing_beside_our_own_window",
                   QRect(0, 0, 1920, 1080),
                   QRect(100, 100, 800, 624),
                   {QRect(1200, 300, 50, 20)},
                   true,
                   {QRect(1200, 300, 50, 20)}},
        DamageCase{"drawing_across_our_own_windows_edge_counts_beyond_it",
                   QRect(0, 0, 1920, 1080),
                   QRect(100, 100, 800, 624),
                   {QRect(850, 200, 100, 10)},
                   true,
                   {QRect(900, 200, 50, 10)}},
        DamageCase{"our_own_window_covering_the_whole_capture",
                   Centre,
                   QRect(800, 400, 400, 300),
                   {QRect(950, 520, 10, 10)},
                   false,
                   {}}),
    [](const auto &info) { return info.param.name; });

TEST(DamageFilter, WatchedPartIsTheCaptureLessOurWindowInDisjointBands)
{
    DamageFilter filter;
    filter.watch(QRect(0, 0, 100, 100), QRect(20, 30, 50, 40));
    // The bands hold 3000, 3000, 800 and 1200 pixels: 8000 in all, the 10000 captured less the
    // window's 2000.
    EXPECT_EQ(listOf(filter.watched()),
              (QList<QRect>{QRect(0, 0, 100, 30), QRect(0, 70, 100, 30), QRect(0, 30, 20, 40),
                            QRect(70, 30, 30, 40)}));
    // The window takes columns up to 39 in every captured row, so only the band to its right is
    // left and empty bands are not listed.
    filter.watch(QRect(0, 0, 100, 100), QRect(-10, -10, 50, 200)); // over the left edge
    EXPECT_EQ(listOf(filter.watched()), QList<QRect>{QRect(40, 0, 60, 100)});
    filter.watch(QRect(0, 0, 100, 100), QRect(300, 300, 10, 10)); // elsewhere
    EXPECT_EQ(listOf(filter.watched()), QList<QRect>{QRect(0, 0, 100, 100)});
}

// When the watched part moves (the pointer moved, or our window did), what was drawn there
// before without being watched is a change of the new part.
TEST(DamageFilter, ANewPartTakesInWhatWasDrawnThereBefore)
{
    DamageFilter filter;
    EXPECT_TRUE(filter.watch(Centre, NoWindow)) << "first area";
    EXPECT_FALSE(filter.watch(Centre, NoWindow)) << "same area";
    EXPECT_FALSE(filter.watch(Centre, QRect(0, 0, 300, 200))) << "our window moved, still outside";
    // Outside the watched part, so add answers false, yet the filter must remember it for the move
    // that follows.
    EXPECT_FALSE(filter.add(QRect(100, 100, 10, 10)));

    EXPECT_TRUE(filter.watch(QRect(50, 50, 100, 100), NoWindow)) << "moved over the drawing";
    EXPECT_EQ(listOf(filter.changes()), QList<QRect>{QRect(100, 100, 10, 10)});
    filter.clearChanges();
    // This area ends at column and row 99, just short of the drawing at (100, 100).
    EXPECT_TRUE(filter.watch(QRect(0, 0, 100, 100), NoWindow));
    EXPECT_FALSE(filter.hasChanges()) << "the drawing lies beside the new area";

    filter.forgetAll();
    EXPECT_TRUE(filter.watch(QRect(50, 50, 100, 100), NoWindow));
    EXPECT_FALSE(filter.hasChanges()) << "forgotten";

    const QRect own(60, 60, 40, 30);
    filter.watch(QRect(50, 50, 100, 100), own);
    // Hidden by our window for now, but kept until that window leaves.
    EXPECT_FALSE(filter.add(QRect(65, 65, 10, 10))) << "our own repaint";
    EXPECT_TRUE(filter.watch(QRect(50, 50, 100, 100), NoWindow)) << "our window left";
    EXPECT_EQ(listOf(filter.changes()), QList<QRect>{QRect(65, 65, 10, 10)});
}

TEST(DamageFilter, ManyChangesMergeIntoTheLastWithoutLosingAny)
{
    DamageFilter filter;
    filter.watch(QRect(0, 0, 1000, 10), NoWindow);
    for (int i = 0; i < DamageFilter::MaxChanges + 4; ++i)
        filter.add(QRect(i * 10, 0, 2, 2));
    const QList<QRect> changed = listOf(filter.changes());
    ASSERT_EQ(changed.size(), DamageFilter::MaxChanges);
    // The last rectangle starts at spot MaxChanges - 1 and takes in the four after it: 4 * 10 to
    // the final spot's start, plus its width of 2, gives 42.
    EXPECT_EQ(changed.back(), QRect((DamageFilter::MaxChanges - 1) * 10, 0, 42, 2));
    filter.clearChanges();
    EXPECT_FALSE(filter.hasChanges());
}

} // namespace
} // namespace lupora
