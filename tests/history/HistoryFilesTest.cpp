// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lupora {
namespace {

// Runs the deletion of history pictures against real files in temporary folders: at shut-down, in
// the start-up sweep and when entries are released. The helper creates empty files, since only
// their names, places and ages matter here. A second HistoryFiles on the same folder plays another
// running instance, whose entries count for the first one once publishPictures has succeeded.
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
    // The second path never existed, so shut-down must cope with a listed file that is already
    // missing and still empty the list.
    files.TempFiles = {picture, dir.filePath(QStringLiteral("already gone~Lupora_Temp.BMP"))};
    files.Thumbnails.add(QStringLiteral("/pictures/big.jpg"), thumbnail);

    files.removeAtShutDown(GetParam().keepPictures);
    // With a saved history the file stays, yet TempFiles is emptied all the same: the picture is
    // forgotten, not deleted.
    EXPECT_EQ(QFile::exists(picture), GetParam().keepPictures);
    EXPECT_FALSE(QFile::exists(thumbnail));
    EXPECT_TRUE(files.TempFiles.isEmpty());
    EXPECT_TRUE(files.Thumbnails.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(SaveHistory, HistoryFilesShutDown,
                         ::testing::Values(ShutDownCase{"history_saved", true},
                                           ShutDownCase{"history_not_saved", false}),
                         [](const auto &info) { return std::string(info.param.name); });

// The start-up sweep: only old pictures of ours that nothing lists.
TEST(HistoryFilesSweep, RemovesOnlyOldPicturesNothingLists)
{
    QTemporaryDir dir;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto picture = [&](const char *name, qint64 ageSeconds) {
        const QString path = touch(dir, name);
        // setFileTime needs an open file, so the file just created is opened again to backdate it.
        QFile file(path);
        file.open(QIODevice::ReadWrite);
        file.setFileTime(now.addSecs(-ageSeconds), QFileDevice::FileModificationTime);
        return path;
    };
    const qint64 day = HistoryFiles::kOrphanAgeSeconds;
    // These two lie 60 seconds either side of the age limit. The same `now` sets the file times
    // and is passed to the sweep, so a slow run cannot push the young one over.
    const QString oldOrphan = picture("TMPold~Lupora_Temp.BMP", day + 60);
    const QString youngOrphan = picture("TMPyoung~Lupora_Temp.BMP", day - 60);
    const QString stored = picture("TMPstored~Lupora_Temp.BMP", 30 * day);
    const QString listed = picture("TMPlisted~Lupora_Temp.BMP", 30 * day);
    const QString claimed = picture("TMPclaimed~Lupora_Temp.BMP", 30 * day);
    const QString notOurs = picture("notes.txt", 30 * day);

    // `other` has to stay alive until the sweep, because the list of an ended instance no longer
    // protects its pictures.
    HistoryFiles other(dir.path());
    other.Entries.push_back({claimed});
    ASSERT_TRUE(other.publishPictures());
    HistoryFiles files(dir.path());
    files.Entries.push_back({listed});
    // The settings file may spell the folder differently.
    const QString storedAsWritten = dir.path() + QStringLiteral("//TMPstored~Lupora_Temp.BMP");

    // Only oldOrphan is counted. The stored path is written with a double slash and must still
    // match the file on disk.
    EXPECT_EQ(files.removeOrphanedPictures({storedAsWritten}, now), 1);
    EXPECT_FALSE(QFile::exists(oldOrphan));
    for (const QString &kept : {youngOrphan, stored, listed, claimed, notOurs})
        EXPECT_TRUE(QFile::exists(kept)) << kept.toStdString();
}

// A removed entry's picture goes unless another entry or another instance lists it, and only
// when it is one of ours.
TEST(HistoryFilesRelease, DeletesOnlyPicturesNothingElseLists)
{
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString twice = touch(dir, "TMPtwice~Lupora_Temp.BMP");
    const QString claimed = touch(dir, "TMPclaimed~Lupora_Temp.BMP");
    const QString alone = touch(dir, "TMPalone~Lupora_Temp.BMP");
    // It has the ending of a temporary picture but lies outside the history's folder, so the
    // ending alone must not get it deleted.
    const QString users = touch(elsewhere, "mine~Lupora_Temp.BMP");
    HistoryFiles other(dir.path());
    other.Entries.push_back({claimed});
    ASSERT_TRUE(other.publishPictures());
    HistoryFiles files(dir.path());
    // One entry still lists this picture, as if the other of two had just been removed.
    files.Entries.push_back({twice});
    files.TempFiles = {alone};

    files.releasePictures({twice, claimed, alone, users});
    EXPECT_TRUE(QFile::exists(twice));
    EXPECT_TRUE(QFile::exists(claimed));
    EXPECT_FALSE(QFile::exists(alone));
    EXPECT_TRUE(QFile::exists(users));
    // A released picture also leaves TempFiles, so shut-down has nothing left to do for it.
    EXPECT_TRUE(files.TempFiles.isEmpty());
}

} // namespace
} // namespace lupora
