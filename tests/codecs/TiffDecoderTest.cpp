// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/TiffDecoder.h"

#include "codecs/CodecTestHelpers.h"
#include "codecs/PictureDecoder.h"
#include "codecs/PictureProblems.h"
#include "codecs/PictureWriters.h"
#include "codecs/TiffWriter.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <tiffio.h>

namespace lupora {
namespace {

using namespace lupora::testing;

// Checks the TIFF decoder against files built in memory from TiffPage descriptions. Each helper
// pair makes a page and the picture it should decode to from the same formula, so the two must be
// changed together. The table test covers sample types, compressions, strips and tiles; further
// tests cover orientation and page counts. The last group cuts files short or rewrites fields of
// the directory in place, which depends on the little-endian classic layout.
constexpr QRgb kWhite = 0xffffffff;
constexpr int kWidth = 37; // not a multiple of the 16-pixel tiles
// With 16-pixel tiles the picture takes 3 x 2 of them, the last column 5 pixels wide (37 - 32) and
// the last row 5 high (21 - 16), so the decoder must clip tiles on both sides.
constexpr int kHeight = 21;

// The other page helpers start from this page and then change what differs. `bits` also sets the
// size of the samples, one byte a channel for 8 and two for 16. Predictor 2 stores differences
// between neighbouring pixels, which LZW and Deflate support; 1 means none.
TiffPage rgbPage(int bits, int compression, bool tiled = false, int predictor = 1)
{
    TiffPage page;
    page.width = kWidth;
    page.height = kHeight;
    page.bitsPerSample = bits;
    page.compression = compression;
    page.tiled = tiled;
    page.predictor = predictor;
    page.samples = rgbSamples(gradientPicture(kWidth, kHeight), bits);
    return page;
}

// Grey levels 0, 12, 24, ... along each row.
QImage greyPicture()
{
    // Each column is 7 levels lighter than the one before, up to 36 * 7 = 252 in the last, so the
    // value fits a byte without wrapping.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.setPixel(x, y, qRgb(x * 7, x * 7, x * 7));
    return image;
}

TiffPage greyPage(int bits)
{
    TiffPage page = rgbPage(bits, COMPRESSION_LZW);
    page.samplesPerPixel = 1;
    page.photometric = PHOTOMETRIC_MINISBLACK;
    // rgbPage() has already filled in three-channel samples; without clearing them the grey ones
    // would be added behind and the page would show the wrong data.
    page.samples.clear();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Multiplying by 257 repeats the 8-bit level in both bytes: 7 becomes 0x0707 and 252
            // becomes 0xfcfc. Reduced to 8 bits it is the same level again, hence the tolerance of
            // 0, and the byte order does not matter.
            const auto wide = uint16_t(x * 7 * 257);
            if (bits == 16)
                page.samples.append(reinterpret_cast<const char *>(&wide), 2);
            else
                page.samples.append(char(x * 7));
        }
    return page;
}

QImage palettePicture()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.setPixel(x, y, basicColourMap()[(x + y) % 8]);
    return image;
}

TiffPage palettePage()
{
    TiffPage page = rgbPage(8, COMPRESSION_PACKBITS);
    page.samplesPerPixel = 1;
    page.photometric = PHOTOMETRIC_PALETTE;
    // The same map that palettePicture() looks its colours up in; the samples below are indexes 0
    // to 7 into it.
    page.palette = basicColourMap();
    page.samples.clear();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            page.samples.append(char((x + y) % 8));
    return page;
}

// CMYK with no black: cyan, magenta and yellow are the complements of red, green and blue.
TiffPage cmykPage()
{
    TiffPage page = rgbPage(8, COMPRESSION_DEFLATE);
    page.samplesPerPixel = 4;
    page.photometric = PHOTOMETRIC_SEPARATED;
    const QImage picture = gradientPicture(kWidth, kHeight);
    page.samples.clear();
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // A red of 200 is stored as cyan 55, and with black at 0 the decoder gets back 255 -
            // 55 = 200. The four bytes must be added in the order cyan, magenta, yellow, black.
            const QRgb p = picture.pixel(x, y);
            page.samples.append(char(255 - qRed(p)));
            page.samples.append(char(255 - qGreen(p)));
            page.samples.append(char(255 - qBlue(p)));
            page.samples.append(char(0));
        }
    return page;
}

