// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lupora {
namespace {

QString touch(const QTemporaryDir &dir, const char *name)
{
    const QString path = dir.filePath(QLatin1String(name));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    return path;
}

struct ShutDownCase
{
    const char *name;
    bool keepPictures;
};

class HistoryFilesShutDown : public ::testing::TestWithParam<ShutDownCase>
{
};

// Thumbnails always go; temporary pictures only when no saved history refers to them.
TEST_P(HistoryFilesShutDown, RemovesThumbnailsAndTheUnkeptPictures)
{
    QTemporaryDir dir;
    HistoryFiles files(dir.path());
    const QString picture = touch(dir, "1~Lupora_Temp.BMP");
    const QString thumbnail = touch(dir, "thumb.bmp");
    files.TempFiles = {picture, dir.filePath(QStringLiteral("already gone~Lupora_Temp.BMP"))};
    files.Thumbnails.add(QStringLiteral("/pictures/big.jpg"), thumbnail);

    files.removeAtShutDown(GetParam().keepPictures);
    EXPECT_EQ(QFile::exists(picture), GetParam().keepPictures);
    EXPECT_FALSE(QFile::exists(thumbnail));
    EXPECT_TRUE(files.TempFiles.isEmpty());
    EXPECT_TRUE(files.Thumbnails.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(SaveHistory, HistoryFilesShutDown,
                         ::testing::Values(ShutDownCase{"history_saved", true},
                                           ShutDownCase{"history_not_saved", false}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace lupora
