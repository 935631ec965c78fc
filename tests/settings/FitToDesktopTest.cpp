// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/FitToDesktop.h"

#include "FakePlacementTarget.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace lupora {

// Checks that fitToDesktop() gives a window a usable size and keeps part of it within reach on the
// desktop. The table runs one call per case against a desktop at the origin; two single tests
// cover the QRect overload and a desktop that starts elsewhere.
void PrintTo(const QRect &rect, std::ostream *out)
{
    *out << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << "x" << rect.height()
         << ")";
}

namespace {

const QRect kDesktop(0, 0, 1920, 1080);
const QSize kMinimum(200, 150);

struct FitCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char *name;
    WindowPlacement wanted; // only the normal rectangle is used
    QRect expected;
};

class FitToDesktopTable : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(FitToDesktopTable, KeepsTheWindowUsable)
{
    EXPECT_EQ(fitToDesktop(GetParam().wanted, kDesktop, kMinimum), GetParam().expected);
}

// With these as edges the width is 2^32 - 1, which does not fit in an int.
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Right and bottom are exclusive: 293 to 730 is 437 wide. The size is settled before the position,
// as the last case shows: the width is first cut to 1920, then x becomes kMinimumVisiblePixels -
// 1920, which leaves that many columns on the desktop.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, FitToDesktopTable,
    ::testing::Values(
        FitCase{"inside_unchanged", normalRect(293, 153, 730, 614), QRect(293, 153, 437, 461)},
        FitCase{"partly_off_the_right_kept", normalRect(1800, 100, 2300, 500),
                QRect(1800, 100, 500, 400)},
        FitCase{"far_off_the_right_pulled_back", normalRect(5000, 100, 5500, 500),
                QRect(1920 - kMinimumVisiblePixels, 100, 500, 400)},
        FitCase{"far_off_the_left_pulled_back", normalRect(-5000, 100, -4500, 500),
                QRect(kMinimumVisiblePixels - 500, 100, 500, 400)},
        FitCase{"above_the_top_moved_down", normalRect(100, -300, 600, 100),
                QRect(100, 0, 500, 400)},
        FitCase{"below_the_bottom_pulled_up", normalRect(100, 3000, 600, 3400),
                QRect(100, 1080 - kMinimumVisiblePixels, 500, 400)},
        FitCase{"giant_shrunk_to_the_desktop", normalRect(0, 0, 100000, 100000),
                QRect(0, 0, 1920, 1080)},
        FitCase{"tiny_grown_to_the_minimum", normalRect(10, 10, 12, 12), QRect(10, 10, 200, 150)},
        FitCase{"inverted_edges_get_the_minimum", normalRect(500, 500, 100, 100),
                QRect(500, 500, 200, 150)},
        FitCase{"extreme_coordinates_do_not_overflow", normalRect(kMin, kMin, kMax, kMax),
                QRect(kMinimumVisiblePixels - 1920, 0, 1920, 1080)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FitToDesktop, QRectOverloadUsesTheSameRule)
{
    // The same window as far_off_the_right_pulled_back, given by size instead of edges: 5000 + 500
    // = 5500.
    EXPECT_EQ(fitToDesktop(QRect(5000, 100, 500, 400), kDesktop, kMinimum),
              QRect(1920 - kMinimumVisiblePixels, 100, 500, 400));
}

TEST(FitToDesktop, DesktopNotAtTheOrigin)
{
    // The window ends at 400, left of a screen that starts at 1920, so it moves right until
    // kMinimumVisiblePixels of it are on that screen.
    const QRect rightScreen(1920, 0, 1280, 1024);
    EXPECT_EQ(fitToDesktop(normalRect(0, 0, 400, 300), rightScreen, kMinimum),
              QRect(1920 + kMinimumVisiblePixels - 400, 0, 400, 300));
}

} // namespace
} // namespace lupora
