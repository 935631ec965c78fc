// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/StoredPath.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

// Runs each path through the stored form and back, first alone and then inside a details line,
// comparing the stored path with exact text so that a change of format fails even when the round
// trip still works.
struct StoredPathCase
{
    const char *name;
    const char16_t *path;
    const char16_t *stored;
};

class StoredPathTable : public ::testing::TestWithParam<StoredPathCase>
{
};

// Paths the settings file gives back as they are stay as earlier files hold them; the others are
// escaped and come back whole.
TEST_P(StoredPathTable, KeepsEveryPathWhole)
{
    const QString path = QString::fromUtf16(GetParam().path);
    const QString stored = QString::fromUtf16(GetParam().stored);
    EXPECT_EQ(storedPath(path), stored);
    EXPECT_EQ(pathFromStored(stored), path);
    // In the percent_and_comma case the line holds ",Z=" twice, in
    // "/p/100%,Z=1.png,Z=200,H=3,V=4", and must still come back unchanged.
    const QString line = path + QStringLiteral(",Z=200,H=3,V=4");
    const QString storedLine = storedDetailsLine(line);
    EXPECT_FALSE(storedLine.contains(QLatin1Char('\n')));
    EXPECT_EQ(detailsLineFromStored(storedLine), line);
}

// A leading % marks an escaped path, so "/p/100%,Z=1.png" is stored unmarked with its percent
// bare, while beside a line break "5%," becomes "5%25%2C". Names become test names: letters,
// digits and underscores only, without duplicates.
INSTANTIATE_TEST_SUITE_P(
    Table, StoredPathTable,
    ::testing::Values(StoredPathCase{"plain", u"/home/me/a b.png", u"/home/me/a b.png"},
                      StoredPathCase{"percent_and_comma_as_earlier_files_have_them",
                                     u"/p/100%,Z=1.png", u"/p/100%,Z=1.png"},
                      StoredPathCase{"line_break", u"/p/new\nline.png", u"%/p/new%0Aline.png"},
                      StoredPathCase{"carriage_return_and_tab", u"/p/a\r\tb.png",
                                     u"%/p/a%0D%09b.png"},
                      StoredPathCase{"trailing_spaces", u"/p/a b.png  ", u"%/p/a b.png%20%20"},
                      StoredPathCase{"percent_and_comma_beside_a_line_break", u"/p/5%,\u00e9\n.png",
                                     u"%/p/5%25%2C\u00e9%0A.png"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace lupora
