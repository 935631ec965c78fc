// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/PictureDecoder.h"

#include "codecs/AvifWriter.h"
#include "codecs/BmpDecoder.h"
#include "codecs/CodecTestHelpers.h"
#include "codecs/HeicWriter.h"
#include "codecs/JxlWriter.h"
#include "codecs/PictureProblems.h"
#include "codecs/PictureWriters.h"
#include "codecs/TiffWriter.h"
#include "codecs/WebpWriters.h"
#include "support/UnwrittenPipe.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace lupora {
namespace {

using namespace lupora::testing;

QString writeFile(const QTemporaryDir &dir, const char *name, const QByteArray &bytes)
{
    const QString path = dir.filePath(QString::fromUtf8(name));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

GifFrameSpec gifFrame(QRect rect, QByteArray indexes)
{
    GifFrameSpec frame;
    frame.rect = rect;
    frame.indexes = std::move(indexes);
    return frame;
}

QByteArray bmpOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

TEST(DecodePictureFile, ContentDecidesTheDecoderWhateverTheName)
{
    const QImage source = gradientPicture(16, 8);
    QTemporaryDir dir;
    const struct
    {
        const char *name;
        QByteArray bytes;
        const char *format; // the id of the format the content shows
    } cases[] = {
        {"picture.bmp.jpg", writeJpeg(source, JpegKind::Baseline), "jpeg"},
        {"saved-as.jpg", writePng(source), "png"},
        {"OLD.GIF.png", bmpOf(source), "bmp"},
        {"no-extension", writePng(source), "png"},
    };
    for (const auto &c : cases) {
        const DecodedPicture picture = decodePictureFile(writeFile(dir, c.name, c.bytes));
        EXPECT_TRUE(picture.isComplete()) << c.name << ": " << picture.error.toStdString();
        EXPECT_EQ(picture.format, pictureFormat(QLatin1StringView(c.format))) << c.name;
        EXPECT_EQ(picture.image.size(), QSize(16, 8)) << c.name;
    }
}

// Whatever the name says, a file whose content is no picture we know is refused as such, not
// reported as a damaged file of the format its name suggests.
TEST(DecodePictureFile, RefusedFilesSayWhyInPlainWords)
{
    QTemporaryDir dir;
    const QByteArray png = writePng(gradientPicture(8, 8));
    const struct
    {
        const char *name;
        QByteArray bytes;
        QString reason;
    } cases[] = {
        {"empty.png", QByteArray(), pictureProblem::notAPicture()},
        {"text.gif", QByteArray("hello"), pictureProblem::notAPicture()},
        {"text-named.jpg", QByteArray("pnghello world"), pictureProblem::notAPicture()},
        {"text-named.bmp", QByteArray("plain text"), pictureProblem::notAPicture()},
        {"signature-only.png", png.left(8), pictureProblem::endsEarly()},
    };
    for (const auto &c : cases) {
        const DecodedPicture picture = decodePictureFile(writeFile(dir, c.name, c.bytes));
        EXPECT_TRUE(picture.isRefused()) << c.name;
        EXPECT_EQ(picture.error, c.reason) << c.name;
    }
    const DecodedPicture missing = decodePictureFile(dir.filePath(QStringLiteral("gone.bmp")));
    EXPECT_TRUE(missing.isRefused());
    EXPECT_FALSE(missing.error.isEmpty());
}

// Only a regular file is read: a pipe (or a link to one) that nobody writes to is refused at
// once, never waited on.
TEST(DecodePictureFile, PipesAreRefusedWithoutWaiting)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.png"));
    const UnwrittenPipe unwritten(pipe);
    ASSERT_TRUE(unwritten.isMade());
    const QString link = dir.filePath(QStringLiteral("link to pipe.png"));
    ASSERT_TRUE(QFile::link(pipe, link));
    for (const QString &path : {pipe, link}) {
        const DecodedPicture picture = decodePictureFile(path);
        EXPECT_TRUE(picture.isRefused()) << path.toStdString();
        EXPECT_EQ(picture.error, QStringLiteral("not a file")) << path.toStdString();
    }
    EXPECT_FALSE(unwritten.hadToRelease());
}

// A format read whole is refused by its file's size before a byte is read: a small picture
// followed by a 64 GB hole (a few KB on disk) costs nothing, and the size is named. A format
// read as a stream (TIFF, PNG) reads only what its picture needs, and shows.
TEST(DecodeBudget, FilesLargerThanTheBudgetAreRefusedBeforeTheyAreRead)
{
    QTemporaryDir dir;
    const QImage source = gradientPicture(8, 8);
    GifSpec gif;
    gif.width = 8;
    gif.height = 8;
    gif.globalMap = basicColourMap();
    gif.frames = {gifFrame(QRect(0, 0, 1, 1), QByteArray(1, '\1'))};
    TiffPage tiff;
    tiff.width = 8;
    tiff.height = 8;
    tiff.samples = rgbSamples(source, 8);
    const QString tooLarge =
        QStringLiteral("the file is too large for the memory available: 64.0 GB");
    const struct
    {
        const char *name;
        QByteArray bytes;
        QString error;
    } cases[] = {
        {"hole.bmp", bmpOf(source), tooLarge},
        {"hole.gif", writeGif(gif), tooLarge},
        {"hole.tif", writeTiff({tiff}), QString()},
        {"hole.png", writePng(source), QString()},
    };
    constexpr qint64 kHole = qint64(64) * 1024 * 1024 * 1024;
    DecodeOptions options;
    options.maxBytes = qint64(64) * 1024 * 1024;
    for (const auto &c : cases) {
        const QString path = writeFile(dir, c.name, c.bytes);
        ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), c.bytes.size() + kHole), 0);
        const DecodedPicture picture = decodePictureFile(path, options);
        EXPECT_EQ(picture.isRefused(), !c.error.isEmpty()) << c.name;
        EXPECT_EQ(picture.error, c.error) << c.name;
    }
}

