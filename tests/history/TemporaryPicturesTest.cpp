// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/TemporaryPictures.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lupora {
namespace {

// A user and group that are not the one running the tests.
constexpr uid_t kSomeoneElse = 65534;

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

// The start-up sweep: pictures of ours that nothing lists, however young, and what killed
// writes left; never what a stored entry or a running instance lists, nor anything else.
TEST(TemporaryPicturesSweep, RemovesOnlyPicturesNothingLists)
{
    QTemporaryDir dir;
    const QString orphan = touch(dir, "TMPorphan~Lupora_Temp.BMP");
    const QString killedWrite = touch(dir, "TMPkilled~Lupora_Temp.part");
    const QString stored = touch(dir, "TMPstored~Lupora_Temp.BMP");
    const QString listed = touch(dir, "TMPlisted~Lupora_Temp.BMP");
    const QString claimed = touch(dir, "TMPclaimed~Lupora_Temp.BMP");
    const QString writtenNow = touch(dir, "TMPnow~Lupora_Temp.part");
    const QString notOurs = touch(dir, "notes.txt");
    const QString folderNamedLikeOne = dir.filePath(QStringLiteral("TMPdir~Lupora_Temp.BMP"));
    ASSERT_TRUE(QDir().mkdir(folderNamedLikeOne));
    QTemporaryDir elsewhere;
    const QString target = touch(elsewhere, "target");
    const QString link = dir.filePath(QStringLiteral("TMPlink~Lupora_Temp.BMP"));
    ASSERT_TRUE(QFile::link(target, link));

    TemporaryPictures other(dir.path());
    ASSERT_TRUE(other.publish({claimed}));
    QImage bitmap(4, 3, QImage::Format_RGB32);
    bitmap.fill(Qt::red);
    // Kept by a running instance that has not listed it yet: a paste in the making.
    const QString pasting = other.keep(bitmap).path;
    PictureClaims inFlight(dir.path());
    ASSERT_TRUE(inFlight.publish({writtenNow}));

    TemporaryPictures pictures(dir.path());
    // The settings file may spell the folder differently.
    const QString storedAsWritten = dir.path() + QStringLiteral("//TMPstored~Lupora_Temp.BMP");
    const TemporaryPictures::Sweep sweep = pictures.removeOrphaned({storedAsWritten, listed});
    EXPECT_EQ(sweep.removed, 1);
    EXPECT_EQ(sweep.refusal, QString());
    EXPECT_FALSE(QFile::exists(orphan));
    EXPECT_FALSE(QFile::exists(killedWrite));
    for (const QString &kept :
         {stored, listed, claimed, pasting, writtenNow, notOurs, folderNamedLikeOne, target})
        EXPECT_TRUE(QFile::exists(kept)) << kept.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink()) << "a link is no picture of ours";
}

// As root a file can be given to someone else: the sweep leaves it.
TEST(TemporaryPicturesSweep, LeavesAnotherUsersFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    QTemporaryDir dir;
    const QString theirs = touch(dir, "TMPtheirs~Lupora_Temp.BMP");
    ASSERT_EQ(::chown(QFile::encodeName(theirs).constData(), kSomeoneElse, kSomeoneElse), 0);
    EXPECT_EQ(TemporaryPictures(dir.path()).removeOrphaned({}).removed, 0);
    EXPECT_TRUE(QFile::exists(theirs));
}

struct UnsafeFolderCase
{
    const char *name;
    // Makes the cache folder `folder` from `target`, a folder that holds an orphan. False when
    // this user cannot make the case.
    bool (*make)(const QString &target, const QString &folder);
};

class TemporaryPicturesUnsafeFolder : public ::testing::TestWithParam<UnsafeFolderCase>
{
};

