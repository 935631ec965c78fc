// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "color/FavoriteList.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

// Checks the favourites: a list of names, a parallel list of colour numbers kept as text, and the
// free functions that work out the selection, the enabled actions and the chosen entry. Tests of
// the list itself fill it through addAtTop or from string lists made by L(), act on it and compare
// names() or numbers() whole, so that a change to one list without the other shows up. Rows count
// from 0, and -1 stands for no row.
QStringList L(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list << QString::fromLatin1(text);
    return list;
}

TEST(FavoriteList, AddPutsTheNewestFirstAndProposesTheNextName)
{
    FavoriteList favorites;
    EXPECT_EQ(favorites.proposedName(), QStringLiteral("color1"));
    favorites.addAtTop(QStringLiteral("sea"), ColorRef::fromRgb(0, 0, 255));
    favorites.addAtTop(QStringLiteral("grass"), ColorRef::fromRgb(0, 255, 0));
    favorites.addAtTop(QStringLiteral("fire"), ColorRef::fromRgb(255, 140, 10));
    // In both checks the proposed number is the count plus one, though none of the three names
    // added was a proposed one.
    EXPECT_EQ(favorites.proposedName(), QStringLiteral("color4"));
    EXPECT_EQ(favorites.names(), L({"fire", "grass", "sea"}));
    // Red is in the lowest byte, then green, then blue: fire is 255 + 140 * 256 + 10 * 65536 =
    // 691455.
    EXPECT_EQ(favorites.numbers(), L({"691455", "65280", "16711680"}));
}

TEST(FavoriteList, AddIsRefusedOnceTheListHoldsTheMost)
{
    // Starts one short of the limit, so that a single addition fills the list and the next must be
    // refused.
    FavoriteList favorites(QStringList(kMaxFavorites - 1, QStringLiteral("old")),
                           QStringList(kMaxFavorites - 1, QStringLiteral("255")));
    EXPECT_EQ(favorites.refusalToAdd(), std::nullopt);
    EXPECT_TRUE(favorites.addAtTop(QStringLiteral("last"), ColorRef::fromRgb(0, 0, 255)));
    ASSERT_EQ(favorites.count(), kMaxFavorites);

    const std::optional<QString> refusal = favorites.refusalToAdd();
    ASSERT_TRUE(refusal.has_value());
    EXPECT_TRUE(refusal->contains(QLatin1String("at most 1000"))) << refusal->toStdString();
    EXPECT_FALSE(favorites.addAtTop(QStringLiteral("one more"), ColorRef::fromRgb(0, 255, 0)));
    EXPECT_EQ(favorites.count(), kMaxFavorites);
    // The refused entry must not have displaced the newest one from the top.
    EXPECT_EQ(favorites.nameAt(0), QStringLiteral("last"));

    // A hand-edited file may hold more: it is kept, but nothing is added to it.
    FavoriteList edited(QStringList(kMaxFavorites + 5, QStringLiteral("x")), {});
    EXPECT_FALSE(edited.addAtTop(QStringLiteral("y"), ColorRef::fromRgb(0, 0, 0)));
    EXPECT_EQ(edited.count(), kMaxFavorites + 5);
}

TEST(FavoriteList, HandEditedListsOfDifferentLengthsAreBroughtToOne)
{
    // The shorter list is filled up with empty strings; the longer one is not cut. One number for
    // three names becomes "255", "", "".
    const FavoriteList moreNames(L({"a", "b", "c"}), L({"255"}));
    EXPECT_EQ(moreNames.numbers(), L({"255", "", ""}));
    EXPECT_FALSE(moreNames.colorAt(2)) << "a missing number is no colour";

    FavoriteList moreNumbers(L({"a"}), L({"1", "2"}));
    EXPECT_EQ(moreNumbers.names(), L({"a", ""}));
    // Each list is replaced on its own when read: the other follows.
    moreNumbers.setNames(L({"x", "y", "z"}));
    EXPECT_EQ(moreNumbers.numbers(), L({"1", "2", ""}));
    // The names are still three, so the emptied numbers are filled up to them and no entry is
    // lost.
    moreNumbers.setNumbers({});
    EXPECT_EQ(moreNumbers.count(), 3);
}

TEST(FavoriteList, ColourNumbersThatAreNoColourReadAsNone)
{
    // The bound is 0xFFFFFF: 16777215 is still a colour, 16777216 is not. 0 is a valid colour,
    // black, so a result must be tested with has_value() and not by its number.
    const std::pair<const char *, std::optional<std::uint32_t>> cases[] = {
        {"691455", 691455u},   {" 255 ", 255u},  {"0", 0u},
        {"16777215", 0xFFFFFFu}, {"16777216", {}}, {"536870911", {}}, // the no-colour value
        {"-2147483643", {}},   {"abc", {}},      {"", {}},
        {"12abc", {}},         {"0x10", {}},
    };
    for (const auto &[text, value] : cases) {
        const std::optional<ColorRef> color = parseColorNumber(QString::fromLatin1(text));
        EXPECT_EQ(color.has_value(), value.has_value()) << text;
        if (color && value) {
            EXPECT_EQ(color->value(), *value) << text;
        }
    }
}

