// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/ThumbnailFiles.h"

#include "codecs/PictureWriters.h"
#include "history/ProcessLock.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lupora {
namespace {

// Left half red, right half blue: a stretch that mixes up columns shows.
QImage twoColourPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // Format_RGB32 keeps one 32-bit QRgb per pixel, which is what lets a scan line be written
        // through a QRgb pointer. Another format would need another pointer type here.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // The halving is whole-number division, so with an odd width the middle column turns blue:
        // at width 5, columns 0 and 1 are red and 2 to 4 blue.
        for (int x = 0; x < width; ++x)
            line[x] = x < width / 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255);
    }
    return image;
}

// Replaces what the file held before. The check is EXPECT because the fatal ASSERT macros work
// only in functions returning void. QFile closes and flushes when it goes out of scope, so the
// caller finds the bytes, size and time on disk.
QString writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// One row of the size table: a picture's size, whether it needs a thumbnail, and the size each
// flavour would have. The two sizes are expected even where none is needed.
struct SizeCase
{
    // Becomes part of the GoogleTest test name, so it must be unique in its table and hold only
    // letters, digits and underscores.
    const char *name;
    QSize picture;
    bool needs;
    QSize large;
    QSize normal;
};

class ThumbnailSizes : public ::testing::TestWithParam<SizeCase>
{
};

TEST_P(ThumbnailSizes, FollowTheThresholdsAndFitTheSquare)
{
    const SizeCase &c = GetParam();
    EXPECT_EQ(NeedsThumbnail(c.picture), c.needs);
    EXPECT_EQ(ThumbnailSize(c.picture, ThumbnailFlavour::Large), c.large);
    EXPECT_EQ(ThumbnailSize(c.picture, ThumbnailFlavour::Normal), c.normal);
}

// One side over its limit is enough to need a thumbnail. The longer side becomes 256 or 128 and
// the other is rounded to the nearest pixel, not cut: 401 x 100 gives 100 * 256 / 401 = 63.8, so
// 64, while 400 x 260 gives 166.4, so 166. Nothing is enlarged, and a side that would round to 0
// stays at 1, except for an empty picture, which gives an empty size.
INSTANTIATE_TEST_SUITE_P(
    Table, ThumbnailSizes,
    ::testing::Values(
        SizeCase{"exactly_400_by_260_needs_none", {400, 260}, false, {256, 166}, {128, 83}},
        SizeCase{"one_row_higher_than_260", {100, 261}, true, {98, 256}, {49, 128}},
        SizeCase{"one_column_wider_than_400", {401, 100}, true, {256, 64}, {128, 32}},
        SizeCase{"photo_4_by_3", {2000, 1500}, true, {256, 192}, {128, 96}},
        SizeCase{"small_enough_keeps_its_size", {200, 100}, false, {200, 100}, {128, 64}},
        SizeCase{"panorama_100000_by_1_bounded", {100000, 1}, true, {256, 1}, {128, 1}},
        SizeCase{"needle_1_by_100000_at_least_one_column", {1, 100000}, true, {1, 256}, {1, 128}},
        SizeCase{"empty_picture", {0, 0}, false, {}, {}}),
    [](const auto &info) { return std::string(info.param.name); });

// Each test gets a temporary folder of its own, with pictures and thumbnails in separate
// subfolders. Calls to shared() build a new object on the same root, so what one call writes and
// another reads passes through the files on disk.
class ThumbnailFilesTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString pictures() const { return dir.filePath(QStringLiteral("pictures")); }
    QString root() const { return dir.filePath(QStringLiteral("thumbnails")); }
    SharedThumbnails shared() const { return SharedThumbnails(root()); }
    // Only the pictures folder is made. The thumbnail root stays absent until something writes to
    // it, which lets a test prove that nothing was written. A failed ASSERT here keeps the test
    // body from running.
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(pictures())); }

    // A picture file of the user's.
    QString pngFile(const QString &name, QSize size)
    {
        // The name may contain a subfolder, but that folder must exist already, as opening a file
        // for writing creates none.
        return writeFile(pictures() + QLatin1Char('/') + name,
                         testing::writePng(twoColourPicture(size.width(), size.height())));
    }
};