// Alpha falling from opaque on the left to clear on the right.
QImage fadingToTheRight()
{
    // ARGB32 is needed because an RGB32 image would not keep the alpha set below. It also holds
    // colours that are not multiplied by their alpha.
    QImage image = gradientPicture(kWidth, kHeight).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const QRgb p = image.pixel(x, y);
            // Dividing by kWidth - 1 makes the last column exactly clear: x = 0 gives 255, x = 18
            // gives 255 - 127 = 128 and x = 36 gives 0.
            image.setPixel(x, y, qRgba(qRed(p), qGreen(p), qBlue(p), 255 - x * 255 / (kWidth - 1)));
        }
    return image;
}

TiffPage alphaPage()
{
    TiffPage page = rgbPage(8, COMPRESSION_NONE, true);
    page.samplesPerPixel = 4;
    page.hasAlpha = true;
    // The samples now have four channels, which must agree with samplesPerPixel and hasAlpha. The
    // table compares the result with the same fading picture drawn on white.
    page.samples = rgbSamples(fadingToTheRight(), 8, true);
    return page;
}

// `expected` is made without the decoder, and `tolerance` is 0 where the stored form loses
// nothing.
struct TiffCase
{
    const char *name;
    TiffPage page;
    QImage expected;
    int tolerance; // per channel
};

class TiffVariants : public ::testing::TestWithParam<TiffCase>
{
};

TEST_P(TiffVariants, DecodeToTheExpectedPixels)
{
    const TiffCase &c = GetParam();
    const QByteArray file = writeTiff({c.page});
    // Stops here if the writer produced nothing, so that its failure is not taken for one of the
    // decoder.
    ASSERT_FALSE(file.isEmpty());
    // Uses the general entry point instead of decodeTiff, so the data must also be recognised as
    // TIFF, which the format check below confirms.
    const DecodedPicture picture = decodePictureData(file);
    ASSERT_TRUE(picture.isComplete()) << picture.error.toStdString();
    EXPECT_EQ(picture.format, pictureFormat(QLatin1StringView("tiff")));
    ASSERT_EQ(picture.image.format(), QImage::Format_RGB32);
    ASSERT_EQ(picture.image.size(), c.expected.size());
    EXPECT_EQ(picture.pageCount, 1);
    EXPECT_LE(maxChannelDifference(picture.image, c.expected), c.tolerance);
}

// Pre-multiplying alpha in 8 bits and drawing on white may each round by one unit; JPEG at
// libtiff's default quality of 75 keeps a smooth gradient within 8.
INSTANTIATE_TEST_SUITE_P(
    Table, TiffVariants,
    ::testing::Values(
        TiffCase{"rgb8_plain_strips", rgbPage(8, COMPRESSION_NONE),
                 gradientPicture(kWidth, kHeight), 0},
        TiffCase{"rgb8_lzw", rgbPage(8, COMPRESSION_LZW), gradientPicture(kWidth, kHeight), 0},
        TiffCase{"rgb8_deflate_predictor", rgbPage(8, COMPRESSION_ADOBE_DEFLATE, false, 2),
                 gradientPicture(kWidth, kHeight), 0},
        TiffCase{"rgb8_packbits_tiles", rgbPage(8, COMPRESSION_PACKBITS, true),
                 gradientPicture(kWidth, kHeight), 0},
        TiffCase{"rgb16_deflate", rgbPage(16, COMPRESSION_ADOBE_DEFLATE),
                 gradientPicture(kWidth, kHeight), 0},
        TiffCase{"rgb16_lzw_tiles_predictor", rgbPage(16, COMPRESSION_LZW, true, 2),
                 gradientPicture(kWidth, kHeight), 0},
        TiffCase{"rgb8_jpeg", rgbPage(8, COMPRESSION_JPEG), gradientPicture(kWidth, kHeight), 8},
        TiffCase{"grey8", greyPage(8), greyPicture(), 0},
        TiffCase{"grey16", greyPage(16), greyPicture(), 0},
        TiffCase{"palette", palettePage(), palettePicture(), 0},
        TiffCase{"cmyk8", cmykPage(), gradientPicture(kWidth, kHeight), 1},
        TiffCase{"rgba_unassociated_on_white", alphaPage(), onWhite(fadingToTheRight()), 2}),
    [](const ::testing::TestParamInfo<TiffCase> &info) { return std::string(info.param.name); });

