// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/FormStorageTestFixture.h"

namespace lupora {
namespace {

// Checks how FormStorage turns the text of a settings file into booleans, integers, texts and
// lists, and how it writes texts and lists back. The read tests give the form a known value,
// restore a small file and look at what the element holds afterwards. Text that does not parse
// leaves the element as it was, so the starting values are chosen to tell "kept" from "applied".
// The write tests restore first, because an active storage does not save before that.
struct BooleanCase
{
    const char *name;
    QByteArray line;
    bool before;
    bool after;
};

class BooleanRead : public FormStorageTest, public ::testing::WithParamInterface<BooleanCase>
{
};

// Only the words true and false count, in any case and with blanks around them. 0 and 1 are not
// taken as booleans.
TEST_P(BooleanRead, AppliesOnlyTrueOrFalse)
{
    form.booleans[kSaveHistory] = GetParam().before;
    restoreFrom("[TForm1]\n" + GetParam().line + "\n");
    EXPECT_EQ(form.booleans[kSaveHistory], GetParam().after);
}

// Where a line is to be ignored, `before` is the opposite of what a looser reading would give: 1
// starts from false and 0 from true, so a wrongly applied value shows.
INSTANTIATE_TEST_SUITE_P(
    Values, BooleanRead,
    ::testing::Values(
        BooleanCase{"lower_case_true_ticks", "SaveHistory1_Checked=true", false, true},
        BooleanCase{"upper_case_false_unticks", "SaveHistory1_Checked=FALSE", true, false},
        BooleanCase{"blanks_around_ignored", "SaveHistory1_Checked=  True ", false, true},
        BooleanCase{"one_leaves_unticked", "SaveHistory1_Checked=1", false, false},
        BooleanCase{"zero_leaves_ticked", "SaveHistory1_Checked=0", true, true},
        BooleanCase{"empty_leaves_ticked", "SaveHistory1_Checked=", true, true},
        BooleanCase{"missing_key_leaves_ticked", "Other=False", true, true},
        BooleanCase{"key_in_other_case", "savehistory1_CHECKED=True", false, true}),
    [](const auto &info) { return std::string(info.param.name); });

struct IntegerCase
{
    const char *name;
    QByteArray line;
    qint64 after; // starting from 80
};

class IntegerRead : public FormStorageTest, public ::testing::WithParamInterface<IntegerCase>
{
};

TEST_P(IntegerRead, TextThatIsNoIntegerKeepsTheValue)
{
    // No case holds 80 in its line, so an 80 afterwards means the element was left alone.
    form.integers[kInterval] = 80;
    restoreFrom("[TForm1]\n" + GetParam().line + "\n");
    EXPECT_EQ(form.integers[kInterval], GetParam().after);
}

// Only whole decimal numbers that fit are applied. 0x10 keeps 80, although FormVersion does accept
// hex. The twenty nines exceed the largest qint64, 9223372036854775807, and are dropped rather
// than cut down to it.
INSTANTIATE_TEST_SUITE_P(
    Values, IntegerRead,
    ::testing::Values(IntegerCase{"decimal", "Timer1_Interval=40", 40},
                      IntegerCase{"negative", "Timer1_Interval=-7", -7},
                      IntegerCase{"blanks_around", "Timer1_Interval= 25 ", 25},
                      IntegerCase{"zero", "Timer1_Interval=0", 0},
                      IntegerCase{"letters_keep_value", "Timer1_Interval=abc", 80},
                      IntegerCase{"empty_keeps_value", "Timer1_Interval=", 80},
                      IntegerCase{"hex_is_no_decimal", "Timer1_Interval=0x10", 80},
                      IntegerCase{"a_fraction_keeps_value", "Timer1_Interval=1.5", 80},
                      IntegerCase{"beyond_64_bits_keeps_value",
                                  "Timer1_Interval=99999999999999999999", 80},
                      IntegerCase{"missing_key_keeps_value", "Other=1", 80}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FormStorageTest, AValueTheElementRefusesIsSkippedAndTheNextStillApplies)
{
    form.integers[kInterval] = 80;
    // -5 parses well, so here the element turns the value down and not the parser. That must not
    // end the restore for the other elements.
    form.acceptsInteger = [](qint64 value) { return value > 0; };
    restoreFrom("[TForm1]\nTimer1_Interval=-5\nlblZoomPercent_Caption=400\n");
    EXPECT_EQ(form.integers[kInterval], 80);
    EXPECT_EQ(form.texts[kZoom], "400");
}

TEST_F(FormStorageTest, TextLosesItsSurroundingBlanksAndKeepsItsQuotes)
{
    restoreFrom("[TForm1]\nlblZoomPercent_Caption=  400  \n");
    EXPECT_EQ(form.texts[kZoom], "400");

    form.texts[kZoom] = QStringLiteral("  \"quoted\"  ");
    // The blanks are trimmed first, then a text with quotes of its own gets one more pair around
    // it. Reading takes one pair off, so the text's own quotes come back.
    EXPECT_TRUE(saveAndRead().contains("\nlblZoomPercent_Caption=\"\"quoted\"\"\n"));
    // Cleared so that the check below can pass only with a value read from the file.
    form.texts[kZoom].clear();
    storage.restoreSection();
    EXPECT_EQ(form.texts[kZoom], "\"quoted\"");

    // Single quotes must survive as well. Only the round trip is checked, not how the line is
    // spelt.
    form.texts[kZoom] = QStringLiteral("'single'");
    saveAndRead();
    form.texts[kZoom].clear();
    storage.restoreSection();
    EXPECT_EQ(form.texts[kZoom], "'single'");
}

TEST_F(FormStorageTest, EmptyTextIsStillWritten)
{
    storage.restoreSection();
    // The key is written with nothing after the equals sign, rather than left out.
    EXPECT_TRUE(saveAndRead().contains("\nlblZoomPercent_Caption=\n"));
}

struct ListCase
{
    const char *name;
    QByteArray subsection; // lines of [TForm1.lbHistory_Items], or empty for none
    QStringList after;     // starting from {"in memory"}
};

class ListRead : public FormStorageTest, public ::testing::WithParamInterface<ListCase>
{
};

TEST_P(ListRead, FollowsCount)
{
    form.lists[kHistory] = QStringList{QStringLiteral("in memory")};
    QByteArray file = "[TForm1]\nFormVersion=0\n";
    // Without this block the file has no subsection at all, which is a different case from one
    // that lacks its Count.
    if (!GetParam().subsection.isEmpty())
        file += "[TForm1.lbHistory_Items]\n" + GetParam().subsection;
    restoreFrom(file);
    EXPECT_EQ(form.lists[kHistory], GetParam().after);
}

// Must match the list that FollowsCount starts from; the rewrite test further down relies on it
// too.
const QStringList kUnchanged{QStringLiteral("in memory")};

// Count decides: below 1, missing or not a number, it keeps the list in memory. Otherwise the list
// gets exactly that many lines, so Count=3 with only Item0=a gives "a" and two empty lines. Items
// lose outer blanks and one pair of quotes, which turns ""q"" into "q".
INSTANTIATE_TEST_SUITE_P(
    Values, ListRead,
    ::testing::Values(
        ListCase{"no_subsection_keeps_list", "", kUnchanged},
        ListCase{"missing_count_keeps_list", "Item0=a\n", kUnchanged},
        ListCase{"count_zero_keeps_list", "Count=0\nItem0=a\n", kUnchanged},
        ListCase{"count_not_an_integer_keeps_list", "Count=abc\nItem0=a\n", kUnchanged},
        ListCase{"negative_count_keeps_list", "Count=-2\nItem0=a\n", kUnchanged},
        ListCase{"items_replace_the_list", "Count=2\nItem0=a\nItem1=b\n", {"a", "b"}},
        ListCase{"count_with_blanks", "Count= 1 \nItem0=a\n", {"a"}},
        ListCase{"missing_items_are_empty_lines", "Count=3\nItem0=a\n", {"a", "", ""}},
        ListCase{"items_beyond_count_ignored", "Count=1\nItem0=a\nItem1=b\n", {"a"}},
        ListCase{"items_trimmed_and_unquoted",
                 "Count=2\nItem0=  a  \nItem1=\"\"q\"\"\n",
                 {"a", "\"q\""}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FormStorageTest, AHugeCountIsBoundedByTheLinesTheSubsectionHolds)
{
    restoreFrom("[TForm1.lbHistory_Items]\nCount=2000000000\nItem0=a\nItem5=f\n");
    const QStringList &list = form.lists[kHistory];
    // The subsection holds three lines, Count, Item0 and Item5, and the slack is added to that;
    // two billion entries are not created. ASSERT stops the test before the indexing below could
    // run past a shorter list.
    ASSERT_EQ(list.size(), 3 + FormStorage::kListCountSlack);
    EXPECT_EQ(list[0], "a");
    // The gap from Item1 to Item4 does not end the reading.
    EXPECT_EQ(list[5], "f");
}

TEST_F(FormStorageTest, ListsAreRewrittenWholeAndAnEmptyListLeavesNoSubsection)
{
    restoreFrom("[TForm1]\nFormVersion=0\n[TForm1.lbHistory_Items]\nCount=3\nItem0=a\nItem1=b\n"
                "Item2=c\n[Other]\nK=v\n");
    form.lists[kHistory] = QStringList{QStringLiteral("x")};
    // The old subsection is taken out and the new one put at the end of the file, after [Other].
    // Item1 and Item2 of the longer list do not linger.
    EXPECT_TRUE(saveAndRead().endsWith("[Other]\nK=v\n[TForm1.lbHistory_Items]\nCount=1\n"
                                       "Item0=x\n"));

    form.lists[kHistory].clear();
    EXPECT_FALSE(saveAndRead().contains("lbHistory_Items"));
    form.lists[kHistory] = QStringList{QStringLiteral("in memory")};
    storage.restoreSection();
    // An emptied list is stored as no subsection, which reads as "keep what is there". Restoring
    // therefore does not clear a list that has lines in memory.
    EXPECT_EQ(form.lists[kHistory], kUnchanged);
}

TEST_F(FormStorageTest, ListLinesAreNotTrimmedWhenWritten)
{
    storage.restoreSection();
    form.lists[kHistory] = QStringList{QStringLiteral(" padded "), QString()};
    // The padding is written as it stands, though reading trims it, so this line would come back
    // as "padded". The empty last line still counts towards Count and gets its own key.
    EXPECT_TRUE(saveAndRead().endsWith("[TForm1.lbHistory_Items]\nCount=2\nItem0= padded \n"
                                       "Item1=\n"));
}

} // namespace
} // namespace lupora