// What a file manager does with a thumbnail: finds it under the MD5 of the file URI, and takes
// it only when its URI and modification time are the picture's.
TEST_F(ThumbnailFilesTest, WrittenThumbnailsFollowTheSharedCacheRules)
{
    const QString picture = pngFile(QStringLiteral("photo one.png"), {800, 400});
    ThumbnailFiles files(shared());
    ASSERT_EQ(files.MakeThumbnail(twoColourPicture(800, 400), picture).error, std::nullopt);

    // The URI is put together by hand rather than taken from uriOf(), so an error there cannot
    // hide in both sides of the comparison. Only spaces are escaped, so the path must hold no
    // other character that needs it.
    const QByteArray uri = "file://" + QFile::encodeName(picture).replace(" ", "%20");
    const QString md5 =
        QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex());
    const QString large = root() + QStringLiteral("/large/") + md5 + QStringLiteral(".png");
    const QString normal = root() + QStringLiteral("/normal/") + md5 + QStringLiteral(".png");
    EXPECT_EQ(files.ThumbnailFileFor(picture), large);
    for (const auto &[path, size] : {std::pair{large, QSize(256, 128)}, {normal, QSize(128, 64)}}) {
        SCOPED_TRACE(path.toStdString());
        QImageReader reader(path, "png");
        const QImage read = reader.read();
        ASSERT_EQ(read.size(), size);
        EXPECT_EQ(read.text(QStringLiteral("Thumb::URI")).toLatin1(), uri);
        EXPECT_EQ(read.text(QStringLiteral("Thumb::MTime")).toLongLong(),
                  QFileInfo(picture).lastModified().toSecsSinceEpoch());
        EXPECT_EQ(read.text(QStringLiteral("Thumb::Size")).toLongLong(), QFileInfo(picture).size());
        // Both samples lie far from the colour seam, where scaling may blend red and blue: columns
        // 10 and 246 with the seam at 128, or 10 and 118 with it at 64.
        EXPECT_EQ(read.pixel(10, size.height() / 2), qRgb(255, 0, 0));
        EXPECT_EQ(read.pixel(size.width() - 10, size.height() / 2), qRgb(0, 0, 255));
        // On Unix, Qt reports the rights of the current user beside those of the owner, so both
        // pairs are masked out. What remains must be empty: nothing for group or others, and no
        // execute bit.
        EXPECT_EQ(QFileInfo(path).permissions() &
                      ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                  QFile::Permissions());
        const QFileInfo folder(QFileInfo(path).absolutePath());
        EXPECT_EQ(folder.permissions() &
                      (QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther),
                  QFile::Permissions());
        EXPECT_EQ(QDir(folder.absoluteFilePath()).entryList(QDir::Files).size(), 1); // no leftovers
    }
    EXPECT_EQ(shared().readFresh(picture, ThumbnailFlavour::Large).size(), QSize(256, 128));
}

// The md5 names follow the URI, escaped, of the absolute path, as every program computes them.
TEST_F(ThumbnailFilesTest, ThumbnailNameIsTheMd5OfTheFileUri)
{
    // Two slashes belong to the scheme and the third is the root of the path. A single different
    // byte gives another MD5, and so a file other programs would not find; even the case of the
    // hex digits in an escape matters.
    EXPECT_EQ(SharedThumbnails::uriOf(QStringLiteral("/tmp/x.png")),
              QByteArray("file:///tmp/x.png"));
    const QByteArray md5 =
        QCryptographicHash::hash("file:///tmp/x.png", QCryptographicHash::Md5).toHex();
    EXPECT_EQ(shared().pathOf(QStringLiteral("/tmp/x.png"), ThumbnailFlavour::Normal),
              root() + QStringLiteral("/normal/") + QLatin1String(md5) + QStringLiteral(".png"));
    EXPECT_EQ(SharedThumbnails::uriOf(QStringLiteral("/tmp/a b/é.png")),
              QByteArray("file:///tmp/a%20b/%C3%A9.png"));
}

struct StaleCase
{
    const char *name;
    QByteArray uri; // empty: the picture's own
    // Seconds added to the picture's real time before it is stored in the thumbnail. With -10 the
    // thumbnail claims a picture ten seconds older than the one on disk, as if that had been saved
    // again since.
    qint64 mtimeShift;
    bool fresh;
};

