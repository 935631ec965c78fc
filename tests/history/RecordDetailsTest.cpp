// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/RecordDetails.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>

namespace lupora {
namespace {

// Pins down the text lines that remember an entry's zoom and scroll position, in the form
// path,Z=zoom,H=h,V=v. The tests build such lines, read them back, add and update them in a list,
// and drop those whose files are gone. Reading and updating work on the first line that belongs to
// a path, so the order of the list matters. Reading and cleanup run from tables of cases, where a
// new case is one more row.
TEST(RecordDetailsLine, IsPathThenZoomAndScrollsInDecimal)
{
    EXPECT_EQ(BuildRecordDetailsLine(TLBRecord{QStringLiteral("/pictures/cat.jpg"), 300, 120, 45}),
              QStringLiteral("/pictures/cat.jpg,Z=300,H=120,V=45"));
    EXPECT_EQ(BuildRecordDetailsLine(QStringLiteral("/a.png"), 5, -3, 0),
              QStringLiteral("/a.png,Z=5,H=-3,V=0"));
}

struct ReadCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique within its table.
    const char *name;
    QStringList lines;
    const char *path;
    bool found;
    int zoom, h, v; // expected outputs; they start as 11, 22, 33
};

class ReadRecordDetailsTable : public ::testing::TestWithParam<ReadCase>
{
};

// No line in the table has a zoom of 250, so a result of 250 can only be the fallback.
constexpr int kCurrentZoom = 250;

TEST_P(ReadRecordDetailsTable, ReadsTheFirstLineOfThePath)
{
    const ReadCase &c = GetParam();
    // Distinct values other than 0 show whether an output was left alone, set to the fallback, or
    // mixed up with another.
    int zoom = 11;
    int h = 22;
    int v = 33;
    // The result tells whether a line for the path exists, not whether its numbers could be read.
    EXPECT_EQ(ReadRecordDetails(c.lines, QString::fromUtf8(c.path), kCurrentZoom, zoom, h, v),
              c.found);
    EXPECT_EQ(zoom, c.zoom);
    EXPECT_EQ(h, c.h);
    EXPECT_EQ(v, c.v);
}

const QString kA = QStringLiteral("/p/a.jpg");

// A line belongs to a path only if ",Z=" follows it directly, so "/p/a.jpg" does not pick up the
// line of "/p/a.jpg.png". An unreadable zoom becomes the current zoom and an unreadable scroll
// becomes 0, each on its own. The zoom also needs the H mark after it, and H needs the V mark:
// ",Z=300" alone reads as 250, 0, 0, and ",Z=300,H=5" as 300, 0, 0. Spaces around a number spoil
// it, and 99999999999 does not fit an int, while INT_MIN still does.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReadRecordDetailsTable,
    ::testing::Values(
        ReadCase{"plain_line", {kA + ",Z=300,H=120,V=45"}, "/p/a.jpg", true, 300, 120, 45},
        ReadCase{"negative_numbers",
                 {kA + ",Z=-5,H=-1,V=-2147483648"},
                 "/p/a.jpg",
                 true,
                 -5,
                 -1,
                 INT_MIN},
        ReadCase{
            "no_line_leaves_outputs", {"/p/b.jpg,Z=300,H=1,V=2"}, "/p/a.jpg", false, 11, 22, 33},
        ReadCase{"path_prefix_of_another_path",
                 {kA + ".png,Z=400,H=1,V=2", kA + ",Z=300,H=3,V=4"},
                 "/p/a.jpg",
                 true,
                 300,
                 3,
                 4},
        ReadCase{"longer_path_finds_its_own",
                 {kA + ",Z=300,H=3,V=4", kA + ".png,Z=400,H=1,V=2"},
                 "/p/a.jpg.png",
                 true,
                 400,
                 1,
                 2},
        ReadCase{"path_compared_case_sensitively",
                 {"/P/A.JPG,Z=300,H=3,V=4"},
                 "/p/a.jpg",
                 false,
                 11,
                 22,
                 33},
        ReadCase{"two_lines_first_counts",
                 {kA + ",Z=300,H=3,V=4", kA + ",Z=100,H=0,V=0"},
                 "/p/a.jpg",
                 true,
                 300,
                 3,
                 4},
        ReadCase{
            "zoom_not_a_number", {kA + ",Z=abc,H=5,V=7"}, "/p/a.jpg", true, kCurrentZoom, 5, 7},
        ReadCase{"line_ends_after_zoom", {kA + ",Z=300"}, "/p/a.jpg", true, kCurrentZoom, 0, 0},
        ReadCase{"line_ends_after_h", {kA + ",Z=300,H=5"}, "/p/a.jpg", true, 300, 0, 0},
        ReadCase{"empty_fields", {kA + ",Z=,H=,V="}, "/p/a.jpg", true, kCurrentZoom, 0, 0},
        ReadCase{"spaces_and_overflow_are_not_numbers",
                 {kA + ",Z= 300,H=99999999999,V=7 "},
                 "/p/a.jpg",
                 true,
                 kCurrentZoom,
                 0,
                 0},
        ReadCase{"lowercase_zoom_mark_is_not_the_line",
                 {kA + ",z=300,H=3,V=4"},
                 "/p/a.jpg",
                 false,
                 11,
                 22,
                 33},
        ReadCase{
            "path_holding_a_comma", {"/p/x,y.jpg,Z=120,H=1,V=2"}, "/p/x,y.jpg", true, 120, 1, 2}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RecordDetailsRead, IntoARecord)
{
    // The zeros differ from the numbers in the line, so each field has to be filled from it.
    TLBRecord record{kA, 0, 0, 0};
    EXPECT_TRUE(ReadRecordDetails({kA + ",Z=300,H=3,V=4"}, record, kCurrentZoom));
    EXPECT_EQ(record.Zoom, 300);
    EXPECT_EQ(record.HScroll, 3);
    EXPECT_EQ(record.VScroll, 4);
}

TEST(RecordDetailsAdd, AppendsUnlessAnEqualLineIgnoringCase)
{
    // A record given only a path has zoom 100 and scrolls 0, so its line differs from this one in
    // case alone and is not added.
    QStringList lines{QStringLiteral("/P/A.JPG,Z=100,H=0,V=0")};
    EXPECT_FALSE(AddRecordDetails(lines, TLBRecord{kA}));
    EXPECT_EQ(lines.size(), 1);

    // A remembered line with other numbers does not stop the new entry's line.
    lines = {kA + ",Z=300,H=3,V=4"};
    EXPECT_TRUE(AddRecordDetails(lines, TLBRecord{kA}));
    EXPECT_EQ(lines, QStringList({kA + ",Z=300,H=3,V=4", kA + ",Z=100,H=0,V=0"}));

    // ... and later updates go to the first line of the path; the second stays as it was.
    EXPECT_TRUE(UpdateRecordDetails(lines, kA, 200, 7, 8));
    EXPECT_EQ(lines, QStringList({kA + ",Z=200,H=7,V=8", kA + ",Z=100,H=0,V=0"}));
}

TEST(RecordDetailsUpdate, RewritesInPlaceAndNeverAdds)
{
    // The middle line has no readable zoom and no scrolls, yet it is found by its path and
    // replaced as a whole.
    QStringList lines{QStringLiteral("/x.png,Z=100,H=0,V=0"), kA + ",Z=abc",
                      QStringLiteral("/y.png,Z=100,H=0,V=0")};
    EXPECT_TRUE(UpdateRecordDetails(lines, TLBRecord{kA, 400, -2, 9}));
    EXPECT_EQ(lines[1], kA + ",Z=400,H=-2,V=9");
    EXPECT_EQ(lines.size(), 3);

    // This path is one letter short of kA; a mere prefix must not match, and the list must not
    // grow.
    EXPECT_FALSE(UpdateRecordDetails(lines, QStringLiteral("/p/a.jp"), 1, 2, 3));
    EXPECT_EQ(lines.size(), 3);
}

struct CleanupCase
{
    const char *name;
    QStringList lines;
    QStringList kept;
};

class CleanupTable : public ::testing::TestWithParam<CleanupCase>
{
};

// Only the files /keep.jpg and /keep,z=1.jpg exist in this table.
TEST_P(CleanupTable, DropsLinesOfMissingFiles)
{
    const CleanupCase &c = GetParam();
    QStringList lines = c.lines;
    // The predicate stands in for the file system, so the table needs no real files.
    const qsizetype dropped = CleanupInvalidRecordDetails(lines, [](const QString &path) {
        return path == QStringLiteral("/keep.jpg") || path == QStringLiteral("/keep,z=1.jpg");
    });
    EXPECT_EQ(lines, c.kept);
    EXPECT_EQ(dropped, c.lines.size() - c.kept.size());
}

// The path is what comes before the first zoom mark, here in either case:
// "/keep,z=1.jpg,Z=100,H=0,V=0" is looked up as "/keep", which does not exist, and is dropped. A
// line without a mark names no path to check and stays, even an empty one. The run of three
// missing files makes sure that removing one line does not skip the next.
INSTANTIATE_TEST_SUITE_P(
    Lines, CleanupTable,
    ::testing::Values(
        CleanupCase{"existing_kept_missing_dropped",
                    {"/keep.jpg,Z=100,H=0,V=0", "/gone.jpg,Z=100,H=0,V=0", "/keep.jpg,Z=3,H=0,V=0"},
                    {"/keep.jpg,Z=100,H=0,V=0", "/keep.jpg,Z=3,H=0,V=0"}},
        CleanupCase{"lines_without_zoom_mark_kept",
                    {"no mark at all", "", "/gone.jpg,Z=1,H=0,V=0"},
                    {"no mark at all", ""}},
        CleanupCase{
            "path_containing_zoom_mark_in_other_case_dropped", {"/keep,z=1.jpg,Z=100,H=0,V=0"}, {}},
        CleanupCase{"adjacent_missing_lines_all_dropped",
                    {"/a,Z=1", "/b,Z=1", "/c,Z=1", "/keep.jpg,Z=1"},
                    {"/keep.jpg,Z=1"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RecordDetailsCleanup, ChecksTheFileSystemByDefault)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString present = dir.filePath(QStringLiteral("present.bmp"));
    // An empty file is enough, because only its existence is checked.
    QFile file(present);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString presentLine = BuildRecordDetailsLine(present, 100, 0, 0);
    // Paths are case-sensitive here: the upper-cased name is another, missing file.
    QStringList lines{presentLine, BuildRecordDetailsLine(present.toUpper(), 100, 0, 0),
                      BuildRecordDetailsLine(dir.filePath(QStringLiteral("gone.bmp")), 1, 2, 3)};
    // Without a predicate the real files decide: the upper-cased path and gone.bmp are dropped,
    // and the line of present.bmp stays unchanged.
    EXPECT_EQ(CleanupInvalidRecordDetails(lines), 2);
    EXPECT_EQ(lines, QStringList{presentLine});
}

} // namespace
} // namespace lupora