// A cache folder that is not private is left alone, orphans and all, with one message naming
// it; the instance's own claims list is not written there either.
TEST_P(TemporaryPicturesUnsafeFolder, IsLeftAloneWithAMessage)
{
    QTemporaryDir home;
    const QString target = home.filePath(QStringLiteral("target"));
    ASSERT_TRUE(QDir().mkdir(target));
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0700), 0);
    const QString orphan = target + QStringLiteral("/TMPold~Lupora_Temp.BMP");
    {
        QFile file(orphan);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.setFileTime(QDateTime::currentDateTimeUtc().addDays(-3),
                         QFileDevice::FileModificationTime);
    }
    const QString claims = target + QStringLiteral("/instance-0123456789abcdef0123456789abcdef");
    QFile(claims).open(QIODevice::WriteOnly); // another user's list, its lock free
    const QString folder = home.filePath(QStringLiteral("Lupora"));
    if (!GetParam().make(target, folder))
        GTEST_SKIP() << "only root can give a folder to another user";

    const TemporaryPictures::Sweep sweep = TemporaryPictures(folder).removeOrphaned({});
    EXPECT_EQ(sweep.removed, 0);
    EXPECT_TRUE(sweep.refusal.contains(folder)) << sweep.refusal.toStdString();
    // Looked for in the folder: the target may have been moved there.
    for (const QString &left : {orphan, claims})
        EXPECT_TRUE(QFile::exists(folder + QLatin1Char('/') + QFileInfo(left).fileName()))
            << left.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, TemporaryPicturesUnsafeFolder,
    ::testing::Values(UnsafeFolderCase{"symbolic_link_to_another_folder",
                                       [](const QString &target, const QString &folder) {
                                           return QFile::link(target, folder);
                                       }},
                      UnsafeFolderCase{"open_to_other_users",
                                       [](const QString &target, const QString &folder) {
                                           return ::chmod(QFile::encodeName(target).constData(),
                                                          0755) == 0 &&
                                                  QFile::rename(target, folder);
                                       }},
                      UnsafeFolderCase{"owned_by_another_user",
                                       [](const QString &target, const QString &folder) {
                                           return ::geteuid() == 0 &&
                                                  ::chown(QFile::encodeName(target).constData(),
                                                          kSomeoneElse, kSomeoneElse) == 0 &&
                                                  QFile::rename(target, folder);
                                       }}),
    [](const auto &info) { return std::string(info.param.name); });

// A missing folder is nothing to clean and nothing to say.
TEST(TemporaryPicturesSweep, AMissingFolderIsNoFault)
{
    QTemporaryDir home;
    const TemporaryPictures::Sweep sweep =
        TemporaryPictures(home.filePath(QStringLiteral("Lupora"))).removeOrphaned({});
    EXPECT_EQ(sweep.removed, 0);
    EXPECT_EQ(sweep.refusal, QString());
}

// A run killed in the middle of keeping a picture (here by the kernel, at the size limit of a
// full disk) leaves no file under a picture's name: an entry could list it empty or torn. What
// it leaves goes at the next start.
TEST(TemporaryPicturesKeep, AKilledWriteLeavesNoPictureAndTheNextStartSweepsIt)
{
    QTemporaryDir dir;
    QImage bitmap(400, 300, QImage::Format_RGB32);
    bitmap.fill(Qt::yellow);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        const rlimit size{64 * 1024, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &size); // SIGXFSZ, left at its default, ends the process
        TemporaryPictures(dir.path()).keep(bitmap);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the write was not cut short";
    const QStringList pictureFilter{QStringLiteral("*~Lupora_Temp.BMP")};
    EXPECT_EQ(QDir(dir.path()).entryList(pictureFilter, QDir::Files), QStringList());
    ASSERT_FALSE(QDir(dir.path()).entryList({"*~Lupora_Temp.part"}, QDir::Files).isEmpty());

    EXPECT_EQ(TemporaryPictures(dir.path()).removeOrphaned({}).removed, 0);
    EXPECT_EQ(QDir(dir.path()).entryList({"TMP*"}, QDir::Files), QStringList());
}

// A kept picture is whole under its name and claimed at once, so that another instance that
// starts before the history lists it leaves it.
TEST(TemporaryPicturesKeep, AKeptPictureIsWholeAndClaimed)
{
    QTemporaryDir dir;
    TemporaryPictures pictures(dir.path());
    QImage bitmap(40, 30, QImage::Format_RGB32);
    bitmap.fill(Qt::magenta);
    const TemporaryPictures::Kept kept = pictures.keep(bitmap);
    ASSERT_EQ(kept.error, QString());
    EXPECT_EQ(QImage(kept.path).convertToFormat(QImage::Format_RGB32), bitmap);
    EXPECT_TRUE(PictureClaims(dir.path()).claimedByOthers().contains(kept.path));
    EXPECT_EQ(QDir(dir.path()).entryList({"*~Lupora_Temp.part"}, QDir::Files), QStringList());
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
                     // Ended with a saved history that the next start no longer has.
                     pictures.removeAtShutDown(true);
                     pictures.removeOrphaned({});
                 }}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace lupora
