// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/ThumbnailFiles.h"

#include "codecs/PictureWriters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace lupora {
namespace {

// Left half red, right half blue: a stretch that mixes up columns shows.
QImage twoColourPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = x < width / 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255);
    }
    return image;
}

QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// The bits per pixel a BMP file's header states.
int bmpBitsPerPixel(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray header = file.read(30);
    if (header.size() < 30 || !header.startsWith("BM"))
        return -1;
    return uchar(header[28]) | (uchar(header[29]) << 8);
}

struct SizeCase
{
    const char *name;
    QSize picture;
    bool needs;
    QSize thumbnail;
};

class ThumbnailSizes : public ::testing::TestWithParam<SizeCase>
{
};

TEST_P(ThumbnailSizes, FollowTheThresholdsAndStayBounded)
{
    const SizeCase &c = GetParam();
    EXPECT_EQ(NeedsThumbnail(c.picture), c.needs);
    EXPECT_EQ(ThumbnailSize(c.picture), c.thumbnail);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ThumbnailSizes,
    ::testing::Values(
        SizeCase{"exactly_400_by_260_needs_none", {400, 260}, false, {307, 200}},
        SizeCase{"one_row_higher_than_260", {100, 261}, true, {76, 200}},
        SizeCase{"one_column_wider_than_400", {401, 100}, true, {800, 199}},
        SizeCase{"photo_3_by_2", {6000, 4000}, true, {300, 200}},
        SizeCase{"wide_800_by_100_capped_at_800_keeping_its_shape", {800, 100}, true, {800, 100}},
        SizeCase{"panorama_100000_by_1_bounded", {100000, 1}, true, {800, 1}},
        SizeCase{"needle_1_by_100000_at_least_one_column", {1, 100000}, true, {1, 200}},
        SizeCase{"empty_picture", {0, 0}, false, {}}),
    [](const auto &info) { return std::string(info.param.name); });

class ThumbnailFilesTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString pictures() const { return dir.filePath(QStringLiteral("pictures")); }
    QString cache() const { return dir.filePath(QStringLiteral("cache")); }
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(pictures())); }
};

TEST_F(ThumbnailFilesTest, LargePictureGetsA24BitThumbnailInThePrivateRunFolder)
{
    ThumbnailFiles files(cache());
    const QString picture = pictures() + QStringLiteral("/photo.jpg");
    ASSERT_EQ(files.MakeThumbnail(twoColourPicture(800, 400), picture), std::nullopt);

    ASSERT_EQ(files.lines().size(), 1U);
    const QString thumbnail = files.ThumbnailFileFor(picture);
    const QFileInfo info(thumbnail);
    EXPECT_EQ(info.absolutePath(), files.folder());
    EXPECT_TRUE(info.fileName().startsWith(QStringLiteral("TMP")));
    EXPECT_TRUE(info.fileName().endsWith(QStringLiteral("photo.jpg.BMP")));
    EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    EXPECT_EQ(bmpBitsPerPixel(thumbnail), 24);
    const QImage written(thumbnail);
    ASSERT_EQ(written.size(), QSize(400, 200));
    EXPECT_EQ(written.pixel(199, 100), qRgb(255, 0, 0));
    EXPECT_EQ(written.pixel(200, 100), qRgb(0, 0, 255));
    EXPECT_EQ(files.text(), QStringList{picture + QLatin1Char('=') + thumbnail});
}

TEST_F(ThumbnailFilesTest, SmallOrUndecodablePictureGetsNone)
{
    ThumbnailFiles files(cache());
    const QString small = pictures() + QStringLiteral("/small.png");
    EXPECT_EQ(files.MakeThumbnail(twoColourPicture(400, 260), small), std::nullopt);
    EXPECT_EQ(files.ThumbnailFileFor(small), small);

    const QString corrupt =
        writeFile(pictures() + QStringLiteral("/corrupt.jpg"), QByteArray(5000, 'x'));
    const ThumbnailSource source = LoadImageForThumbnail(corrupt);
    EXPECT_TRUE(source.image.isNull());
    EXPECT_EQ(files.MakeThumbnail(source.image, corrupt, source.pictureSize), std::nullopt);
    const ThumbnailOutcome outcome = WriteThumbnailFileFor(corrupt, files.folder());
    EXPECT_TRUE(outcome.thumbnailPath.isEmpty());
    EXPECT_EQ(outcome.error, std::nullopt);
    EXPECT_TRUE(files.isEmpty());
    EXPECT_TRUE(QDir(files.folder()).isEmpty());
}