// One budget for the process: what a decode under way has taken and the pictures held leave
// less for the next decode, which is refused rather than given the whole budget again; a
// picture's share goes with its last copy.
TEST(DecodeBudget, DecodesUnderWayAndPicturesHeldShareOneBudget)
{
    PngSpec grey;
    grey.width = 1000;
    grey.height = 1000;
    grey.rows = QByteArray(1000 * 1000, '\0');
    const QByteArray png = writePng(grey);
    constexpr qint64 kPicture = 1000 * 1000 * 4;
    DecodeOptions options;
    options.budget = std::make_shared<MemoryBudget>(kPicture * 3 / 2);

    DecodedPicture held = decodePictureData(png, options);
    ASSERT_TRUE(held.isComplete()) << held.error.toStdString();
    EXPECT_EQ(options.budget->available(), kPicture / 2);
    QImage copy = held.image;
    EXPECT_TRUE(decodePictureData(png, options).isRefused()) << "a picture held";
    held = {};
    EXPECT_TRUE(decodePictureData(png, options).isRefused()) << "its copy still held";
    copy = QImage();
    EXPECT_EQ(options.budget->available(), kPicture * 3 / 2);

    {
        // Another decode under way with more than a third taken.
        MemoryBudget::Reservation underWay(options.budget);
        ASSERT_TRUE(underWay.growTo(kPicture / 2 + 1));
        const DecodedPicture refused = decodePictureData(png, options);
        EXPECT_EQ(refused.error, pictureProblem::tooLarge(QSize(1000, 1000)));
        EXPECT_FALSE(underWay.growTo(kPicture * 2)) << "more than the budget";
        EXPECT_EQ(underWay.bytes(), kPicture / 2 + 1);
    }
    EXPECT_TRUE(decodePictureData(png, options).isComplete()) << "all given back";
    EXPECT_EQ(options.budget->available(), kPicture * 3 / 2);
}