TEST(TiffDecode, OrientationTurnsThePicture)
{
    // Stored as 3 x 2. As the sides differ, orientations 5 to 8, which swap them, must give 2 x 3,
    // and a missed turn already shows in the size.
    const QImage stored = orientationProbe();
    for (int orientation = 1; orientation <= 8; ++orientation) {
        TiffPage page;
        page.width = 3;
        page.height = 2;
        page.orientation = orientation;
        page.samples = rgbSamples(stored, 8);
        const DecodedPicture picture = decodeTiff(writeTiff({page}));
        ASSERT_TRUE(picture.isComplete()) << orientation << picture.error.toStdString();
        // Qt turns the same stored picture, which gives a reference that does not depend on the
        // decoder's own handling of orientation.
        const QImage want = orientedByQt(stored, orientation);
        ASSERT_EQ(picture.image.size(), want.size()) << orientation;
        // The reported file size is the one after turning, not the stored 3 x 2.
        EXPECT_EQ(picture.fileSize, want.size()) << orientation;
        EXPECT_EQ(maxChannelDifference(picture.image, want.convertToFormat(QImage::Format_RGB32)),
                  0)
            << "orientation " << orientation;
    }
}

TEST(TiffDecode, SeveralPagesShowTheFirstAndSayHowMany)
{
    TiffPage second = palettePage();
    const DecodedPicture picture =
        decodeTiff(writeTiff({rgbPage(8, COMPRESSION_LZW), second, greyPage(8)}));
    ASSERT_TRUE(picture.isComplete()) << picture.error.toStdString();
    EXPECT_EQ(picture.pageCount, 3);
    EXPECT_EQ(picture.pageText(), QStringLiteral("page 1 of 3"));
    EXPECT_EQ(maxChannelDifference(picture.image, gradientPicture(kWidth, kHeight)), 0);

    // A file with one page has no page text at all.
    EXPECT_TRUE(decodeTiff(writeTiff({second})).pageText().isEmpty());
}

// Kept outside the test because libtiff's handlers are plain functions that get no pointer of the
// caller's, so a count has to be reachable from file scope.
int globalComplaints = 0;
void countComplaint(const char *, const char *, va_list)
{
    ++globalComplaints;
}

// A file cut short gives a reason; libtiff's complaints become the picture's message and never
// reach its process-wide handlers (which print to stderr).
TEST(TiffHostile, CutShortFilesGiveAReasonQuietly)
{
    // The setters return the handlers they replace. These are put back at the end, as the setting
    // holds for the whole process and later tests would otherwise keep on counting.
    const TIFFErrorHandler oldError = TIFFSetErrorHandler(countComplaint);
    const TIFFErrorHandler oldWarning = TIFFSetWarningHandler(countComplaint);
    globalComplaints = 0;

    const QImage source = noisePicture(kWidth, kHeight);
    TiffPage page = rgbPage(8, COMPRESSION_NONE);
    page.samples = rgbSamples(source, 8);
    const QByteArray file = writeTiff({page});
    // libtiff writes the strips first and the directory last: a file cut inside the strips has
    // no directory at all.
    const qsizetype pixels = qsizetype(kWidth) * kHeight * 3;
    // The picture takes 37 * 21 * 3 = 2331 bytes after the 8-byte header, so the cut comes at byte
    // 1173, and the directory offset in the header points past the end.
    const DecodedPicture damaged = decodeTiff(file.left(8 + pixels / 2));
    EXPECT_TRUE(damaged.isRefused());
    EXPECT_FALSE(damaged.error.isEmpty());

    // Nothing at all, part of the header, the whole header alone, and the header with the start of
    // the pixels.
    for (qsizetype length : {qsizetype(0), qsizetype(3), qsizetype(8), qsizetype(100)}) {
        const DecodedPicture stub = decodeTiff(file.left(length));
        EXPECT_TRUE(stub.isRefused()) << length;
        EXPECT_FALSE(stub.error.isEmpty()) << length;
    }
    EXPECT_EQ(globalComplaints, 0);
    TIFFSetErrorHandler(oldError);
    TIFFSetWarningHandler(oldWarning);
}

