// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/JpegDecoder.h"

#include "codecs/CodecTestHelpers.h"
#include "codecs/PictureDecoder.h"
#include "codecs/PictureProblems.h"
#include "codecs/PictureWriters.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <jpeglib.h>

namespace lupora {
namespace {

using namespace lupora::testing;

// One way of coding a JPEG. `name` ends up in the test's name, so it may hold only letters, digits
// and underscores.
struct KindCase
{
    const char *name;
    JpegKind kind;
};

class JpegKinds : public ::testing::TestWithParam<KindCase>
{
};

// Each kind starts from the same RGB source and has to come back close to it. For the two CMYK
// kinds this means that stored ink values, inverted or not, must lead to the same colours.
TEST_P(JpegKinds, DecodeToOpaqueRgbCloseToTheSource)
{
    const QImage source = gradientPicture(48, 32);
    const DecodedPicture picture = decodeJpeg(writeJpeg(source, GetParam().kind));
    ASSERT_TRUE(picture.isComplete()) << picture.error.toStdString();
    EXPECT_EQ(picture.image.format(), QImage::Format_RGB32);
    EXPECT_EQ(picture.image.size(), QSize(48, 32));
    EXPECT_EQ(picture.fileSize, QSize(48, 32));
    QImage expected = source;
    // A grey JPEG has lost the colours, so the source is reduced to grey first. qGray weighs red,
    // green and blue as 11, 16 and 5 parts of 32: pure green at 255 gives 127 in all three
    // channels.
    if (GetParam().kind == JpegKind::Grey) {
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) {
                const int grey = qGray(source.pixel(x, y));
                expected.setPixel(x, y, qRgb(grey, grey, grey));
            }
    }
    EXPECT_LE(maxChannelDifference(picture.image, expected), 12);
}

INSTANTIATE_TEST_SUITE_P(Kinds, JpegKinds,
                         ::testing::Values(KindCase{"baseline", JpegKind::Baseline},
                                           KindCase{"progressive", JpegKind::Progressive},
                                           KindCase{"greyscale", JpegKind::Grey},
                                           KindCase{"cmyk", JpegKind::Cmyk},
                                           KindCase{"adobe_inverted_cmyk", JpegKind::AdobeCmyk}),
                         [](const ::testing::TestParamInfo<KindCase> &info) {
                             return std::string(info.param.name);
                         });

// A height asked for and the size the reduced decode of an 800 x 600 picture should have.
struct ScaleCase
{
    const char *name;
    // The fewest rows the caller can use, with 0 for no minimum.
    int minHeight;
    QSize expected;
};

class JpegScaledDecode : public ::testing::TestWithParam<ScaleCase>
{
};

TEST_P(JpegScaledDecode, SmallestScaleThatKeepsTheHeight)
{
    // Static, so the picture is encoded once and shared by the parameter cases run in the same
    // process.
    static const QByteArray file = writeJpeg(gradientPicture(800, 600), JpegKind::Baseline, 80);
    DecodeOptions options;
    options.minHeight = GetParam().minHeight;
    const DecodedPicture picture = decodeJpeg(file, options);
    ASSERT_TRUE(picture.isComplete()) << picture.error.toStdString();
    // The scales are an eighth, a quarter, a half and the whole, with heights of 75, 150, 300 and
    // 600. The smallest one that reaches the minimum wins: 75 is met by an eighth, 76 needs a
    // quarter. A picture is not enlarged, so 5000 gives 600 rows.
    EXPECT_EQ(picture.image.size(), GetParam().expected);
    // The file's own size is reported whole whatever the scale, so a caller can still show the
    // real dimensions.
    EXPECT_EQ(picture.fileSize, QSize(800, 600));
}

INSTANTIATE_TEST_SUITE_P(
    Heights, JpegScaledDecode,
    ::testing::Values(ScaleCase{"no_minimum_is_whole", 0, {800, 600}},
                      ScaleCase{"eighth_is_exactly_enough", 75, {100, 75}},
                      ScaleCase{"one_past_eighth_takes_quarter", 76, {200, 150}},
                      ScaleCase{"one_past_quarter_takes_half", 151, {400, 300}},
                      ScaleCase{"one_past_half_takes_whole", 301, {800, 600}},
                      ScaleCase{"taller_than_the_picture_is_whole", 5000, {800, 600}}),
    [](const ::testing::TestParamInfo<ScaleCase> &info) { return std::string(info.param.name); });

TEST(JpegScaledDecode, ThroughTheFileEntryPoint)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(writeJpeg(gradientPicture(640, 480), JpegKind::Progressive, 80));
    // Closing writes out what QFile still buffers, so the decoder, which opens the file by its
    // path, finds all of it.
    file.close();
    // A quarter of 480 is 120 rows, too few for 200, so half is taken: 240 rows and 320 columns.
    const DecodedPicture picture = decodeJpegForHeight(path, 200);
    EXPECT_EQ(picture.image.size(), QSize(320, 240));
    EXPECT_EQ(picture.fileSize, QSize(640, 480));
}