// A TIFF in one strip costs its decoded strip beside the picture: a budget that holds the
// picture alone refuses it before anything is allocated, and takes the same picture in small
// strips.
TEST(DecodeBudget, ATiffStripCountsBesideThePicture)
{
    TiffPage page;
    page.width = 1000;
    page.height = 1000;
    page.compression = 8; // deflate
    page.samples = QByteArray(1000 * 1000 * 3, '\x40');
    DecodeOptions options;
    options.budget = std::make_shared<MemoryBudget>(1000 * 1000 * 4 + 1024 * 1024);
    page.rowsPerStrip = 1000;
    const DecodedPicture oneStrip = decodePictureData(writeTiff({page}), options);
    EXPECT_EQ(oneStrip.error, pictureProblem::tooLarge(QSize(1000, 1000)));
    page.rowsPerStrip = 8;
    const DecodedPicture strips = decodePictureData(writeTiff({page}), options);
    EXPECT_TRUE(strips.isComplete()) << strips.error.toStdString();
}

// A deflate TIFF of 23000 x 23000 pixels in one strip, 150 bytes: its strip alone is 529 MB,
// which with its 2.1 GB picture passes any budget. Refused by its header, whatever the memory.
TEST(DecodeBudget, AHugeTiffStripIsRefusedByItsHeader)
{
    QByteArray tiff("II*\0", 4);
    const auto add32 = [&tiff](quint32 value) {
        for (int i = 0; i < 4; ++i)
            tiff.append(char(value >> (8 * i)));
    };
    const auto add16 = [&tiff](quint16 value) {
        tiff.append(char(value));
        tiff.append(char(value >> 8));
    };
    add32(8); // the directory follows
    const struct
    {
        quint16 tag, type;
        quint32 count, value;
    } entries[] = {
        {256, 4, 1, 23000},              // width
        {257, 4, 1, 23000},              // height
        {258, 3, 1, 8},                  // bits a sample
        {259, 3, 1, 8},                  // deflate
        {262, 3, 1, 1},                  // grey, black is zero
        {273, 4, 1, 8 + 2 + 9 * 12 + 4}, // the strip's offset: after the directory
        {277, 3, 1, 1},                  // one sample a pixel
        {278, 4, 1, 23000},              // rows a strip: one strip
        {279, 4, 1, 16},                 // the strip's bytes
    };
    add16(quint16(std::size(entries)));
    for (const auto &entry : entries) {
        add16(entry.tag);
        add16(entry.type);
        add32(entry.count);
        add32(entry.value);
    }
    add32(0); // no further directory
    tiff.append(QByteArray::fromHex("789c636000000000000000000000000000"), 16);
    const DecodedPicture picture = decodePictureData(tiff);
    EXPECT_EQ(picture.error, pictureProblem::tooLarge(QSize(23000, 23000)));
}

// An AVIF picture of 16384 x 16384 (as a grid of tiles may declare it) needs its picture of 1 GB
// and as much again twice in the decoders' planes: refused by its header by a budget that holds
// the planes once.
TEST(DecodeBudget, AvifCountsTheDecodersPlanes)
{
    AvifSpec spec;
    spec.picture = noisePicture(64, 48);
    const QByteArray file = writeAvif(spec);
    if (file.isEmpty())
        GTEST_SKIP() << "libavif has no AV1 encoder here";
    const QByteArray huge = withIspeSize(file, 16384);
    ASSERT_FALSE(huge.isEmpty());
    // Room for the picture and its planes once, and for the file.
    constexpr qint64 kBudget = kMaxPictureBytes + 1024 * 1024;
    DecodeOptions options;
    options.maxBytes = kBudget;
    options.budget = std::make_shared<MemoryBudget>(kBudget);
    const DecodedPicture picture = decodePictureData(huge, options);
    EXPECT_EQ(picture.error, pictureProblem::tooLarge(QSize(16384, 16384)));
    EXPECT_EQ(options.budget->available(), kBudget);
}

TEST(DecodeBudget, HalfOfTheAvailableMemoryCapped)
{
    const struct
    {
        const char *name;
        const char *meminfo;
        qint64 expected;
    } cases[] = {
        {"half_of_available", "MemTotal: 8000000 kB\nMemAvailable:    2000000 kB\n",
         qint64(1000000) * 1024},
        {"capped", "MemAvailable: 64000000 kB\n", kMaxPictureBytes},
        {"no_line", "MemTotal: 8000000 kB\n", kFallbackPictureBytes},
        {"not_a_number", "MemAvailable: lots kB\n", kFallbackPictureBytes},
    };
    for (const auto &c : cases)
        EXPECT_EQ(pictureBudgetFromMeminfo(c.meminfo), c.expected) << c.name;
    EXPECT_GT(pictureMemoryBudget(), 0);
}