// A reduced JPEG decode of a 300 x 440 picture is 150 x 220, inside the thresholds; the
// picture's own size must still decide, and the thumbnail keeps the picture's shape.
TEST_F(ThumbnailFilesTest, ReducedJpegDecodeStillGetsItsThumbnail)
{
    const QString picture =
        writeFile(pictures() + QStringLiteral("/tall.jpg"),
                  testing::writeJpeg(twoColourPicture(300, 440), testing::JpegKind::Baseline));
    const ThumbnailSource source = LoadImageForThumbnail(picture);
    ASSERT_FALSE(source.image.isNull());
    EXPECT_EQ(source.pictureSize, QSize(300, 440));
    EXPECT_LT(source.image.height(), 440);
    EXPECT_GE(source.image.height(), kThumbnailHeight);

    ThumbnailFiles files(cache());
    ASSERT_EQ(files.MakeThumbnail(source.image, picture, source.pictureSize), std::nullopt);
    EXPECT_EQ(QImage(files.ThumbnailFileFor(picture)).size(), QSize(136, 200));
}

TEST_F(ThumbnailFilesTest, PathThatPrefixesAnotherFindsAndRemovesOnlyItsOwn)
{
    ThumbnailFiles files(cache());
    const QString a = pictures() + QStringLiteral("/a.jpg");
    const QString aPng = pictures() + QStringLiteral("/a.jpg.png");
    ASSERT_EQ(files.MakeThumbnail(twoColourPicture(500, 300), aPng), std::nullopt);
    ASSERT_EQ(files.MakeThumbnail(twoColourPicture(900, 300), a), std::nullopt);
    const QString thumbA = files.ThumbnailFileFor(a);
    const QString thumbAPng = files.ThumbnailFileFor(aPng);
    EXPECT_EQ(QImage(thumbA).width(), 600);
    EXPECT_EQ(QImage(thumbAPng).width(), 333);

    files.RemoveThumbnail(a);
    EXPECT_EQ(files.ThumbnailFileFor(a), a);
    EXPECT_EQ(files.ThumbnailFileFor(aPng), thumbAPng);
    EXPECT_FALSE(QFile::exists(thumbA)); // a dropped line leaves no file behind
    EXPECT_TRUE(QFile::exists(thumbAPng));
    files.RemoveThumbnail(a); // nothing left for it: no change
    EXPECT_EQ(files.lines().size(), 1U);
}

// Linux names are case-sensitive: the real stored path comes back, never an upper-cased one.
TEST_F(ThumbnailFilesTest, OtherLetterCaseFindsTheStoredThumbnailPath)
{
    ThumbnailFiles files(cache());
    const QString picture = pictures() + QStringLiteral("/Photo.jpg");
    ASSERT_EQ(files.MakeThumbnail(twoColourPicture(800, 400), picture), std::nullopt);
    const QString thumbnail = files.ThumbnailFileFor(picture);
    EXPECT_EQ(files.ThumbnailFileFor(picture.toUpper()), thumbnail);
    EXPECT_TRUE(QFile::exists(thumbnail));
}

// The clean-up reads the thumbnail path from the pair, not from text split at an "=".
TEST_F(ThumbnailFilesTest, ShutDownRemovesThumbnailOfPathWithEqualsSign)
{
    ThumbnailFiles files(cache());
    const QString picture = pictures() + QStringLiteral("/x=1/a=b.jpg");
    ASSERT_EQ(files.MakeThumbnail(twoColourPicture(800, 400), picture), std::nullopt);
    const QString thumbnail = files.ThumbnailFileFor(picture);
    ASSERT_TRUE(QFile::exists(thumbnail));
    files.removeAll();
    EXPECT_FALSE(QFile::exists(thumbnail));
    EXPECT_TRUE(files.isEmpty());
}