TEST(FavoriteList, ManagerActionsAreEnabledByTheSelection)
{
    struct Case
    {
        const char *name;
        int selected, count;
        FavoriteActions actions;
    };
    // Moving up needs an entry above and moving down one below. Rename, remove and colour info
    // need a selection, while clear needs only a list that is not empty, so it alone is left when
    // nothing is selected.
    const Case cases[] = {
        {"empty list", -1, 0, {}},
        {"nothing selected", -1, 3, {.clear = true}},
        {"first of three",
         0,
         3,
         {.moveDown = true, .rename = true, .remove = true, .clear = true, .colorInfo = true}},
        {"middle of three",
         1,
         3,
         {true, true, true, true, true, true}},
        {"last of three",
         2,
         3,
         {.moveUp = true, .rename = true, .remove = true, .clear = true, .colorInfo = true}},
        {"the only entry",
         0,
         1,
         {.rename = true, .remove = true, .clear = true, .colorInfo = true}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(favoriteActions(c.selected, c.count), c.actions) << c.name;
}

TEST(FavoriteList, MovesKeepBothListsParallel)
{
    // Each number is the starting place of its letter, so a pair torn apart shows at once: after
    // moveUp(2) both lists must read first, third, second.
    FavoriteList favorites(L({"a", "b", "c"}), L({"1", "2", "3"}));
    EXPECT_FALSE(favorites.moveUp(0)) << "the first entry cannot move up";
    EXPECT_FALSE(favorites.moveDown(2)) << "the last entry cannot move down";
    EXPECT_TRUE(favorites.moveUp(2));
    EXPECT_EQ(favorites.names(), L({"a", "c", "b"}));
    EXPECT_EQ(favorites.numbers(), L({"1", "3", "2"}));
    EXPECT_TRUE(favorites.moveDown(0));
    EXPECT_EQ(favorites.names(), L({"c", "a", "b"}));
    EXPECT_EQ(favorites.numbers(), L({"3", "1", "2"}));
}

TEST(FavoriteList, DeleteSelectsTheFollowingEntryOrNone)
{
    FavoriteList favorites(L({"a", "b", "c"}), L({"1", "2", "3"}));
    favorites.remove(1);
    EXPECT_EQ(favorites.names(), L({"a", "c"}));
    EXPECT_EQ(favorites.numbers(), L({"1", "3"}));
    // The same row stays selected while it exists. Removing row 1 of three leaves two entries, so
    // row 1 is valid; removing it again leaves one, row 1 is past the end and the answer is -1.
    EXPECT_EQ(selectionAfterRemove(1, favorites.count()), 1) << "c moved into b's place";
    favorites.remove(1);
    EXPECT_EQ(selectionAfterRemove(1, favorites.count()), -1) << "the last entry went";
}

TEST(FavoriteList, SearchByNameIgnoresCaseAndTakesTheFirst)
{
    const FavoriteList favorites(L({"Red", "red", "blue"}), L({"255", "200", "16711680"}));
    // Row 1 has the exact spelling, but "Red" at row 0 comes first and matches without regard to
    // case.
    EXPECT_EQ(favorites.findName(QStringLiteral("red")), 0);
    EXPECT_EQ(favorites.findName(QStringLiteral("BLUE")), 2);
    EXPECT_EQ(favorites.findName(QStringLiteral("re")), -1) << "the whole name must match";
    EXPECT_EQ(favorites.findName(QStringLiteral("green")), -1);
}

TEST(FavoriteList, ChoosingAFavorite)
{
    const FavoriteList favorites(L({"red", "", "bad", "-", ""}), L({"255", "65280", "x", "0", "1"}));
    struct Case
    {
        const char *name;
        int chosen, lastShown;
        FavoriteChoice choice;
    };
    // A choice gives the row to select, whether to beep, and the row whose colour is shown, if
    // there is one. Going back is tried once only: with row 1 chosen and row 4 shown last, both
    // names are empty, so the result is -1 and not a further step back. Row 9 is past the five
    // entries and counts as gone.
    const Case cases[] = {
        {"a named entry shows its colour", 0, -1, {0, false, 0}},
        {"no entry chosen", -1, 0, {-1, false, {}}},
        {"a bad number is chosen but shows nothing", 2, 0, {2, false, {}}},
        {"a separator still shows its colour", 3, 0, {3, false, 3}},
        {"an empty name beeps and goes back", 1, 0, {0, true, 0}},
        {"an empty name with nothing shown before", 1, -1, {-1, true, {}}},
        {"an empty name whose last shown entry is gone", 1, 9, {-1, true, {}}},
        {"going back to an empty name ends at once", 1, 4, {-1, true, {}}},
        {"going back to the same empty entry ends at once", 1, 1, {-1, true, {}}},
        {"going back to a bad number shows nothing", 4, 2, {2, true, {}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(chooseFavorite(favorites, c.chosen, c.lastShown), c.choice) << c.name;
}

} // namespace
} // namespace lupora