// Data that stops early: the rows it gave are kept, every row it never gave is white (never
// leftover memory), and the picture says it is damaged.
TEST(DecodeEndsEarly, RowsNeverGivenAreWhiteAndThePictureIsDamaged)
{
    const QImage source = noisePicture(32, 32);
    GifSpec gif;
    gif.width = 32;
    gif.height = 32;
    gif.globalMap = basicColourMap();
    // Noise, so that the frame's data spans several of the sub-blocks giflib reads whole: a cut
    // inside one keeps the rows of those before it.
    QByteArray indexes;
    for (int i = 0; i < 32 * 32; ++i)
        indexes.append(char(qRed(source.pixel(i % 32, i / 32)) % 8));
    gif.frames = {gifFrame(QRect(0, 0, 32, 32), indexes)};
    const QByteArray jpeg = writeJpeg(source, JpegKind::Baseline);
    const QByteArray gifFile = writeGif(gif);
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        // The compressed data of 16 rows, properly closed, in a file whose header says 32.
        {"png_short_image_data", withPngSize(writePng(source.copy(0, 0, 32, 16)), 32, 32)},
        {"png_cut_in_image_data", writePng(source, false, 0).left(32 * 16 * 3)},
        {"jpeg_cut_in_half", jpeg.left(jpeg.size() / 2)},
        {"gif_cut_after_three_quarters", gifFile.left(gifFile.size() * 3 / 4)},
    };
    for (const auto &c : cases) {
        const DecodedPicture picture = decodePictureData(c.bytes);
        ASSERT_TRUE(picture.isDamaged()) << c.name << ": " << picture.error.toStdString();
        EXPECT_EQ(picture.error, pictureProblem::endsEarly()) << c.name;
        ASSERT_EQ(picture.image.size(), QSize(32, 32)) << c.name;
        EXPECT_TRUE(rowIs(picture.image, 31, qRgb(255, 255, 255))) << c.name;
    }
}

// A 4 x 2 run-length BMP (8 bits an index, two colours) of the codes `runs`.
QByteArray rle8Bmp(QByteArray runs)
{
    BmpSpec bmp;
    bmp.width = 4;
    bmp.height = 2;
    bmp.bitCount = 8;
    bmp.compression = 1;
    bmp.palette = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    bmp.pixels = std::move(runs);
    return writeBmp(bmp);
}

// Damaged files of every kind show what decoded, the reason in plain words: the frames or the
// rows before a cut, and otherwise why nothing could be shown.
TEST(DecodeDamaged, ShowWhatDecodedAndSayWhyInPlainWords)
{
    QList<WebpFrameSpec> frames;
    for (QRgb colour : {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)}) {
        QImage frame(8, 6, QImage::Format_ARGB32);
        frame.fill(colour);
        frames.append({frame, 100});
    }
    const QByteArray webp = writeAnimatedWebp(frames, 0);
    JxlSpec lossy;
    lossy.picture = noisePicture(512, 512);
    lossy.lossless = false;
    const QByteArray jxl = writeJxl(lossy);
    AvifSpec avifSpec;
    avifSpec.picture = noisePicture(64, 48);
    const QByteArray avif = writeAvif(avifSpec);
    const QByteArray heic = writeHeic(noisePicture(64, 48));
    const struct
    {
        const char *name;
        QByteArray file; // empty: no encoder for the format here
        bool shows;      // whether what decoded is shown
        QString error;
    } cases[] = {
        {"webp_animation_cut_in_its_third_frame", webp.left(webp.lastIndexOf("ANMF") + 20), true,
         pictureProblem::endsEarly()},
        {"jxl_cut_after_its_coarse_pass", jxl.left(jxl.size() * 3 / 4), true,
         pictureProblem::endsEarly()},
        {"jxl_cut_in_its_header", jxl.left(12), false, pictureProblem::endsEarly()},
        {"avif_without_its_last_byte", avif.isEmpty() ? avif : avif.left(avif.size() - 1), false,
         pictureProblem::endsEarly()},
        {"avif_cut_in_half", avif.left(avif.size() / 2), false, pictureProblem::endsEarly()},
        {"heic_declaring_60000_pixels_a_side", heic.isEmpty() ? heic : withIspeSize(heic, 60000),
         false, pictureProblem::tooLarge(QSize(60000, 60000))},
        {"bmp_run_past_the_row's_end", rle8Bmp(QByteArray("\x06\x01\x00\x00\x04\x00\x00\x01", 8)),
         true, pictureProblem::damaged(QStringLiteral("runs past the picture's edge"))},
        {"bmp_skip_past_the_picture", rle8Bmp(QByteArray("\x02\x01\x00\x02\x01\x05\x00\x01", 8)),
         true, pictureProblem::damaged(QStringLiteral("runs past the picture's edge"))},
    };
    DecodeOptions options;
    options.maxBytes = qint64(1024) * 1024 * 1024;
    for (const auto &c : cases) {
        if (c.file.isEmpty())
            continue;
        const DecodedPicture picture = decodePictureData(c.file, options);
        EXPECT_EQ(picture.error.toStdString(), c.error.toStdString()) << c.name;
        EXPECT_EQ(!picture.image.isNull(), c.shows) << c.name;
    }
}