TEST(JpegTruncated, BaselineKeepsTheRowsReadAndFillsTheRestWhite)
{
    // A baseline file codes the picture from top to bottom in one pass, so cutting it in half
    // loses the lower rows and leaves the upper ones intact.
    const QByteArray whole = writeJpeg(noisePicture(64, 64), JpegKind::Baseline, 90);
    const DecodedPicture full = decodeJpeg(whole);
    const DecodedPicture cut = decodeJpeg(whole.left(whole.size() / 2));
    ASSERT_FALSE(cut.image.isNull());
    EXPECT_FALSE(cut.error.isEmpty());
    EXPECT_EQ(cut.image.size(), QSize(64, 64));
    // Compared with the decode of the whole file and not with the source: JPEG changes noise, but
    // the same coded data must give identical rows.
    EXPECT_EQ(cut.image.copy(0, 0, 64, 8), full.image.copy(0, 0, 64, 8)) << "first rows decoded";
    EXPECT_TRUE(rowIs(cut.image, 63, qRgb(255, 255, 255))) << "unread rows are white";
}

TEST(JpegTruncated, ProgressiveGivesThePictureOfTheScansRead)
{
    // A progressive file covers the whole area in each pass and refines it in later ones. A cut
    // costs detail, not rows, so no white rows are expected here.
    const QByteArray whole = writeJpeg(noisePicture(64, 64), JpegKind::Progressive, 90);
    const DecodedPicture cut = decodeJpeg(whole.left(whole.size() * 2 / 3));
    ASSERT_FALSE(cut.image.isNull());
    EXPECT_EQ(cut.image.size(), QSize(64, 64));
    EXPECT_FALSE(cut.error.isEmpty());
}

// The first marker segment of type `marker`, from its FF byte.
qsizetype findSegment(const QByteArray &jpeg, uchar marker, qsizetype from = 2)
{
    // The search starts at 2 to pass the two-byte start marker, and gives -1 when the pair is
    // absent. The callers here add offsets to the result directly, so the file must contain the
    // marker.
    return jpeg.indexOf(QByteArray("\xff") + char(marker), from);
}

QByteArray withBogusHuffmanCounts(QByteArray jpeg)
{
    // Marker C4 opens a Huffman table segment. After two marker bytes, two length bytes and one
    // byte naming the table come sixteen counts, one for each code length from 1 to 16, hence the
    // + 5.
    const qsizetype dht = findSegment(jpeg, 0xc4);
    for (int i = 0; i < 16; ++i)
        jpeg[dht + 5 + i] = char(0xff); // 16 x 255 codes: more than any table may hold
    return jpeg;
}

// A valid table whose codes no longer match the coded data: the first code length moves up.
QByteArray withShiftedHuffmanCodes(QByteArray jpeg)
{
    const qsizetype counts = findSegment(jpeg, 0xc4) + 5;
    for (int i = 0; i < 15; ++i) {
        // Counts of 0, 1, 5 become 0, 0, 6. The total stays the same, so the segment's length and
        // its list of values still fit, and longer codes take up less of the code space. The loop
        // stops at 15 because the count moves into the next slot.
        if (jpeg[counts + i] != 0) {
            jpeg[counts + i + 1] = char(jpeg[counts + i + 1] + jpeg[counts + i]);
            jpeg[counts + i] = 0;
            break;
        }
    }
    return jpeg;
}

TEST(JpegHostile, NamedFilesGiveNoPictureAndAnError)
{
    // The damaged cases are made from this good file, so each differs from a readable one only in
    // the bytes its name speaks of.
    const QByteArray good = writeJpeg(gradientPicture(32, 32), JpegKind::Baseline);
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"zero_length", QByteArray()},
        {"signature_only", QByteArray("\xff\xd8\xff", 3)},
        {"garbage_after_signature", QByteArray("\xff\xd8\xff") + QByteArray(500, 'x')},
        {"bogus_huffman_table_counts", withBogusHuffmanCounts(good)},
        {"header_claims_65500_by_65500", withJpegSize(good, 65500, 65500)},
        {"header_claims_zero_width", withJpegSize(good, 0, 32)},
    };
    for (const auto &c : cases) {
        // Both halves matter: no picture, not even a blank one, and a reason that can be shown to
        // the user.
        const DecodedPicture picture = decodeJpeg(c.bytes);
        EXPECT_TRUE(picture.image.isNull()) << c.name;
        EXPECT_FALSE(picture.error.isEmpty()) << c.name;
    }
}

TEST(JpegHostile, HuffmanCodesThatDoNotMatchTheDataGiveADamagedPicture)
{
    const QByteArray good = writeJpeg(noisePicture(64, 64), JpegKind::Baseline);
    const DecodedPicture picture = decodeJpeg(withShiftedHuffmanCodes(good));
    EXPECT_FALSE(picture.error.isEmpty());
    // How far decoding gets before the codes stop making sense is not fixed, so having no picture
    // is accepted. If there is one it must have the full size, with the error set either way.
    if (!picture.image.isNull()) {
        EXPECT_EQ(picture.image.size(), QSize(64, 64));
    }
}

