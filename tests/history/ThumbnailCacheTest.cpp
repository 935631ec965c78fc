// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/ThumbnailCache.h"

#include "codecs/PictureWriters.h"
#include "history/ThumbnailFiles.h"

#include <QColorSpace>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace lupora {
namespace {

QImage plain(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

class ThumbnailCacheTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    ThumbnailFiles files{SharedThumbnails(dir.filePath(QStringLiteral("thumbnails")))};

    QString writePng(const char *name, const QImage &image) const
    {
        const QString path = dir.filePath(QLatin1String(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testing::writePng(image));
        return path;
    }

    // Gives the file a modification time of its own, as a later save would.
    static void setModified(const QString &path, const QDateTime &when)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    }
};

TEST_F(ThumbnailCacheTest, DecodesOnceUntilTheFileChanges)
{
    const QString small = writePng("small.png", plain(120, 80, qRgb(0, 128, 0)));
    ThumbnailCache cache(files);
    const QImage first = cache.thumbnailFor(small);
    ASSERT_EQ(first.size(), QSize(120, 80));
    EXPECT_EQ(first.pixel(0, 0), qRgb(0, 128, 0));
    for (int paint = 0; paint < 3; ++paint)
        EXPECT_EQ(cache.thumbnailFor(small).pixel(0, 0), qRgb(0, 128, 0));
    EXPECT_EQ(cache.decodeCount(), 1);

    // Rewritten with a later time: decoded again, new picture.
    writePng("small.png", plain(120, 80, qRgb(200, 0, 0)));
    setModified(small, QDateTime::currentDateTime().addSecs(60));
    EXPECT_EQ(cache.thumbnailFor(small).pixel(0, 0), qRgb(200, 0, 0));
    EXPECT_EQ(cache.decodeCount(), 2);

    // Rewritten at a new size, keeping the time: decoded again too.
    const QDateTime kept = QFileInfo(small).lastModified();
    writePng("small.png", plain(60, 40, qRgb(0, 0, 200)));
    setModified(small, kept);
    EXPECT_EQ(cache.thumbnailFor(small).size(), QSize(60, 40));
    EXPECT_EQ(cache.decodeCount(), 3);
}

TEST_F(ThumbnailCacheTest, DrawsTheThumbnailFileReducedToTheKeptHeight)
{
    // Drawn only from its thumbnail.
    const QString picture = writePng("photo.png", plain(1500, 1000, qRgb(10, 20, 30)));
    ASSERT_EQ(files.MakeThumbnail(plain(1500, 1000, qRgb(10, 20, 30)), picture).error,
              std::nullopt);
    ThumbnailCache cache(files);
    const QImage drawn = cache.thumbnailFor(picture);
    EXPECT_EQ(drawn.size(), QSize(192, ThumbnailCache::kKeptHeight)); // from the 256 x 171 file
    EXPECT_EQ(drawn.pixel(5, 5), qRgb(10, 20, 30));

    // A new thumbnail file for the same path (removed and added again) is a new picture.
    files.RemoveThumbnail(picture);
    ASSERT_EQ(files.MakeThumbnail(plain(1000, 1000, qRgb(90, 90, 90)), picture).error,
              std::nullopt);
    EXPECT_EQ(cache.thumbnailFor(picture).size(), QSize(128, 128));
    EXPECT_EQ(cache.decodeCount(), 2);
}

// While a worker makes a thumbnail, drawing must not decode the large picture itself.
// A picture drawn from its own file (too small for a thumbnail) is read as the view reads it:
// a turned Display P3 photo is turned and converted, or with both toggles off shows its stored
// layout and numbers; changing the toggles drops what was kept.
TEST_F(ThumbnailCacheTest, ReadsPicturesAsTheViewIsToldTo)
{
    const QRgb stored = qRgb(200, 80, 60);
    QByteArray jpeg = testing::writeJpeg(plain(40, 20, stored), testing::JpegKind::Baseline, 100);
    jpeg = testing::withJpegSegment(
        jpeg, 0xe2,
        testing::jpegIccSegments(QColorSpace(QColorSpace::DisplayP3).iccProfile()).constFirst());
    jpeg = testing::withJpegSegment(jpeg, 0xe1, testing::exifBlock(6));
    const QString path = dir.filePath(QStringLiteral("turned.jpg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(jpeg);
    file.close();
    ThumbnailCache cache(files);
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 2 && std::abs(qGreen(a) - qGreen(b)) <= 2 &&
               std::abs(qBlue(a) - qBlue(b)) <= 2;
    };

    const QImage shown = cache.thumbnailFor(path);
    EXPECT_EQ(shown.size(), QSize(20, 40));
    EXPECT_FALSE(near(shown.pixel(10, 20), stored));

    EXPECT_TRUE(cache.setReading(false, false));
    const QImage asStored = cache.thumbnailFor(path);
    EXPECT_EQ(asStored.size(), QSize(40, 20));
    EXPECT_TRUE(near(asStored.pixel(20, 10), stored));
    EXPECT_EQ(cache.decodeCount(), 2);

    EXPECT_FALSE(cache.setReading(false, false));
    EXPECT_TRUE(cache.setReading(true, true));
    EXPECT_EQ(cache.thumbnailFor(path), shown);
}

TEST_F(ThumbnailCacheTest, PendingThumbnailDrawsNothingUntilItsFileIsListed)
{
    const QString picture = writePng("big.png", plain(900, 600, qRgb(5, 6, 7)));
    files.markPending(picture);
    ThumbnailCache cache(files);
    EXPECT_TRUE(cache.thumbnailFor(picture).isNull());
    EXPECT_EQ(cache.decodeCount(), 0);

    const ThumbnailSource source = LoadImageForThumbnail(picture);
    const ThumbnailOutcome made =
        WriteThumbnailFile(source.image, source.pictureSize, picture, files.shared());
    ASSERT_FALSE(made.thumbnailPath.isEmpty());
    files.add(picture, made.thumbnailPath);
    EXPECT_EQ(cache.thumbnailFor(picture).size(),
              QSize(192, 128)); // the 256 x 171 file, kept reduced
    EXPECT_EQ(cache.decodeCount(), 1);

    // Handed the worker's picture of the file, drawing decodes nothing until the file changes.
    ThumbnailCache handed(files);
    handed.keep(picture, made.thumbnailPath, made.image);
    EXPECT_EQ(handed.thumbnailFor(picture).size(), QSize(192, 128));
    EXPECT_EQ(handed.decodeCount(), 0);
    setModified(made.thumbnailPath, QDateTime::currentDateTime().addSecs(60));
    EXPECT_EQ(handed.thumbnailFor(picture).size(), QSize(192, 128));
    EXPECT_EQ(handed.decodeCount(), 1);
}

TEST_F(ThumbnailCacheTest, MissingAndUndecodableFilesGiveNothingAndAreNotDecodedAgain)
{
    ThumbnailCache cache(files);
    EXPECT_TRUE(cache.thumbnailFor(dir.filePath(QStringLiteral("gone.png"))).isNull());
    EXPECT_EQ(cache.decodeCount(), 0);

    const QString corrupt = dir.filePath(QStringLiteral("corrupt.png"));
    QFile file(corrupt);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(300, 'z'));
    file.close();
    EXPECT_TRUE(cache.thumbnailFor(corrupt).isNull());
    EXPECT_TRUE(cache.thumbnailFor(corrupt).isNull());
    EXPECT_EQ(cache.decodeCount(), 1);
}

TEST_F(ThumbnailCacheTest, KeepsTheMostRecentlyUsedWithinItsBudget)
{
    const QString a = writePng("a.png", plain(100, 100, qRgb(1, 1, 1)));
    const QString b = writePng("b.png", plain(100, 100, qRgb(2, 2, 2)));
    const QString c = writePng("c.png", plain(100, 100, qRgb(3, 3, 3)));
    const qint64 one = qint64(100) * 100 * 4;
    ThumbnailCache cache(files, 2 * one);

    cache.thumbnailFor(a);
    cache.thumbnailFor(b);
    cache.thumbnailFor(a); // a is now the most recent
    cache.thumbnailFor(c); // b goes
    EXPECT_EQ(cache.decodeCount(), 3);
    EXPECT_EQ(cache.heldBytes(), 2 * one);
    cache.thumbnailFor(a);
    cache.thumbnailFor(c);
    EXPECT_EQ(cache.decodeCount(), 3);
    cache.thumbnailFor(b);
    EXPECT_EQ(cache.decodeCount(), 4);

    cache.forget(b);
    EXPECT_EQ(cache.heldBytes(), one);
    cache.thumbnailFor(b);
    EXPECT_EQ(cache.decodeCount(), 5);
}

} // namespace
} // namespace lupora