// Offset of the LZW code size of frame `n` in a file written by writeGif with control blocks.
qsizetype codeSizeOffset(const QByteArray &gif, int n)
{
    qsizetype at = -1;
    for (int i = 0; i <= n; ++i)
        at = gif.indexOf(QByteArray("\x21\xf9\x04"), at + 1);
    return at + 8 + 10; // the control block, then the separator and descriptor
}

TEST(GifCodeSize, AboveEightIsADamagedFrameNamedInTheReason)
{
    GifSpec spec;
    spec.width = 2;
    spec.height = 1;
    spec.globalMap = basicColourMap();
    spec.frames = {gifFrame(QRect(0, 0, 2, 1), QByteArray("\2\3", 2)),
                   gifFrame(QRect(0, 0, 2, 1), QByteArray("\4\5", 2))};
    const QByteArray good = writeGif(spec);
    for (int size : {9, 12}) {
        QByteArray second = good;
        second[codeSizeOffset(good, 1)] = char(size);
        const DecodedPicture later = decodePictureData(second);
        const QString reason = pictureProblem::damaged(
            QStringLiteral("a frame's LZW code size is %1, above the largest, 8").arg(size));
        ASSERT_TRUE(later.isDamaged()) << size;
        EXPECT_EQ(later.error, reason);
        EXPECT_EQ(later.image.pixel(0, 0), qRgb(255, 0, 0)) << "the first frame is shown";
        QByteArray first = good;
        first[codeSizeOffset(good, 0)] = char(size);
        const DecodedPicture refused = decodePictureData(first);
        EXPECT_TRUE(refused.isRefused()) << size;
        EXPECT_EQ(refused.error, reason);
    }
}

TEST(BmpDecode, TrueColourAndPaletteBecomeOpaqueRgb32)
{
    const QImage source = gradientPicture(7, 5);
    const QImage indexed = source.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    for (const QImage &image : {source, indexed}) {
        const DecodedPicture picture = decodeBmp(bmpOf(image));
        ASSERT_TRUE(picture.isComplete()) << picture.error.toStdString();
        EXPECT_EQ(picture.image.format(), QImage::Format_RGB32);
        EXPECT_EQ(picture.image, image.convertToFormat(QImage::Format_RGB32));
    }
}

TEST(BmpHostile, NamedFilesGiveNoPictureAndAnError)
{
    QByteArray huge = bmpOf(gradientPicture(4, 4));
    const qint32 side = 100000;
    std::memcpy(huge.data() + 18, &side, 4);
    std::memcpy(huge.data() + 22, &side, 4);
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"zero_length", QByteArray()},
        {"signature_only", QByteArray("BM")},
        {"header_claims_100000_by_100000", huge},
    };
    for (const auto &c : cases) {
        const DecodedPicture picture = decodeBmp(c.bytes);
        EXPECT_TRUE(picture.image.isNull()) << c.name;
        EXPECT_FALSE(picture.error.isEmpty()) << c.name;
    }
}

} // namespace
} // namespace lupora