TEST(JpegHostile, OversizedHeaderIsRefusedBeforeAllocating)
{
    const QByteArray good = writeJpeg(gradientPicture(32, 32), JpegKind::Baseline);
    DecodeOptions options;
    // 4095 bytes, one short of the 4096 that 32 x 32 pixels at four bytes each take.
    options.maxBytes = 32 * 32 * 4 - 1;
    const DecodedPicture picture = decodeJpeg(good, options);
    EXPECT_TRUE(picture.image.isNull());
    // The size is known from the header, so it is reported with the refusal, and the message names
    // it.
    EXPECT_EQ(picture.fileSize, QSize(32, 32));
    EXPECT_EQ(picture.error, pictureProblem::tooLarge(QSize(32, 32)));
}

// The orientation probe with each pixel a 16 x 16 block, so that JPEG keeps its colours.
QImage largeProbe()
{
    // QImage::scaled does not smooth unless asked, so each block keeps one plain colour with sharp
    // edges.
    return orientationProbe().scaled(48, 32);
}

// Whether the centre of every 16 x 16 block of `got` is the colour of `want`'s, within JPEG's
// error.
bool blocksMatch(const QImage &got, const QImage &want)
{
    // A picture turned the wrong way round, 48 x 32 instead of 32 x 48, fails here before any
    // pixel outside it is read.
    if (got.size() != want.size())
        return false;
    // The centres are at 8, 24 and 40, so coding errors along the block edges do not count.
    for (int y = 8; y < want.height(); y += 16)
        for (int x = 8; x < want.width(); x += 16) {
            const QRgb a = got.pixel(x, y);
            const QRgb b = want.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > 12 || std::abs(qGreen(a) - qGreen(b)) > 12 ||
                std::abs(qBlue(a) - qBlue(b)) > 12)
                return false;
        }
    return true;
}

// Each of the eight EXIF orientations turns the picture as it says; turned off, or in a reduced
// decode for a thumbnail, the same holds.
TEST(JpegOrientation, TheExifTagTurnsThePicture)
{
    const QImage stored = largeProbe();
    const QByteArray plain = writeJpeg(stored, JpegKind::Baseline, 100);
    // With orientation off, both the pixels and the reported size must be those of the file as
    // stored.
    DecodeOptions asStored;
    asStored.applyOrientation = false;
    for (int orientation = 1; orientation <= 8; ++orientation) {
        // APP0 + 1 is the APP1 marker, where EXIF data lives. Even orientations use the other byte
        // order, so both orders are read through the whole decoder and not only by the EXIF tests.
        const QByteArray jpeg =
            withJpegSegment(plain, JPEG_APP0 + 1, exifBlock(orientation, orientation % 2 == 0));
        const DecodedPicture picture = decodeJpeg(jpeg);
        ASSERT_TRUE(picture.isComplete()) << orientation << picture.error.toStdString();
        // Qt's own turning gives the expected picture, so an error in the decoder's turning is not
        // repeated here. Orientations 5 to 8 swap width and height.
        const QImage want = orientedByQt(stored, orientation).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(picture.fileSize, want.size()) << orientation;
        EXPECT_TRUE(blocksMatch(picture.image, want)) << "orientation " << orientation;

        const DecodedPicture unturned = decodeJpeg(jpeg, asStored);
        EXPECT_EQ(unturned.fileSize, stored.size()) << orientation;
        EXPECT_TRUE(blocksMatch(unturned.image, stored)) << "stored, orientation " << orientation;
    }
    DecodeOptions reduced;
    // One row is enough, so the smallest scale, an eighth, is used: 48 x 32 becomes 6 x 4, which
    // orientation 6 turns to 4 x 6. The file size is reported turned as well, but at full scale.
    reduced.minHeight = 1;
    const DecodedPicture small =
        decodeJpeg(withJpegSegment(plain, JPEG_APP0 + 1, exifBlock(6)), reduced);
    EXPECT_EQ(small.fileSize, QSize(32, 48));
    EXPECT_EQ(small.image.size(), QSize(4, 6));
}

// An EXIF block cut short or pointing into itself leaves the picture as stored, and whole.
TEST(JpegOrientation, ADamagedExifBlockLeavesThePictureUnturned)
{
    const QByteArray plain = writeJpeg(largeProbe(), JpegKind::Baseline, 100);
    QByteArray looping = exifBlock(6);
    // The directory offset is little-endian and small enough to sit in its first byte, so clearing
    // that byte makes it 0.
    looping[6 + 4] = 0; // the first directory is the TIFF header itself
    // Twenty bytes hold the six-byte name, the eight-byte header, the two-byte count and only four
    // of the entry's twelve bytes.
    for (const QByteArray &block : {exifBlock(6).left(20), looping}) {
        const DecodedPicture picture = decodeJpeg(withJpegSegment(plain, JPEG_APP0 + 1, block));
        // Bad EXIF data must not mark the picture as damaged: no error is set, since the coded
        // image itself is whole.
        ASSERT_TRUE(picture.isComplete()) << picture.error.toStdString();
        EXPECT_TRUE(blocksMatch(picture.image, largeProbe()));
    }
}

} // namespace
} // namespace lupora
