// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowList.h"

#include <gtest/gtest.h>

namespace lupora {

// Checks how a list of top-level windows becomes the entries offered to paste from: which windows
// are left out, how long titles are cut, and that the input order survives. The tests build
// windows with `shown`, change the flags that matter, and compare captions and ids with a
// hand-written list. The printer sits in the same namespace as the entry type, outside the unnamed
// one, so that GoogleTest finds it and shows a failing entry as id and caption.
void PrintTo(const PasteFromEntry &entry, std::ostream *out)
{
    *out << entry.id << " \"" << entry.caption.toStdString() << '"';
}

namespace {

// Gives a window that counts as on screen, with the remaining flags at their defaults, so a test
// changes only the flag it is about.
TopLevelWindow shown(WindowId id, const QString &title)
{
    TopLevelWindow w;
    w.id = id;
    w.title = title;
    w.visible = true;
    w.frame = QRect(0, 0, 100, 100);
    return w;
}

TEST(PasteFromEntries, keepsTheOrderAndLeavesOutWhatIsNotOffered)
{
    TopLevelWindow hidden = shown(2, QStringLiteral("hidden"));
    hidden.visible = false;
    // Differs from `hidden` only in the minimised flag, which is what brings id 3 into the result
    // while id 2 stays out.
    TopLevelWindow minimised = shown(3, QStringLiteral("minimised"));
    minimised.visible = false;
    minimised.minimised = true;
    TopLevelWindow own = shown(5, QStringLiteral("Color Info"));
    own.ownWindow = true;
    TopLevelWindow background = shown(6, QStringLiteral("Desktop"));
    background.desktopShell = true;
    // Ids rise in list order, so the expected 1, 3, 8, 9 also prove the order. Id 4 drops out for
    // its empty title and 7 because its title equals the caption passed in; a lone "-" is still a
    // title.
    const std::vector<TopLevelWindow> windows{shown(1, QStringLiteral("front")),
                                              hidden,
                                              minimised,
                                              shown(4, QString()),
                                              own,
                                              background,
                                              shown(7, QStringLiteral("Lupora")),
                                              shown(8, QStringLiteral("-")),
                                              shown(9, QStringLiteral("back"))};

    const std::vector<PasteFromEntry> expected{{QStringLiteral("front"), 1},
                                               {QStringLiteral("minimised"), 3},
                                               {QStringLiteral("-"), 8},
                                               {QStringLiteral("back"), 9}};
    EXPECT_EQ(PasteFromEntries(windows, QStringLiteral("Lupora")), expected);
}

TEST(PasteFromEntries, cutsLongTitlesTo200CharactersAndComparesTheCutTitle)
{
    const QString long201 = QString(200, QLatin1Char('a')) + QLatin1Char('b');
    // A character outside the basic plane at the cut is dropped whole, never split.
    const QString surrogateAtCut =
        QString(199, QLatin1Char('c')) + QString::fromUcs4(U"\U0001F600") + QLatin1Char('d');
    // With the 'y' the third title has 201 characters and differs from the caption; cut to 200 it
    // is equal. It disappears from the result only if the comparison comes after the cut.
    const QString ownCaption(200, QLatin1Char('x'));
    const std::vector<PasteFromEntry> entries = PasteFromEntries(
        {shown(1, long201), shown(2, surrogateAtCut), shown(3, ownCaption + QLatin1Char('y'))},
        ownCaption);
    // Fatal on a wrong size, because the indexing below would run past the end.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].caption, QString(200, QLatin1Char('a')));
    // The emoji takes two QString units, at 199 and 200, so a plain cut at 200 would keep half of
    // it; 199 units remain.
    EXPECT_EQ(entries[1].caption, QString(199, QLatin1Char('c')));
}

TEST(PasteFromEntries, isEmptyWithoutOtherWindows)
{
    EXPECT_TRUE(PasteFromEntries({}, QStringLiteral("Lupora")).empty());
}

} // namespace
} // namespace lupora
