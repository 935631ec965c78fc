// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/TemporaryPictures.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lupora {
namespace {

// Checks when picture files are deleted and when they must stay: at shut-down, in the start-up
// sweep, and when entries are released. Pictures come either from keep(), which makes them part of
// this run, or as empty files created here under a chosen name, as if left by another run. A
// second TemporaryPictures on the same folder plays another instance that publishes the pictures
// it still lists. The last table checks that the shared thumbnails go together with their picture.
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

class TemporaryPicturesShutDown : public ::testing::TestWithParam<ShutDownCase>
{
};

// This run's pictures go only when no saved history refers to them; one already gone is no
// trouble.
TEST_P(TemporaryPicturesShutDown, RemovesTheUnkeptPictures)
{
    QTemporaryDir dir;
    TemporaryPictures pictures(dir.path());
    QImage bitmap(4, 3, QImage::Format_RGB32);
    bitmap.fill(Qt::red);
    const QString picture = pictures.keep(bitmap).path;
    // The same image kept twice gives two files, so removing this one leaves the other in place.
    const QString alreadyGone = pictures.keep(bitmap).path;
    ASSERT_TRUE(QFile::remove(alreadyGone));

    pictures.removeAtShutDown(GetParam().keepPictures);
    EXPECT_EQ(QFile::exists(picture), GetParam().keepPictures);
    // The list of this run is emptied in both cases, also when the files themselves stay.
    EXPECT_TRUE(pictures.madeThisRun().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(SaveHistory, TemporaryPicturesShutDown,
                         ::testing::Values(ShutDownCase{"history_saved", true},
                                           ShutDownCase{"history_not_saved", false}),
                         [](const auto &info) { return std::string(info.param.name); });

// The start-up sweep: only old pictures of ours that nothing lists.
TEST(TemporaryPicturesSweep, RemovesOnlyOldPicturesNothingLists)
{
    QTemporaryDir dir;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Makes an empty file whose modification time lies the given number of seconds before now; a
    // negative age would put it in the future.
    const auto picture = [&](const char *name, qint64 ageSeconds) {
        const QString path = touch(dir, name);
        QFile file(path);
        // The file must be open for its time to be set, and nothing is written afterwards that
        // would change the time again.
        file.open(QIODevice::ReadWrite);
        file.setFileTime(now.addSecs(-ageSeconds), QFileDevice::FileModificationTime);
        return path;
    };
    // The two orphans lie a minute to either side of this limit. The files that must survive for
    // another reason are 30 times as old, so their age cannot be what spares them.
    const qint64 day = TemporaryPictures::kOrphanAgeSeconds;
    const QString oldOrphan = picture("TMPold~Lupora_Temp.BMP", day + 60);
    const QString youngOrphan = picture("TMPyoung~Lupora_Temp.BMP", day - 60);
    const QString stored = picture("TMPstored~Lupora_Temp.BMP", 30 * day);
    const QString listed = picture("TMPlisted~Lupora_Temp.BMP", 30 * day);
    const QString claimed = picture("TMPclaimed~Lupora_Temp.BMP", 30 * day);
    const QString notOurs = picture("notes.txt", 30 * day);

    TemporaryPictures other(dir.path());
    ASSERT_TRUE(other.publish({claimed}));
    TemporaryPictures pictures(dir.path());
    // The settings file may spell the folder differently.
    const QString storedAsWritten = dir.path() + QStringLiteral("//TMPstored~Lupora_Temp.BMP");

    // The result counts deleted files: of the six only oldOrphan goes. The stored picture is
    // passed with a double slash before its name, so paths have to be compared in a normalised
    // form.
    EXPECT_EQ(pictures.removeOrphaned({storedAsWritten, listed}, now), 1);
    EXPECT_FALSE(QFile::exists(oldOrphan));
    for (const QString &kept : {youngOrphan, stored, listed, claimed, notOurs})
        EXPECT_TRUE(QFile::exists(kept)) << kept.toStdString();
}

// A removed entry's picture goes unless another entry or another instance lists it, and only
// when it is one of ours.
TEST(TemporaryPicturesRelease, DeletesOnlyPicturesNothingElseLists)
{
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString twice = touch(dir, "TMPtwice~Lupora_Temp.BMP");
    const QString claimed = touch(dir, "TMPclaimed~Lupora_Temp.BMP");
    TemporaryPictures pictures(dir.path());
    QImage bitmap(2, 2, QImage::Format_RGB32);
    bitmap.fill(Qt::blue);
    const QString alone = pictures.keep(bitmap).path;
    // It carries the ending of our pictures but lies in another folder, so the ending alone must
    // not be enough to delete a file.
    const QString users = touch(elsewhere, "mine~Lupora_Temp.BMP");
    TemporaryPictures other(dir.path());
    ASSERT_TRUE(other.publish({claimed}));

    // The second list holds the entries that remain; twice is in both, as when two entries show
    // the same picture and one is removed.
    pictures.release({twice, claimed, alone, users}, {twice});
    EXPECT_TRUE(QFile::exists(twice));
    EXPECT_TRUE(QFile::exists(claimed));
    EXPECT_FALSE(QFile::exists(alone));
    EXPECT_TRUE(QFile::exists(users));
    // Only alone came from keep(), so releasing it leaves nothing made by this run.
    EXPECT_TRUE(pictures.madeThisRun().isEmpty());
}

struct GoneCase
{
    const char *name;
    // A plain function pointer is enough because the lambdas in the table capture nothing; they
    // get all they work on as arguments.
    void (*remove)(TemporaryPictures &pictures, const QString &picture);
};

class TemporaryPicturesGone : public ::testing::TestWithParam<GoneCase>
{
};

// However a picture of ours goes, its thumbnails in the shared cache go too: no copy of a
// cleared screenshot stays behind.
TEST_P(TemporaryPicturesGone, TakeTheirSharedThumbnailsAlong)
{
    QTemporaryDir dir;
    const SharedThumbnails shared(dir.filePath(QStringLiteral("thumbnails")));
    TemporaryPictures pictures(dir.path(), shared);
    // The size is above the limit of 400 by 260, so the picture is one that gets thumbnails.
    QImage bitmap(800, 600, QImage::Format_RGB32);
    bitmap.fill(Qt::green);
    const QString picture = pictures.keep(bitmap).path;
    ASSERT_EQ(shared.write(picture, bitmap).error, std::nullopt);
    const QStringList thumbnails{shared.pathOf(picture, ThumbnailFlavour::Large),
                                 shared.pathOf(picture, ThumbnailFlavour::Normal)};
    // Without this check a thumbnail that was never written would pass for one that was removed.
    for (const QString &thumbnail : thumbnails)
        ASSERT_TRUE(QFile::exists(thumbnail));

    GetParam().remove(pictures, picture);
    EXPECT_FALSE(QFile::exists(picture));
    for (const QString &thumbnail : thumbnails)
        EXPECT_FALSE(QFile::exists(thumbnail)) << thumbnail.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, TemporaryPicturesGone,
    ::testing::Values(
        GoneCase{"entry_removed", [](TemporaryPictures &pictures,
                                     const QString &picture) { pictures.release({picture}, {}); }},
        GoneCase{"history_cleared", [](TemporaryPictures &pictures,
                                       const QString &) { pictures.removeMadeThisRun(); }},
        GoneCase{
            "program_ends_without_saved_history",
            [](TemporaryPictures &pictures, const QString &) { pictures.removeAtShutDown(false); }},
        GoneCase{"start_up_sweep_of_an_orphan",
                 [](TemporaryPictures &pictures, const QString &) {
                     // The picture was only just made, so the clock handed to the sweep is moved
                     // forward instead of ageing the file.
                     const QDateTime later = QDateTime::currentDateTimeUtc().addSecs(
                         TemporaryPictures::kOrphanAgeSeconds + 60);
                     // The empty list says that no stored history refers to the picture; having
                     // been made by this same object does not spare it.
                     pictures.removeOrphaned({}, later);
                 }}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace lupora
