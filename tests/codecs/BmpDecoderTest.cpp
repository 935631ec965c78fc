// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/BmpDecoder.h"

#include "codecs/PictureProblems.h"
#include "codecs/PictureWriters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lupora {
namespace {

using namespace lupora::testing;

// Describes BMP files as BmpSpec values, has writeBmp turn them into bytes and checks what
// decodeBmp makes of them. The helpers bmp, withPalette and withHeader take a spec by value and
// return it changed, so they nest and a table row states a whole file in one expression. A damaged
// file may still give a picture, which is then compared pixel by pixel but expected to be
// incomplete. A refused file must give a null image and exactly the expected reason.
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kGreen = qRgb(0, 255, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);
// The table rows refer to these by index. The last entry has three different channels, so a mix-up
// of their order shows.
const QList<QRgb> kPalette = {kRed, kGreen, kBlue, qRgb(10, 20, 30)};

// A channel of `bits` bits holding `value`, as 0..255: a full channel is 255.
int scaled(int value, int bits)
{
    // Dividing by the largest value the field can hold, not shifting, makes a full channel 255.
    // For 5 bits, 16 gives 16 * 255 / 31 = 131.6, so 132; for 6 bits, 32 gives 129.5, so 130. A
    // plain shift would give 128 for both.
    return int(std::lround(value * 255.0 / ((1 << bits) - 1)));
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    // The values are ints so that bytes above 127, such as 0xf8, need no cast in the table;
    // char(v) keeps their eight bits even where char is signed.
    for (int v : values)
        out.append(char(v));
    return out;
}

// The height goes in with its sign, which chooses the row order. The pixels must already be in
// file order, with the padding of each row included, as nothing here adds it.
BmpSpec bmp(int width, int height, int bitCount, QByteArray pixels)
{
    BmpSpec s;
    s.width = width;
    s.height = height;
    s.bitCount = bitCount;
    s.pixels = std::move(pixels);
    return s;
}

BmpSpec withPalette(BmpSpec s, QList<QRgb> palette = kPalette)
{
    s.palette = std::move(palette);
    return s;
}

// Compression 0 is plain pixels, 1 is RLE8, 2 is RLE4 and 3 means bit fields, described by the
// masks in the order red, green, blue and, where there is one, alpha. Masks left out replace those
// of the spec with none.
BmpSpec withHeader(BmpSpec s, int headerSize, int compression = 0, QList<quint32> masks = {})
{
    s.headerSize = headerSize;
    s.compression = compression;
    s.masks = std::move(masks);
    return s;
}

struct BmpCase
{
    const char *name;
    BmpSpec spec;
    QList<QRgb> expected; // every pixel, top row first
    // False for a damaged file that still gives a picture: the decoder must then show what it
    // could read and report the picture as incomplete.
    bool complete = true;
};

class BmpVariants : public ::testing::TestWithParam<BmpCase>
{
};

TEST_P(BmpVariants, ShowTheRightPixels)
{
    const BmpCase &c = GetParam();
    const DecodedPicture picture = decodeBmp(writeBmp(c.spec));
    // Stops here without a picture, because the checks below read its pixels.
    ASSERT_FALSE(picture.image.isNull()) << picture.error.toStdString();
    EXPECT_EQ(picture.isComplete(), c.complete) << picture.error.toStdString();
    // With no alpha in this format, transparency has to be resolved by the decoder: black with
    // alpha 0x80 on white becomes 255 - 128 = 127 in each channel.
    ASSERT_EQ(picture.image.format(), QImage::Format_RGB32);
    const int width = c.spec.width;
    // A negative height only means that the top row is stored first; the picture's own height is
    // positive.
    ASSERT_EQ(picture.image.size(), QSize(width, std::abs(c.spec.height)));
    // The expected list runs from the top row down, unlike most of the files. In palette_8_bit the
    // indexes 0 and 1 are stored first but belong to the bottom row, so i = 2 gives x = 0, y = 1
    // and expects red, the colour of index 0.
    for (qsizetype i = 0; i < c.expected.size(); ++i) {
        const int x = int(i % width), y = int(i / width);
        EXPECT_EQ(picture.image.pixel(x, y), c.expected[i]) << "at " << x << "," << y;
    }
}

// Rows are stored bottom first unless the height is negative, each padded to four bytes.
INSTANTIATE_TEST_SUITE_P(
    Suite, BmpVariants,
    ::testing::Values(
        BmpCase{"palette_1_bit",
                withPalette(bmp(3, 2, 1, bytes({0b01000000, 0, 0, 0, 0b10100000, 0, 0, 0})),
                            {kBlack, kWhite}),
                {kWhite, kBlack, kWhite, kBlack, kWhite, kBlack}},
        BmpCase{"palette_4_bit",
                withPalette(bmp(3, 1, 4, bytes({0x32, 0x10, 0, 0}))),
                {kPalette[3], kPalette[2], kPalette[1]}},
        BmpCase{"palette_8_bit",
                withPalette(bmp(2, 2, 8, bytes({0, 1, 0, 0, 2, 3, 0, 0}))),
                {kBlue, kPalette[3], kRed, kGreen}},
        BmpCase{"palette_8_bit_top_down",
                withPalette(bmp(2, -2, 8, bytes({0, 1, 0, 0, 2, 3, 0, 0}))),
                {kRed, kGreen, kBlue, kPalette[3]}},
        BmpCase{"os2_version_1_header_three_byte_palette",
                withHeader(withPalette(bmp(2, 1, 8, bytes({2, 1, 0, 0}))), 12),
                {kBlue, kGreen}},
        BmpCase{"v5_header_palette_8_bit",
                withHeader(withPalette(bmp(2, 1, 8, bytes({3, 0, 0, 0}))), 124),
                {kPalette[3], kRed}},
        // Bottom row: a run of 3 of index 1, then end of line; top row: a skip of 1, then
        // index 2 once, then end of picture. Skipped pixels are white.
        BmpCase{"rle8_runs_and_skip",
                withHeader(withPalette(bmp(3, 2, 8, bytes({3, 1, 0, 0, 0, 2, 1, 0, 1, 2, 0, 1}))),
                           40, 1),
                {kWhite, kBlue, kWhite, kGreen, kGreen, kGreen}},
        // Literal of three 4-bit indexes (3, 2, 1) padded to a word, then a run of alternating
        // 0 and 3.
        BmpCase{
            "rle4_literal_and_run",
            withHeader(withPalette(bmp(3, 2, 4, bytes({0, 3, 0x32, 0x10, 0, 0, 3, 0x03, 0, 1}))),
                       40, 2),
            {kRed, kPalette[3], kRed, kPalette[3], kBlue, kGreen}},
        BmpCase{"rgb_16_bit_555_by_default",
                bmp(3, 1, 16, bytes({0x00, 0x7c, 0xe0, 0x03, 0x10, 0x42, 0, 0})),
                {kRed, kGreen, qRgb(scaled(16, 5), scaled(16, 5), scaled(16, 5))}},
        BmpCase{"rgb_16_bit_565_bit_fields",
                withHeader(bmp(3, 1, 16, bytes({0x00, 0xf8, 0xe0, 0x07, 0x1f, 0x04, 0, 0})), 40, 3,
                           {0xf800, 0x07e0, 0x001f}),
                {kRed, kGreen, qRgb(0, scaled(32, 6), 255)}},
        BmpCase{"rgb_24_bit",
                bmp(2, 1, 24, bytes({1, 2, 3, 4, 5, 6, 0, 0})),
                {qRgb(3, 2, 1), qRgb(6, 5, 4)}},
        BmpCase{"rgb_32_bit_fourth_byte_ignored",
                bmp(1, 1, 32, bytes({1, 2, 3, 0x40})),
                {qRgb(3, 2, 1)}},
        BmpCase{"rgba_32_bit_v5_half_transparent_on_white",
                withHeader(bmp(2, 1, 32, bytes({0, 0, 0, 0x80, 0, 0, 255, 255})), 124, 3,
                           {0xff0000, 0xff00, 0xff, 0xff000000}),
                {qRgb(127, 127, 127), kRed}},
        BmpCase{"rgba_32_bit_all_alpha_zero_is_opaque",
                withHeader(bmp(1, 1, 32, bytes({3, 2, 1, 0})), 108, 3,
                           {0xff0000, 0xff00, 0xff, 0xff000000}),
                {qRgb(1, 2, 3)}},
        BmpCase{"rgb_32_bit_fields_in_other_order_v4",
                withHeader(bmp(1, 1, 32, bytes({0, 10, 20, 30})), 108, 3,
                           {0xff000000, 0xff0000, 0xff00}),
                {qRgb(30, 20, 10)}},
        BmpCase{"rgb_16_bit_fields_in_56_byte_header",
                withHeader(bmp(1, 1, 16, bytes({0x0f, 0x00, 0, 0})), 56, 3,
                           {0x0f00, 0x00f0, 0x000f, 0xf000}),
                {kBlue}},
        BmpCase{"palette_index_outside_palette_is_black_and_damaged",
                withPalette(bmp(2, 1, 8, bytes({1, 9, 0, 0})), {kRed, kGreen}),
                {kGreen, kBlack},
                false},
        BmpCase{"pixel_data_ends_early_rest_white",
                withPalette(bmp(2, 3, 8, bytes({1, 1, 0, 0, 0, 0})), {kRed, kGreen}),
                {kWhite, kWhite, kWhite, kWhite, kGreen, kGreen},
                false}),
    [](const ::testing::TestParamInfo<BmpCase> &info) { return std::string(info.param.name); });

TEST(BmpRefused, NamedFilesGiveNoPictureAndAReason)
{
    // No pixels are supplied, so the size has to be refused from the header before the missing
    // data is noticed; otherwise the reason would be a different one.
    BmpSpec huge = bmp(60000, 60000, 24, {});
    BmpSpec jpegInside = bmp(1, 1, 24, bytes({1, 2, 3, 0}));
    // The pixels are still ordinary 24-bit ones. Only the compression field speaks of a JPEG, and
    // that alone must decide.
    jpegInside.compression = 4;
    QByteArray unknownHeader = writeBmp(bmp(1, 1, 24, bytes({1, 2, 3, 0})));
    // The file header takes 14 bytes, so this is the low byte of the little-endian size field that
    // opens the next header. Patching the finished file leaves the rest of it well formed.
    unknownHeader[14] = char(77);
    // The two short files differ in their reason: the bare signature is not taken for a picture at
    // all, while 30 bytes, the file header and 16 more, count as a BMP that ends early.
    const struct
    {
        const char *name;
        QByteArray bytes;
        QString reason;
    } cases[] = {
        {"signature_only", QByteArray("BM"), pictureProblem::notAPicture()},
        {"cut_inside_the_header", writeBmp(bmp(1, 1, 24, {})).left(30),
         pictureProblem::endsEarly()},
        {"header_claims_60000_by_60000", writeBmp(huge),
         pictureProblem::tooLarge(QSize(60000, 60000))},
        {"jpeg_inside", writeBmp(jpegInside),
         pictureProblem::unsupportedKind(QStringLiteral("BMP holding a JPEG or PNG"))},
        {"unknown_header_size", unknownHeader,
         pictureProblem::damaged(QStringLiteral("unknown BMP header size 77"))},
    };
    DecodeOptions options;
    // At four bytes a pixel, 60000 x 60000 needs 14.4 billion bytes, far above this 1 GiB. Setting
    // the budget here keeps the test independent of the default one.
    options.maxBytes = qint64(1) << 30;
    for (const auto &c : cases) {
        const DecodedPicture picture = decodeBmp(c.bytes, options);
        EXPECT_TRUE(picture.image.isNull()) << c.name;
        EXPECT_EQ(picture.error, c.reason) << c.name;
    }
}

} // namespace
} // namespace lupora