// ThumbnailFilesTest already derives from ::testing::Test, so only the parameter interface is
// added; TestWithParam would bring in a second Test base.
class StaleThumbnails : public ThumbnailFilesTest, public ::testing::WithParamInterface<StaleCase>
{
};

// Thumbnails another program wrote are used when they match, and a stale one is not.
TEST_P(StaleThumbnails, AreReadOnlyWhenUriAndTimeMatch)
{
    const StaleCase &c = GetParam();
    const QString picture = pngFile(QStringLiteral("shared.png"), {600, 600});
    const qint64 mtime = QFileInfo(picture).lastModified().toSecsSinceEpoch();
    QImage other(128, 128, QImage::Format_ARGB32);
    // The colour under the zero alpha is black. If reading merely dropped the alpha channel, the
    // pixel checked below would be black instead of white.
    other.fill(qRgba(0, 0, 0, 0)); // transparent: drawn on white
    // Qt saves these texts inside the PNG, so they must be set before save().
    other.setText(QStringLiteral("Thumb::URI"),
                  QString::fromLatin1(c.uri.isEmpty() ? SharedThumbnails::uriOf(picture) : c.uri));
    other.setText(QStringLiteral("Thumb::MTime"), QString::number(mtime + c.mtimeShift));
    // The file lies under the picture's own MD5 name in each case, also when the URI stored in it
    // is another picture's. The name alone would therefore match, and only the stored texts can
    // make it stale.
    const QString path = shared().pathOf(picture, ThumbnailFlavour::Normal);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    ASSERT_TRUE(other.save(path, "png"));

    const QImage read = shared().readFresh(picture, ThumbnailFlavour::Normal);
    EXPECT_EQ(!read.isNull(), c.fresh);
    if (c.fresh) {
        EXPECT_EQ(read.format(), QImage::Format_RGB32);
        EXPECT_EQ(read.pixel(5, 5), qRgb(255, 255, 255));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, StaleThumbnails,
                         ::testing::Values(StaleCase{"matching", {}, 0, true},
                                           StaleCase{"picture_changed_since", {}, -10, false},
                                           StaleCase{"other_picture_uri", "file:///elsewhere.png",
                                                     0, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ThumbnailFilesTest, SmallOrUndecodablePictureGetsNone)
{
    ThumbnailFiles files(shared());
    // This path is never written to. The size of the image handed over decides, and 400 x 260 is
    // the largest that needs no thumbnail. Having none is no error, and the lookup then answers
    // with the picture's own path.
    const QString small = pictures() + QStringLiteral("/small.png");
    EXPECT_EQ(files.MakeThumbnail(twoColourPicture(400, 260), small).error, std::nullopt);
    EXPECT_EQ(files.ThumbnailFileFor(small), small);

    const QString corrupt =
        writeFile(pictures() + QStringLiteral("/corrupt.jpg"), QByteArray(5000, 'x'));
    const ThumbnailSource source = LoadImageForThumbnail(corrupt);
    EXPECT_TRUE(source.image.isNull());
    // A null image means no thumbnail and no error, both through the list and through
    // WriteThumbnailFile, which is given only the shared cache.
    EXPECT_EQ(files.MakeThumbnail(source.image, corrupt, source.pictureSize).error, std::nullopt);
    const ThumbnailOutcome outcome =
        WriteThumbnailFile(source.image, source.pictureSize, corrupt, shared());
    EXPECT_TRUE(outcome.thumbnailPath.isEmpty());
    EXPECT_EQ(outcome.error, std::nullopt);
    EXPECT_TRUE(files.isEmpty());
    EXPECT_FALSE(QFile::exists(root()));
}

// A 600 x 880 JPEG decodes at half its size, the smallest that still fills a large thumbnail;
// the thumbnail keeps the picture's shape.
TEST_F(ThumbnailFilesTest, ReducedJpegDecodeStillGetsItsThumbnail)
{
    const QString picture =
        writeFile(pictures() + QStringLiteral("/tall.jpg"),
                  testing::writeJpeg(twoColourPicture(600, 880), testing::JpegKind::Baseline));
    // The thumbnail will be 175 x 256, as 600 * 256 / 880 = 174.5. Half size, 300 x 440, still
    // covers that; a quarter, 150 x 220, would have to be enlarged. pictureSize keeps the full
    // size, so it is passed on beside the reduced image.
    const ThumbnailSource source = LoadImageForThumbnail(picture);
    ASSERT_FALSE(source.image.isNull());
    EXPECT_EQ(source.pictureSize, QSize(600, 880));
    EXPECT_EQ(source.image.size(), QSize(300, 440));

    ThumbnailFiles files(shared());
    ASSERT_EQ(files.MakeThumbnail(source.image, picture, source.pictureSize).error, std::nullopt);
    EXPECT_EQ(QImage(files.ThumbnailFileFor(picture)).size(), QSize(175, 256));
}

TEST_F(ThumbnailFilesTest, PathThatPrefixesAnotherFindsAndDropsOnlyItsOwn)
{
    ThumbnailFiles files(shared());
    const QString a = pngFile(QStringLiteral("a.jpg"), {900, 300});
    const QString aPng = pngFile(QStringLiteral("a.jpg.png"), {500, 300});
    // The longer path is listed first, so a lookup that accepted the first entry beginning with
    // "a.jpg" would return the wrong thumbnail. The heights tell them apart: 300 * 256 / 900 gives
    // 85, and 300 * 256 / 500 gives 154.
    ASSERT_EQ(files.MakeThumbnail(twoColourPicture(500, 300), aPng).error, std::nullopt);
    ASSERT_EQ(files.MakeThumbnail(twoColourPicture(900, 300), a).error, std::nullopt);
    const QString thumbA = files.ThumbnailFileFor(a);
    const QString thumbAPng = files.ThumbnailFileFor(aPng);
    EXPECT_EQ(QImage(thumbA).width(), 256);
    EXPECT_EQ(QImage(thumbA).height(), 85);
    EXPECT_EQ(QImage(thumbAPng).height(), 154);

    files.RemoveThumbnail(a);
    EXPECT_EQ(files.ThumbnailFileFor(a), a);
    EXPECT_EQ(files.ThumbnailFileFor(aPng), thumbAPng);
    EXPECT_TRUE(QFile::exists(thumbA)); // the shared cache keeps it for other programs
    files.RemoveThumbnail(a);           // nothing left for it: no change
    EXPECT_EQ(files.lines().size(), 1U);
}

// Linux names are case-sensitive: the real stored path comes back, never an upper-cased one.
TEST_F(ThumbnailFilesTest, OtherLetterCaseFindsTheStoredThumbnailPath)
{
    ThumbnailFiles files(shared());
    const QString picture = pngFile(QStringLiteral("Photo.jpg"), {800, 400});
    ASSERT_EQ(files.MakeThumbnail(twoColourPicture(800, 400), picture).error, std::nullopt);
    const QString thumbnail = files.ThumbnailFileFor(picture);
    // Upper-casing changes the whole path, folders included, not just the file name.
    EXPECT_EQ(files.ThumbnailFileFor(picture.toUpper()), thumbnail);
    EXPECT_TRUE(QFile::exists(thumbnail));
}

// The listed pairs hold paths whole, also those with an "=" in them.
TEST_F(ThumbnailFilesTest, PathWithEqualsSignAndLongNameKeepTheirThumbnails)
{
    ASSERT_TRUE(QDir().mkpath(pictures() + QStringLiteral("/x=1")));
    // The second name takes 244 bytes in UTF-8, close to the 255 that common Linux file systems
    // allow. Escaped in a URI, each é grows to six characters, but the MD5 name stays at 32
    // digits.
    const QStringList names{QStringLiteral("x=1/a=b.png"),
                            QString(120, QChar(u'é')) + QStringLiteral(".png")};
    ThumbnailFiles files(shared());
    for (const QString &name : names) {
        const QString picture = pngFile(name, {800, 400});
        ASSERT_EQ(files.MakeThumbnail(twoColourPicture(800, 400), picture).error, std::nullopt);
        EXPECT_TRUE(QFile::exists(files.ThumbnailFileFor(picture)));
    }
    EXPECT_EQ(files.text().size(), 2);
    files.removeAll();
    EXPECT_TRUE(files.isEmpty());
}

// A thumbnail that cannot be written lists no file, yet is there to draw: the cache is only a
// cache.
TEST_F(ThumbnailFilesTest, WriteErrorsListNothingButKeepTheThumbnailToDraw)
{
    // The cache's folder is a file: no thumbnail can be made in it.
    const QString notAFolder = writeFile(dir.filePath(QStringLiteral("plain")), "x");
    // A plain file in the folder's place stops every user, whereas removing write permission would
    // not stop a test run as root.
    ThumbnailFiles files{SharedThumbnails(notAFolder)};
    const QString picture = pngFile(QStringLiteral("a.png"), {800, 400});
    const ThumbnailOutcome outcome = files.MakeThumbnail(twoColourPicture(800, 400), picture);
    ASSERT_TRUE(outcome.error.has_value());
    EXPECT_TRUE(outcome.error->contains(notAFolder));
    EXPECT_TRUE(outcome.thumbnailPath.isEmpty());
    EXPECT_EQ(outcome.image.size(), QSize(256, 128));
    EXPECT_TRUE(files.isEmpty());

    // Unlike MakeThumbnail, write() reports a null image as an error, and likewise a picture that
    // does not exist on disk.
    EXPECT_TRUE(shared().write(picture, QImage()).error.has_value());
    EXPECT_TRUE(shared()
                    .write(pictures() + QStringLiteral("/gone.png"), twoColourPicture(800, 400))
                    .error.has_value());
}

// Earlier versions kept each run's thumbnails in a private folder held by a lock; a start
// removes those of ended runs, but neither a running instance's nor the pasted pictures a saved
// history refers to.
TEST_F(ThumbnailFilesTest, StartUpSweepRemovesOnlyPrivateThumbnailsOfEndedRuns)
{
    const QString base = dir.filePath(QStringLiteral("cache"));
    ASSERT_TRUE(QDir().mkpath(base));
    const QString pasted = writeFile(base + QStringLiteral("/TMPab12cd~Lupora_Temp.BMP"), "BM");
    const QString pastedThumbnailBeside =
        writeFile(base + QStringLiteral("/TMPzz99zz.png.BMP"), "BM"); // no run folder of ours

    // Three states of a run: a folder with a dead lock, a folder whose lock is held, and a dead
    // lock without a folder.
    const QString ended = base + QStringLiteral("/thumbnails-AAAAAA");
    const QString running = base + QStringLiteral("/thumbnails-BBBBBB");
    const QString lockOnly = base + QStringLiteral("/thumbnails-CCCCCC");
    for (const QString &folder : {ended, running}) {
        ASSERT_TRUE(QDir().mkpath(folder));
        writeFile(folder + QStringLiteral("/TMPx1.png.BMP"), "BM");
    }
    // A lock whose process is gone, as a killed run leaves it.
    const QByteArray deadLock = "999999999\nlupora\n" + QSysInfo::machineHostName().toUtf8() + '\n';
    writeFile(ended + QStringLiteral(".lock"), deadLock);
    writeFile(lockOnly + QStringLiteral(".lock"), deadLock);
    // Must live to the end of the test: destroying a QLockFile releases it, and the sweep would
    // then see this run as ended.
    const std::unique_ptr<QLockFile> held = processLockFor(running);
    ASSERT_TRUE(held->tryLock(0));

    // Counts removed folders: the lock without a folder goes too, but adds nothing to the 1.
    EXPECT_EQ(RemoveLeftoverThumbnails(base), 1);
    EXPECT_FALSE(QFile::exists(ended));
    EXPECT_FALSE(QFile::exists(ended + QStringLiteral(".lock")));
    EXPECT_FALSE(QFile::exists(lockOnly + QStringLiteral(".lock")));
    EXPECT_TRUE(QFile::exists(running + QStringLiteral("/TMPx1.png.BMP")));
    EXPECT_TRUE(QFile::exists(running + QStringLiteral(".lock")));
    EXPECT_TRUE(QFile::exists(pasted));
    EXPECT_TRUE(QFile::exists(pastedThumbnailBeside));
    EXPECT_EQ(RemoveLeftoverThumbnails(base), 0);
}

} // namespace
} // namespace lupora
