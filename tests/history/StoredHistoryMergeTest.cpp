// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/StoredHistoryMerge.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

// Checks how two lists that several running instances share are combined before they are stored:
// the history entries and the record detail lines. The history cases come from a table whose rows
// give this instance's list, what it read earlier, what the store holds now and the expected
// result. The detail lines get one fixed example.
struct HistoryCase
{
    const char *name;
    QStringList mine;
    QStringList readBefore;
    QStringList storedNow;
    QStringList expected;
};

class StoredHistoryMergeCases : public ::testing::TestWithParam<HistoryCase>
{
};

TEST_P(StoredHistoryMergeCases, KeepsWhatAnotherInstanceAdded)
{
    const HistoryCase &c = GetParam();
    EXPECT_EQ(MergeStoredHistory(c.mine, c.readBefore, c.storedNow), c.expected);
}

// An entry counts as added elsewhere only when it is in storedNow but not in readBefore: in the
// second row that leaves ~theirs1 and ~theirs2, which go behind ~mine.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredHistoryMergeCases,
    ::testing::Values(
        HistoryCase{"nothing_stored_meanwhile", {"~a", "~b"}, {"~a"}, {"~a"}, {"~a", "~b"}},
        HistoryCase{"another_instance_added_entries_after_mine",
                    {"~a", "~mine"},
                    {"~a"},
                    {"~a", "~theirs1", "~theirs2"},
                    {"~a", "~mine", "~theirs1", "~theirs2"}},
        HistoryCase{
            "an_entry_removed_here_stays_removed", {"~b"}, {"~a", "~b"}, {"~a", "~b"}, {"~b"}},
        HistoryCase{
            "an_entry_both_hold_is_listed_once", {"~a", "~c"}, {"~a"}, {"~c", "~a"}, {"~a", "~c"}},
        HistoryCase{"the_other_cleared_its_list", {"~a"}, {"~a"}, {}, {"~a"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(StoredRecordDetailsMerge, AddsTheLinesOfPathsThatHaveNone)
{
    const QStringList mine{"/p/a.png,Z=200,H=1,V=2", "no numbers"};
    // Lines are matched by path, so the stored Z=400 line yields to the Z=200 one in mine, while
    // /p/a.png.png is a path of its own although it begins with /p/a.png.
    const QStringList stored{"/p/a.png,Z=400,H=0,V=0", "/p/b.png,Z=300,H=5,V=6",
                             "/p/a.png.png,Z=100,H=0,V=0", "no numbers"};
    EXPECT_EQ(MergeStoredRecordDetails(mine, stored),
              QStringList({"/p/a.png,Z=200,H=1,V=2", "no numbers", "/p/b.png,Z=300,H=5,V=6",
                           "/p/a.png.png,Z=100,H=0,V=0"}));
}

} // namespace
} // namespace lupora
