// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/PictureClaims.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lupora {
namespace {

using Paths = QSet<QString>;

// Two instances in one folder: each sees what the other lists, never its own; an ended one's
// list counts for nothing and goes.
TEST(PictureClaims, EachSeesTheOthersListWhileItRuns)
{
    QTemporaryDir dir;
    PictureClaims mine(dir.path());
    auto theirs = std::make_unique<PictureClaims>(dir.path());
    EXPECT_TRUE(mine.publish({"/c/mine~Lupora_Temp.BMP"}));
    EXPECT_TRUE(theirs->publish({"/c/a~Lupora_Temp.BMP", "/c/b~Lupora_Temp.BMP"}));
    EXPECT_EQ(mine.claimedByOthers(), Paths({"/c/a~Lupora_Temp.BMP", "/c/b~Lupora_Temp.BMP"}));
    EXPECT_EQ(theirs->claimedByOthers(), Paths({"/c/mine~Lupora_Temp.BMP"}));

    EXPECT_TRUE(theirs->publish({"/c/b~Lupora_Temp.BMP"}));
    EXPECT_EQ(mine.claimedByOthers(), Paths({"/c/b~Lupora_Temp.BMP"}));

    theirs.reset();
    EXPECT_EQ(mine.claimedByOthers(), Paths());
}

// A list left by an instance that died (its lock free) is deleted by the next look.
TEST(PictureClaims, AListWithoutItsInstanceIsRemoved)
{
    QTemporaryDir dir;
    const QString orphan =
        dir.filePath(QStringLiteral("instance-0123456789abcdef0123456789abcdef"));
    QFile file(orphan);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("/c/dead~Lupora_Temp.BMP\n");
    file.close();
    PictureClaims mine(dir.path());
    EXPECT_EQ(mine.claimedByOthers(), Paths());
    EXPECT_FALSE(QFile::exists(orphan));
}

} // namespace
} // namespace lupora