TEST_F(ThumbnailFilesTest, LongPictureNameStillMakesAThumbnail)
{
    ThumbnailFiles files(cache());
    const QString picture =
        pictures() + QLatin1Char('/') + QString(120, QChar(u'é')) + QStringLiteral(".png");
    ASSERT_EQ(files.MakeThumbnail(twoColourPicture(800, 400), picture), std::nullopt);
    EXPECT_TRUE(QFile::exists(files.ThumbnailFileFor(picture)));
}

TEST_F(ThumbnailFilesTest, WriteErrorsAreReportedAndListNothing)
{
    // The base folder is a file: no folder of thumbnails can be made in it.
    const QString notAFolder = writeFile(dir.filePath(QStringLiteral("plain")), "x");
    ThumbnailFiles files(notAFolder);
    const std::optional<QString> error =
        files.MakeThumbnail(twoColourPicture(800, 400), pictures() + QStringLiteral("/a.png"));
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->contains(notAFolder));
    EXPECT_TRUE(files.isEmpty());

    EXPECT_TRUE(
        SaveThumbnail(twoColourPicture(800, 400), dir.filePath(QStringLiteral("missing/thumb.BMP")))
            .has_value());
    EXPECT_TRUE(SaveThumbnail(QImage(), dir.filePath(QStringLiteral("thumb.BMP"))).has_value());
}

TEST_F(ThumbnailFilesTest, DestructorRemovesTheRunFolderAndItsLock)
{
    QString folder;
    {
        ThumbnailFiles files(cache());
        ASSERT_EQ(files.MakeThumbnail(twoColourPicture(800, 400), pictures() + "/a.png"),
                  std::nullopt);
        folder = files.folder();
        EXPECT_TRUE(QFile::exists(folder + QStringLiteral(".lock")));
    }
    EXPECT_FALSE(QFile::exists(folder));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral(".lock")));
}

// A run that dies without its clean-up leaves its folder and a lock whose process is gone; the
// next start removes them, but neither a running instance's thumbnails nor the pasted pictures
// a saved history refers to.
TEST_F(ThumbnailFilesTest, StartUpSweepRemovesOnlyThumbnailsOfEndedRuns)
{
    ASSERT_TRUE(QDir().mkpath(cache()));
    const QString pasted = writeFile(cache() + QStringLiteral("/TMPab12cd~Lupora_Temp.BMP"), "BM");
    const QString pastedThumbnailBeside =
        writeFile(cache() + QStringLiteral("/TMPzz99zz.png.BMP"), "BM"); // no run folder of ours

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto *crashed = new ThumbnailFiles(cache()); // never destroyed: the run "crashes"
        const bool made =
            !crashed->MakeThumbnail(twoColourPicture(800, 400), pictures() + "/a.png").has_value();
        ::_exit(made ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const QStringList leftover = QDir(cache()).entryList({QStringLiteral("thumbnails-*")},
                                                         QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(leftover.size(), 1);
    const QString crashedFolder = cache() + QLatin1Char('/') + leftover.first();
    ASSERT_FALSE(QDir(crashedFolder).isEmpty());

    ThumbnailFiles running(cache());
    ASSERT_EQ(running.MakeThumbnail(twoColourPicture(800, 400), pictures() + "/b.png"),
              std::nullopt);
    const QString runningThumbnail = running.ThumbnailFileFor(pictures() + "/b.png");

    EXPECT_EQ(RemoveLeftoverThumbnails(cache()), 1);
    EXPECT_FALSE(QFile::exists(crashedFolder));
    EXPECT_FALSE(QFile::exists(crashedFolder + QStringLiteral(".lock")));
    EXPECT_TRUE(QFile::exists(runningThumbnail));
    EXPECT_TRUE(QFile::exists(running.folder() + QStringLiteral(".lock")));
    EXPECT_TRUE(QFile::exists(pasted));
    EXPECT_TRUE(QFile::exists(pastedThumbnailBeside));
    EXPECT_EQ(RemoveLeftoverThumbnails(cache()), 0);
}

} // namespace
} // namespace lupora