// Writes `value` into the directory entry of `tag` of a little-endian classic TIFF.
void setTag(QByteArray &tiff, quint16 tag, quint32 value)
{
    // Bytes 4 to 7 of the header give the directory's offset. The directory is a 2-byte count
    // followed by 12-byte entries: tag at 0, type at 2, number of values at 4 and the value at 8.
    // A tag that is not found leaves the file as it was.
    const auto directory = qsizetype(qFromLittleEndian<quint32>(tiff.constData() + 4));
    const int entries = qFromLittleEndian<quint16>(tiff.constData() + directory);
    for (int i = 0; i < entries; ++i) {
        char *entry = tiff.data() + directory + 2 + i * 12;
        if (qFromLittleEndian<quint16>(entry) != tag)
            continue;
        // A SHORT value fills just the first two of the four value bytes, so `value` must be at
        // most 65535 for such an entry; the 60000 used below fits.
        if (qFromLittleEndian<quint16>(entry + 2) == TIFF_SHORT)
            qToLittleEndian<quint16>(quint16(value), entry + 8);
        else
            qToLittleEndian<quint32>(value, entry + 8);
    }
}

TEST(TiffHostile, HugeDimensionsAreRefusedBeforeAllocating)
{
    QByteArray file = writeTiff({rgbPage(8, COMPRESSION_NONE)});
    // setTag() reads offsets as little-endian and entries as 12 bytes long, so the file must be of
    // the classic "II" kind before it is changed.
    ASSERT_TRUE(file.startsWith("II*"));
    setTag(file, TIFFTAG_IMAGEWIDTH, 60000);
    setTag(file, TIFFTAG_IMAGELENGTH, 60000);
    DecodeOptions small;
    // The claimed size needs 60000 * 60000 * 4 bytes, about 14 GB in RGB32, against a limit of 1
    // MiB.
    small.maxBytes = 1024 * 1024;
    const DecodedPicture picture = decodeTiff(file, small);
    EXPECT_TRUE(picture.isRefused());
    // The message names the claimed size, which shows that the file was turned down for its
    // dimensions and not for the strips it lacks.
    EXPECT_EQ(picture.error, pictureProblem::tooLarge(QSize(60000, 60000)));
}

// A directory whose next-directory link points back at itself: the pages are counted without
// going round for ever.
TEST(TiffHostile, ADirectoryLinkedToItselfIsOnePage)
{
    QByteArray file = writeTiff({rgbPage(8, COMPRESSION_NONE)});
    ASSERT_TRUE(file.startsWith("II*"));
    const auto directory = qFromLittleEndian<quint32>(file.constData() + 4);
    const int entries = qFromLittleEndian<quint16>(file.constData() + directory);
    // The link to the next directory is the 4 bytes right after the last entry, and 0 there ends
    // the chain. Writing the directory's own offset makes it its own successor.
    qToLittleEndian<quint32>(directory, file.data() + directory + 2 + entries * 12);
    const DecodedPicture picture = decodeTiff(file);
    ASSERT_FALSE(picture.image.isNull()) << picture.error.toStdString();
    EXPECT_EQ(picture.image.size(), QSize(kWidth, kHeight));
    EXPECT_EQ(picture.pageCount, 1);
}

} // namespace
} // namespace lupora
