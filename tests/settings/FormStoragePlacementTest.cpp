// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/FakePlacementTarget.h"
#include "settings/FormStorageTestFixture.h"
#include "settings/PlacementKeys.h"

#include <array>

namespace lupora {
namespace {

// Tests how a FormStorage puts a window back where it was and which placement keys it writes. Most
// tests restore a few lines onto a FakePlacementTarget and look at `applied`, which stays empty
// while no placement is handed over. The fake's screen size and dots per inch decide which stored
// lines fit. edgesOf() reduces a placement to its normal rectangle, so the other fields stay out
// of a comparison.
std::array<int, 4> edgesOf(const WindowPlacement &p)
{
    return {p.left, p.top, p.right, p.bottom};
}

class PlacementTest : public FormStorageTest
{
protected:
    // Every test starts with the window attached but nothing restored, so an active storage does
    // not save yet.
    PlacementTest() { storage.setPlacementTarget(&window); }

    FakePlacementTarget window; // 400 x 300 at 0,0 on 1024 x 768, 96 dpi
};

struct NormPosCase
{
    const char *name;
    QByteArray lines;
    WindowPlacement expected; // normal rectangle only
};

class NormPosRead : public PlacementTest, public ::testing::WithParamInterface<NormPosCase>
{
};

TEST_P(NormPosRead, PutsTheWindowWhereItWas)
{
    restoreFrom("[TForm1]\n" + GetParam().lines);
    ASSERT_TRUE(window.applied.has_value());
    EXPECT_EQ(edgesOf(*window.applied), edgesOf(GetParam().expected));
}

// A key for the current 1024x768 screen wins over the plain one unless it is empty; the key for
// 800x600 is passed over. Words are taken one edge at a time: in "10,x" the 10 becomes the left
// edge, while the bad word and the two missing ones leave the window's 0, 400 and 300. Coordinates
// beyond kMaxStoredCoordinate are cut to it on either side. MinMaxPos alone is enough to hand over
// a placement, with the current rectangle.
INSTANTIATE_TEST_SUITE_P(
    Values, NormPosRead,
    ::testing::Values(NormPosCase{"plain_key_when_no_key_for_this_screen",
                                  "NormPos(800x600)=1,2,301,202\nNormPos=10,20,410,320\n",
                                  normalRect(10, 20, 410, 320)},
                      NormPosCase{"key_for_this_screen_before_plain",
                                  "NormPos=10,20,410,320\nNormPos(1024x768)=1,2,301,202\n",
                                  normalRect(1, 2, 301, 202)},
                      NormPosCase{"empty_key_for_this_screen_falls_back",
                                  "NormPos(1024x768)=\nNormPos=10,20,410,320\n",
                                  normalRect(10, 20, 410, 320)},
                      NormPosCase{"runs_of_blanks_and_commas", "NormPos= 10 ,, 20\t410 , 320\n",
                                  normalRect(10, 20, 410, 320)},
                      NormPosCase{"bad_and_missing_words_keep_current_edges", "NormPos=10,x\n",
                                  normalRect(10, 0, 400, 300)},
                      NormPosCase{"absurd_coordinates_bounded",
                                  "NormPos=-2147483648,-99999999,2147483647,99999999\n",
                                  normalRect(-kMaxStoredCoordinate, -kMaxStoredCoordinate,
                                             kMaxStoredCoordinate, kMaxStoredCoordinate)},
                      NormPosCase{"minmax_alone_counts_as_found", "MinMaxPos=-1,-1,-4,-4\n",
                                  normalRect(0, 0, 400, 300)}),
    [](const auto &info) { return std::string(info.param.name); });

struct NotAppliedCase
{
    const char *name;
    QByteArray lines;
};

class PlacementNotApplied : public PlacementTest,
                            public ::testing::WithParamInterface<NotAppliedCase>
{
};

TEST_P(PlacementNotApplied, LeavesTheWindowButAppliesTheProperties)
{
    restoreFrom("[TForm1]\n" + GetParam().lines + "SaveHistory1_Checked=True\n");
    EXPECT_FALSE(window.applied.has_value());
    EXPECT_TRUE(form.booleans[kSaveHistory]);
}

// The 120 dots per inch do not match the fake's 96, Flags alone is no position, empty positions
// count as missing, and a right edge of 100 is not beyond a left edge of 500.
INSTANTIATE_TEST_SUITE_P(
    Values, PlacementNotApplied,
    ::testing::Values(NotAppliedCase{"written_at_another_resolution",
                                     "PixelsPerInch=120\nNormPos=10,20,410,320\n"},
                      NotAppliedCase{"nothing_stored", "Flags=1\n"},
                      NotAppliedCase{"empty_positions", "NormPos=\nMinMaxPos=\n"},
                      NotAppliedCase{"right_not_beyond_left", "NormPos=500,0,100,300\n"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PlacementTest, TheRestoredPlacementCarriesFlagsPositionsAndHiddenState)
{
    // The last word of MinMaxPos is no number, so the maximized position is expected as -4,0.
    restoreFrom("[TForm1]\nFlags=2\nShowCmd=3\nPixelsPerInch=96\nMinMaxPos=5,6,-4,x\n"
                "NormPos=10,20,410,320\n");
    ASSERT_TRUE(window.applied.has_value());
    EXPECT_EQ(window.applied->flags, 2);
    EXPECT_EQ(window.applied->showCmd, 3) << "a window closed maximised opens maximised";
    EXPECT_EQ(window.applied->minPosition, QPoint(5, 6));
    EXPECT_EQ(window.applied->maxPosition, QPoint(-4, 0));
}

TEST_F(PlacementTest, AStoredMinimisedOrNormalShowStateLeavesTheWindowsOwn)
{
    // Unlike the 3 in the test above, the stored 2 is not taken over, and showCmd stays at the 0
    // the window had.
    restoreFrom("[TForm1]\nShowCmd=2\nNormPos=10,20,410,320\n");
    ASSERT_TRUE(window.applied.has_value());
    EXPECT_EQ(window.applied->showCmd, 0) << "not shown yet";
}

TEST_F(PlacementTest, AFixedBorderTakesOverOnlyThePosition)
{
    window.resizable = false;
    // The stored size is dropped and the window's own 400 x 300 kept: 10 + 400 = 410 and 20 + 300
    // = 320.
    restoreFrom("[TForm1]\nNormPos=10,20,9999,9999\n");
    ASSERT_TRUE(window.applied.has_value());
    EXPECT_EQ(edgesOf(*window.applied), edgesOf(normalRect(10, 20, 410, 320)));
}

TEST_F(PlacementTest, SaveWritesThePlacementKeysForThisScreen)
{
    storage.restoreSection();
    window.current = normalRect(293, 153, 730, 614);
    window.current.flags = 1;
    window.minimized = true;
    // Changed after the restore: the names of the keys follow the screen at the time of saving.
    window.screen = QSize(1280, 1024);
    window.dotsPerInch = 120;
    // Both positions are written twice, first for this screen and then under the plain key.
    // ShowCmd=2 comes from `minimized`, since the placement's own showCmd is 0. After a restore
    // the maximized position is the 4 x 4 frame negated, -4,-4.
    EXPECT_TRUE(saveAndRead().startsWith(
        "[TForm1]\nFormVersion=0\nFlags=1\nShowCmd=2\nPixelsPerInch=120\n"
        "MinMaxPos(1280x1024)=-1,-1,-4,-4\nMinMaxPos=-1,-1,-4,-4\n"
        "NormPos(1280x1024)=293,153,730,614\nNormPos=293,153,730,614\nVisible=0\n"
        "SaveHistory1_Checked=False\n"));
}

TEST_F(PlacementTest, WithoutARestoreTheWindowsOwnMaximizedPositionIsWritten)
{
    // Lets the save go through without a restore, so the window's own 7,8 is written instead of
    // the negated frame.
    storage.setActive(false);
    window.current.maxPosition = QPoint(7, 8);
    EXPECT_TRUE(saveAndRead().contains("\nMinMaxPos=-1,-1,7,8\n"));
}

} // namespace
} // namespace lupora
