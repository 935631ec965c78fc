// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/PngDecoder.h"

#include "codecs/CodecTestHelpers.h"
#include "codecs/PictureDecoder.h"
#include "codecs/PictureProblems.h"
#include "codecs/PictureWriters.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <png.h>
#include <zlib.h>

namespace lupora {
namespace {

using namespace lupora::testing;

// Checks decodePng, and decodePictureFile once, against PNG bytes made in memory, so each expected
// pixel is known before decoding. A PngSpec or a QImage goes through writePng, may then be cut or
// altered byte by byte, and the decoded picture is compared with the source. The one-row cases
// cover colour types and bit depths, the larger pictures cover interlacing and cut files, and the
// last tests cover bad headers and floods of text chunks. White stands both for what transparent
// pixels are drawn on and for rows that had no data.
constexpr QRgb kWhite = 0xffffffff;

// The picture is one row high, because spec() fixes the height at 1, so the size of `expected` is
// also the width the decoder must report.
struct PngCase
{
    // Becomes part of the test's name through the generator below, so it must be unique and hold
    // just letters, digits and underscores.
    const char *name;
    PngSpec spec;
    QList<QRgb> expected; // the first row, left to right
};

// `row` is one packed row and must have the length that width, channels and depth give, rounded up
// to a whole byte: three 1-bit greys take one byte, one 16-bit RGB pixel takes six.
PngSpec spec(int width, int colourType, int bitDepth, QByteArray row)
{
    PngSpec s;
    s.width = width;
    s.height = 1;
    s.colourType = colourType;
    s.bitDepth = bitDepth;
    s.rows = std::move(row);
    return s;
}

// `alpha` may be shorter than the palette: entries past its end are opaque. {255, 0} on four
// colours makes entry 1 clear and leaves 2 and 3 opaque.
PngSpec withPalette(PngSpec s, QList<QRgb> palette, QList<uchar> alpha = {})
{
    s.palette = std::move(palette);
    s.paletteAlpha = std::move(alpha);
    return s;
}

// `key` has one value for grey and three for RGB, in the picture's own sample depth. A pixel is
// transparent when its samples all equal the key, so {4, 5, 6} clears the second pixel of 1 2 3 4
// 5 6.
PngSpec withKey(PngSpec s, QList<int> key)
{
    s.tRnsGrey = std::move(key);
    return s;
}

// Takes ints so that values above 127 can stand in the list without a narrowing error; the cast
// keeps the low eight bits, which the decoder reads back as the same unsigned number.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

const QList<QRgb> kFour = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(9, 9, 9)};

class PngVariants : public ::testing::TestWithParam<PngCase>
{
};

TEST_P(PngVariants, DecodeToOpaqueRgbOnWhite)
{
    const PngCase &c = GetParam();
    // The same row is tried in both layouts. With one row, interlace passes 3, 5 and 7 have
    // nothing to hold, and a picture at most 4 wide also leaves pass 2 empty, as that starts at x
    // = 4. The decoder has to step over these empty passes.
    for (bool interlaced : {false, true}) {
        PngSpec s = c.spec;
        s.interlaced = interlaced;
        const DecodedPicture picture = decodePng(writePng(s));
        ASSERT_TRUE(picture.isComplete()) << picture.error.toStdString();
        // RGB32 carries no alpha, so transparency must already have been blended into the colours
        // here.
        ASSERT_EQ(picture.image.format(), QImage::Format_RGB32);
        // Checked before the loop, so that pixel() is not asked for a column outside the picture.
        ASSERT_EQ(picture.image.width(), c.expected.size());
        for (int x = 0; x < c.expected.size(); ++x)
            EXPECT_EQ(picture.image.pixel(x, 0), c.expected[x])
                << "x = " << x << (interlaced ? " interlaced" : "");
    }
}

// Samples are packed from the high bits down: 0b00011011 at 2 bits is 0, 1, 2, 3, which times 85
// gives 0, 85, 170, 255. Sixteen-bit samples have their high byte first, so 0x80 0x00 is 32768,
// and divided by 257 that rounds to 128. Black with alpha 128 on white leaves 255 - 128 = 127.
INSTANTIATE_TEST_SUITE_P(
    Types, PngVariants,
    ::testing::Values(
        PngCase{"grey_1_bit",
                spec(3, PNG_COLOR_TYPE_GRAY, 1, bytes({0b10100000})),
                {kWhite, qRgb(0, 0, 0), kWhite}},
        PngCase{"grey_2_bit",
                spec(4, PNG_COLOR_TYPE_GRAY, 2, bytes({0b00011011})),
                {qRgb(0, 0, 0), qRgb(85, 85, 85), qRgb(170, 170, 170), kWhite}},
        PngCase{
            "grey_4_bit", spec(2, PNG_COLOR_TYPE_GRAY, 4, bytes({0x0f})), {qRgb(0, 0, 0), kWhite}},
        PngCase{"grey_8_bit",
                spec(2, PNG_COLOR_TYPE_GRAY, 8, bytes({7, 200})),
                {qRgb(7, 7, 7), qRgb(200, 200, 200)}},
        PngCase{"grey_16_bit",
                spec(2, PNG_COLOR_TYPE_GRAY, 16, bytes({0xff, 0xff, 0x80, 0x00})),
                {kWhite, qRgb(128, 128, 128)}},
        PngCase{"grey_8_bit_with_transparent_key",
                withKey(spec(2, PNG_COLOR_TYPE_GRAY, 8, bytes({7, 200})), {7}),
                {kWhite, qRgb(200, 200, 200)}},
        PngCase{"grey_alpha_8_bit",
                spec(2, PNG_COLOR_TYPE_GRAY_ALPHA, 8, bytes({100, 255, 100, 0})),
                {qRgb(100, 100, 100), kWhite}},
        PngCase{"grey_alpha_16_bit",
                spec(1, PNG_COLOR_TYPE_GRAY_ALPHA, 16, bytes({0, 0, 0x80, 0x00})),
                {qRgb(127, 127, 127)}},
        PngCase{
            "rgb_8_bit", spec(1, PNG_COLOR_TYPE_RGB, 8, bytes({10, 20, 30})), {qRgb(10, 20, 30)}},
        PngCase{"rgb_16_bit",
                spec(1, PNG_COLOR_TYPE_RGB, 16, bytes({0xff, 0xff, 0, 0, 0x80, 0})),
                {qRgb(255, 0, 128)}},
        PngCase{"rgb_8_bit_with_transparent_key",
                withKey(spec(2, PNG_COLOR_TYPE_RGB, 8, bytes({1, 2, 3, 4, 5, 6})), {4, 5, 6}),
                {qRgb(1, 2, 3), kWhite}},
        PngCase{"rgba_8_bit_half_transparent_black",
                spec(2, PNG_COLOR_TYPE_RGBA, 8, bytes({0, 0, 0, 128, 0, 0, 255, 255})),
                {qRgb(127, 127, 127), qRgb(0, 0, 255)}},
        PngCase{"rgba_16_bit",
                spec(1, PNG_COLOR_TYPE_RGBA, 16, bytes({0, 0, 0, 0, 0, 0, 0, 0})),
                {kWhite}},
        PngCase{
            "palette_1_bit",
            withPalette(spec(2, PNG_COLOR_TYPE_PALETTE, 1, bytes({0b01000000})), kFour.mid(0, 2)),
            {kFour[0], kFour[1]}},
        PngCase{
            "palette_2_bit_with_transparent_entry",
            withPalette(spec(4, PNG_COLOR_TYPE_PALETTE, 2, bytes({0b00011011})), kFour, {255, 0}),
            {kFour[0], kWhite, kFour[2], kFour[3]}},
        PngCase{"palette_4_bit",
                withPalette(spec(2, PNG_COLOR_TYPE_PALETTE, 4, bytes({0x32})), kFour),
                {kFour[3], kFour[2]}},
        PngCase{"palette_8_bit_half_transparent",
                withPalette(spec(2, PNG_COLOR_TYPE_PALETTE, 8, bytes({0, 1})),
                            {qRgb(0, 0, 0), qRgb(1, 2, 3)}, {128}),
                {qRgb(127, 127, 127), qRgb(1, 2, 3)}}),
    [](const ::testing::TestParamInfo<PngCase> &info) { return std::string(info.param.name); });

TEST(PngInterlaced, LargerPictureMatchesThePlainOne)
{
    // Neither side is a multiple of the 8-pixel interlace cell (37 = 4 * 8 + 5, 29 = 3 * 8 + 5),
    // so the passes end in partial cells at the right and bottom edges.
    const QImage source = noisePicture(37, 29);
    const DecodedPicture interlaced = decodePng(writePng(source, true));
    ASSERT_TRUE(interlaced.isComplete());
    EXPECT_EQ(interlaced.image, source);
}

TEST(PngTruncated, KeepsTheRowsReadAndFillsTheRestWhite)
{
    const QImage source = noisePicture(64, 64);
    const QByteArray whole = writePng(source, false, 0); // stored: length follows the rows
    // A row takes 1 filter byte and 64 * 3 colour bytes, 193 in all, so half the file reaches to
    // about row 31. Comparing 20 rows leaves a margin for headers and buffering, and row 63 is far
    // beyond the data.
    const DecodedPicture cut = decodePng(whole.left(whole.size() / 2));
    ASSERT_FALSE(cut.image.isNull());
    EXPECT_FALSE(cut.error.isEmpty());
    EXPECT_EQ(cut.image.copy(0, 0, 64, 20), source.copy(0, 0, 64, 20));
    EXPECT_TRUE(rowIs(cut.image, 63, kWhite));
}

// Read as a stream, a cut file loses no more than the row under way when its data ran out,
// whether it is decoded from memory or as its file is read: the reader does not ask for a
// piece of data so large that a short read would drop rows it could have given.
TEST(PngTruncated, KeepsEveryRowItsDataGaveFromMemoryAndFromAFile)
{
    const QImage source = noisePicture(256, 256); // about 770 bytes a row, stored
    // At 769 bytes a row, 100000 bytes hold just under 130 rows once headers are taken off. The
    // 128 rows compared below therefore leave hardly any room for rows lost to a short read.
    const QByteArray cut = writePng(source, false, 0).left(100 * 1000);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cut.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(cut);
    // Closing flushes what QFile still buffers; without it the decoder could read a shorter file
    // than the one in memory.
    file.close();
    // Both decodes run while this array is being filled, so the file must be complete and `dir`,
    // which deletes its folder when destroyed, still alive at this point.
    const struct
    {
        const char *name;
        DecodedPicture picture;
    } cases[] = {{"memory", decodePng(cut)}, {"file", decodePictureFile(path)}};
    for (const auto &c : cases) {
        ASSERT_FALSE(c.picture.image.isNull()) << c.name;
        EXPECT_EQ(c.picture.error, pictureProblem::endsEarly()) << c.name;
        EXPECT_EQ(c.picture.image.copy(0, 0, 256, 128), source.copy(0, 0, 256, 128)) << c.name;
        EXPECT_TRUE(rowIs(c.picture.image, 255, kWhite)) << c.name;
    }
}

// An interlaced file cut short shows its early passes as blocks over every row.
TEST(PngTruncated, InterlacedKeepsTheCoarsePassesAndIsDamaged)
{
    const QImage source = noisePicture(64, 64);
    // Stored without compression, so that a share of the file's bytes is about the same share of
    // its pixels; the cut below relies on this.
    const QByteArray whole = writePng(source, true, 0);
    // The first five passes hold 1/64 + 1/64 + 1/32 + 1/16 + 1/8 = 1/4 of the pixels and the sixth
    // another 1/4, so two fifths of the data end inside pass 6.
    const DecodedPicture cut = decodePng(whole.left(whole.size() * 2 / 5));
    ASSERT_FALSE(cut.image.isNull());
    EXPECT_EQ(cut.error, pictureProblem::endsEarly());
    EXPECT_EQ(cut.image.pixel(0, 0), source.pixel(0, 0)) << "the first pass";
    // Two fifths of the data hold the first five passes whole; the fifth gave every other row,
    // and its blocks cover the rows between.
    EXPECT_EQ(cut.image.pixel(0, 63), source.pixel(0, 62)) << "a block reaches the last row";
}

QByteArray zTxtBomb()
{
    // 256 MiB of zeros squeezed into a quarter of a megabyte.
    const QByteArray zeros(16 * 1024 * 1024, '\0');
    // Zeroing the structure leaves the allocator fields null, which tells deflateInit to use
    // zlib's own allocator.
    z_stream stream{};
    deflateInit(&stream, 9);
    // Deflate shrinks zeros by about 1000 to 1, so 256 MiB come to roughly 260 KB and one buffer
    // of 1 MiB holds the whole output without being emptied between rounds.
    QByteArray compressed(1024 * 1024, '\0');
    stream.next_out = reinterpret_cast<Bytef *>(compressed.data());
    stream.avail_out = uInt(compressed.size());
    for (int i = 0; i < 16; ++i) {
        // deflate() moves next_in and avail_in forward, so both are set again to feed the same 16
        // MiB another time. The cast is there because next_in may be declared non-const; deflate
        // just reads from it.
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
        stream.avail_in = uInt(zeros.size());
        // Z_FINISH on the last round writes out what is pending and ends the stream with its
        // checksum.
        deflate(&stream, i == 15 ? Z_FINISH : Z_NO_FLUSH);
    }
    compressed.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    // The nine bytes are the 7-letter keyword, its closing zero and the compression method 0
    // (deflate). The length is passed because the literal has zeros inside it.
    return pngChunk("zTXt", QByteArray("Comment\0\0", 9) + compressed);
}

TEST(PngHostile, ChunkBombsAreSkippedAndThePictureStillDecodes)
{
    const QImage source = gradientPicture(8, 8);
    const QByteArray plain = writePng(source);
    QByteArray manyTexts;
    for (int i = 0; i < 20000; ++i)
        manyTexts += pngChunk("tEXt", QByteArray("Key\0value", 9));
    for (const QByteArray &extra : {zTxtBomb(), manyTexts}) {
        // The extra chunks stand before the image data, so the decoder has to get past them before
        // it reaches a pixel. The 20000 small ones come to 20000 * 21 = 420000 bytes.
        const DecodedPicture picture = decodePng(withPngChunksAfterHeader(plain, extra));
        ASSERT_TRUE(picture.isComplete()) << picture.error.toStdString();
        EXPECT_EQ(picture.image, source);
    }
}

TEST(PngHostile, NamedFilesGiveNoPictureAndAnError)
{
    const QByteArray good = writePng(gradientPicture(8, 8));
    QByteArray badHeaderCrc = good;
    // The header chunk starts after the 8-byte signature: 4 bytes of length, 4 of type and 13 of
    // data put its checksum at bytes 29 to 32. Flipping one bit is sure to make it wrong.
    badHeaderCrc[29] = char(badHeaderCrc[29] ^ 1);
    // The cuts follow the same layout: 8 bytes end with the signature, 20 end between width and
    // height, and 33 end with the header chunk, so adding IEND gives a well-formed file without
    // pixels.
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"zero_length", QByteArray()},
        {"signature_only", good.left(8)},
        {"cut_inside_the_header", good.left(20)},
        {"header_checksum_wrong", badHeaderCrc},
        {"header_claims_100000_by_100000", withPngSize(good, 100000, 100000)},
        {"header_claims_zero_width", withPngSize(good, 0, 8)},
        {"no_image_data", good.left(33) + pngChunk("IEND", {})},
    };
    for (const auto &c : cases) {
        const DecodedPicture picture = decodePng(c.bytes);
        EXPECT_TRUE(picture.image.isNull()) << c.name;
        EXPECT_FALSE(picture.error.isEmpty()) << c.name;
    }
}

} // namespace
} // namespace lupora
