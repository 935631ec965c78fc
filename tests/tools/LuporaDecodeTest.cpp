// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Runs lupora-decode over generated pictures of every kind it reads and compares what it writes
// with pixels worked out here from the values written into each file.
#include "codecs/AvifWriter.h"
#include "codecs/CodecTestHelpers.h"
#include "codecs/HeicWriter.h"
#include "codecs/JxlWriter.h"
#include "codecs/PictureWriters.h"
#include "codecs/TiffWriter.h"
#include "codecs/WebpWriters.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <png.h>

namespace lupora {
namespace {

using namespace lupora::testing;

// Five pixels leave rows that do not end on a natural boundary: 5 bits in a one-bit PNG row, 15
// bytes in a 24-bit BMP row. Packing and padding are therefore exercised.
constexpr int kWidth = 5;
constexpr int kHeight = 4;
constexpr QRgb kWhite = qRgb(255, 255, 255);

struct Outcome
{
    // Stays -1 when the input file could not be written, so a failed setup cannot pass for exit
    // code 0.
    int exitCode = -1;
    QByteArray line;
    QImage picture; // null when no PPM was written
};

// Gives a null image when the header is not the expected one or the byte count does not fit it
// exactly.
QImage readPpm(const QByteArray &ppm)
{
    // "P6\n<width> <height>\n255\n" then RGB triplets.
    const QList<QByteArray> head = ppm.left(32).split('\n');
    // Four parts mean that the line break after "255" was found. The last part may already be
    // pixel bytes and is not looked at.
    if (head.size() < 4 || head[0] != "P6" || head[2] != "255")
        return {};
    const QList<QByteArray> size = head[1].split(' ');
    const int width = size.value(0).toInt(), height = size.value(1).toInt();
    // The 3 counts the line breaks that split() removed. For 5 by 4 pixels the header takes 2 + 3
    // + 3 + 3 = 11 bytes, and the whole file must be 11 + 60 = 71 bytes long.
    const qsizetype start = head[0].size() + head[1].size() + head[2].size() + 3;
    if (ppm.size() != start + qsizetype(width) * height * 3)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    const auto *rgb = reinterpret_cast<const uchar *>(ppm.constData() + start);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, rgb += 3)
            image.setPixel(x, y, qRgb(rgb[0], rgb[1], rgb[2]));
    return image;
}

// Writes the bytes to a file, runs the program on it and collects exit code, output line and
// picture. The input is named "picture", without an extension, so its name gives no hint of the
// format. Both files vanish with `dir` on return, so the PPM has to be read before that.
Outcome runDecoder(const QByteArray &file)
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("picture"));
    const QString output = dir.filePath(QStringLiteral("out.ppm"));
    QFile in(input);
    if (!in.open(QIODevice::WriteOnly) || in.write(file) != file.size())
        return {};
    // Closing flushes what QFile still buffers; the other process could otherwise read a short
    // file.
    in.close();
    QProcess process;
    process.start(QStringLiteral(LUPORA_DECODE_PROGRAM), {input, output});
    process.waitForFinished(60000);
    Outcome outcome;
    outcome.exitCode = process.exitCode();
    outcome.line = process.readAllStandardOutput().trimmed();
    QFile out(output);
    // A missing output file is a valid result: the picture then stays null, which the test of
    // refused files checks.
    if (out.open(QIODevice::ReadOnly))
        outcome.picture = readPpm(out.readAll());
    return outcome;
}

// A value of `bits` bits as 0..255, rounded to nearest.
int to8(int value, int bits)
{
    // Scales by the largest value of the depth: 16 of 31 in five bits gives 131.6, so 132. One-bit
    // samples become 0 or 255 and eight-bit ones stay as they are.
    return int(std::lround(value * 255.0 / ((1 << bits) - 1)));
}

// Colour `c` at opacity `a` (both 0..255) drawn on white.
int onWhite(int c, int a)
{
    // Opacity 0 gives 255 and opacity 255 gives `c` itself; 100 at opacity 128 gives 45185 / 255,
    // so 177.
    return int(std::lround((c * a + 255.0 * (255 - a)) / 255.0));
}

// The sample of channel `c` at (x, y) for a file of `bits` bits: spread over the whole range.
int sampleAt(int x, int y, int c, int bits)
{
    const int max = (1 << bits) - 1;
    // The product is taken in 64 bits so that it does not overflow, and the remainder by a power
    // of two keeps its low bits. At (0, 0), channel 0, eight bits, this gives 19. The same
    // arguments give the same sample again, which pngFixture() relies on for palette indexes.
    return int((qint64(x * 7 + y * 13 + c * 5 + 3) * 2654435761U) % (quint64(max) + 1));
}

// Filled by position in the functions below, so the order of the members matters. Where no
// tolerance is given, the decoded picture must match exactly.
struct Fixture
{
    std::string name;
    QByteArray file;
    QImage expected;
    int tolerance = 0; // per channel, for lossy files
    QByteArray line = "ok";
};

// Every PNG colour type at every bit depth it allows, with the expected picture worked out from
// the samples written (16-bit samples rounded to 8 bits, alpha drawn on white).
Fixture pngFixture(int colourType, int bits, bool interlaced)
{
    const bool palette = colourType == PNG_COLOR_TYPE_PALETTE;
    const int channels = palette                                   ? 1
                         : colourType == PNG_COLOR_TYPE_GRAY       ? 1
                         : colourType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                         : colourType == PNG_COLOR_TYPE_RGB        ? 3
                                                                   : 4;
    // Set for grey with alpha and for RGBA only; palette entries are opaque here.
    const bool alpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0;
    PngSpec spec;
    spec.width = kWidth;
    spec.height = kHeight;
    spec.colourType = colourType;
    spec.bitDepth = bits;
    spec.interlaced = interlaced;
    if (palette) {
        // One entry for each index that a sample of this depth can take, so the lookup below stays
        // in range. As 37 is odd, no two entries share a red value.
        for (int i = 0; i < (1 << bits); ++i)
            spec.palette << qRgb(i * 37 % 256, i * 91 % 256, i * 53 % 256);
    }
    QImage expected(kWidth, kHeight, QImage::Format_RGB32);
    const int rowBits = kWidth * channels * bits;
    for (int y = 0; y < kHeight; ++y) {
        // Rounded up to whole bytes: five 4-bit samples are 20 bits, so 3 bytes. The row must
        // start as zeros because smaller samples are OR-ed into it.
        QByteArray row((rowBits + 7) / 8, '\0');
        int c8[4] = {};
        for (int x = 0; x < kWidth; ++x) {
            for (int c = 0; c < channels; ++c) {
                const int v = sampleAt(x, y, c, bits);
                c8[c] = to8(v, bits);
                const int bit = (x * channels + c) * bits;
                if (bits == 16) {
                    // PNG stores 16-bit samples with the high byte first.
                    row[bit / 8] = char(v >> 8);
                    row[bit / 8 + 1] = char(v & 255);
                } else {
                    // Samples fill a byte from its high bits down: at two bits, the second one
                    // starts at bit 2 and is shifted left by 8 - 2 - 2 = 4. Depths below 16 divide
                    // 8, so no sample crosses into the next byte.
                    row[bit / 8] = char(uchar(row[bit / 8]) | (v << (8 - bits - bit % 8)));
                }
            }
            QRgb colour;
            if (palette)
                colour = spec.palette[sampleAt(x, y, 0, bits)];
            else if (channels <= 2)
                colour = qRgb(c8[0], c8[0], c8[0]);
            else
                colour = qRgb(c8[0], c8[1], c8[2]);
            // Alpha is the last channel: the second for grey, the fourth for RGB.
            const int a = alpha ? c8[channels - 1] : 255;
            expected.setPixel(x, y,
                              qRgb(onWhite(qRed(colour), a), onWhite(qGreen(colour), a),
                                   onWhite(qBlue(colour), a)));
        }
        spec.rows += row;
    }
    return {"png_type" + std::to_string(colourType) + "_" + std::to_string(bits) + "_bit" +
                (interlaced ? "_interlaced" : ""),
            writePng(spec), expected};
}

// A BMP of 24 or 16 bits (5-5-5 by default, 5-6-5 under bit fields), from the top or the bottom.
Fixture bmpFixture(const std::string &name, int bitCount, bool fields565, bool topDown)
{
    BmpSpec spec;
    spec.width = kWidth;
    // A negative height tells a BMP reader that the first stored row is the top one.
    spec.height = topDown ? -kHeight : kHeight;
    spec.bitCount = bitCount;
    if (fields565) {
        spec.compression = 3;
        // Five bits of red, six of green and five of blue, matching `greenBits` below.
        spec.masks = {0xf800, 0x07e0, 0x001f};
    }
    const int greenBits = fields565 ? 6 : 5;
    // BMP rows are padded to a multiple of four bytes: 15 become 16 at 24 bits, and 10 become 12
    // at 16 bits.
    const int rowBytes = (kWidth * bitCount / 8 + 3) / 4 * 4;
    QImage expected(kWidth, kHeight, QImage::Format_RGB32);
    for (int n = 0; n < kHeight; ++n) {
        // `n` counts rows as stored and `y` as shown: from the bottom up, stored row 0 is picture
        // row 3.
        const int y = topDown ? n : kHeight - 1 - n;
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < kWidth; ++x) {
            if (bitCount == 24) {
                const int r = sampleAt(x, y, 0, 8), g = sampleAt(x, y, 1, 8),
                          b = sampleAt(x, y, 2, 8);
                // BMP keeps the bytes of a pixel in the order blue, green, red.
                row[x * 3] = char(b);
                row[x * 3 + 1] = char(g);
                row[x * 3 + 2] = char(r);
                expected.setPixel(x, y, qRgb(r, g, b));
            } else {
                const int r = sampleAt(x, y, 0, 5), g = sampleAt(x, y, 1, greenBits),
                          b = sampleAt(x, y, 2, 5);
                // Red starts at bit 10 for 5-5-5, leaving the top bit zero, and at bit 11 for
                // 5-6-5. The low byte is stored first.
                const int pixel = (r << (5 + greenBits)) | (g << 5) | b;
                row[x * 2] = char(pixel & 255);
                row[x * 2 + 1] = char(pixel >> 8);
                expected.setPixel(x, y, qRgb(to8(r, 5), to8(g, greenBits), to8(b, 5)));
            }
        }
        spec.pixels += row;
    }
    return {name, writeBmp(spec), expected};
}

// A GIF of one frame over the whole screen; index 0 is transparent when asked.
Fixture gifFixture(const std::string &name, bool transparent, bool interlaced)
{
    const QList<QRgb> map = basicColourMap();
    GifFrameSpec frame;
    frame.rect = QRect(0, 0, kWidth, kHeight * 3); // enough rows for every interlace pass
    frame.interlaced = interlaced;
    frame.transparent = transparent ? 0 : -1;
    QImage expected(frame.rect.size(), QImage::Format_RGB32);
    for (int y = 0; y < frame.rect.height(); ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Three bits give indexes 0 to 7, so the colour map needs at least eight entries.
            const int index = sampleAt(x, y, 0, 3);
            frame.indexes.append(char(index));
            expected.setPixel(x, y, transparent && index == 0 ? kWhite : map[index]);
        }
    GifSpec spec;
    spec.width = kWidth;
    spec.height = frame.rect.height();
    spec.globalMap = map;
    spec.frames = {frame};
    return {name, writeGif(spec), expected};
}

Fixture jpegFixture(const std::string &name, JpegKind kind)
{
    const QImage source = gradientPicture(32, 16);
    // The CMYK kinds are also expected to come back as the RGB source; only grey changes the
    // expected picture. JPEG is lossy, hence the tolerance of 8 per channel.
    QImage expected = source;
    if (kind == JpegKind::Grey) {
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x) {
                const int g = qGray(source.pixel(x, y));
                expected.setPixel(x, y, qRgb(g, g, g));
            }
    }
    return {name, writeJpeg(source, kind), expected, 8};
}

// The newer formats, each written by its own library's encoder from one picture.
void addNewerFormats(std::vector<Fixture> &all)
{
    // Noise goes to the exact formats, where a misplaced pixel shows. The lossy WebP and HEIC
    // files get gradients, which survive compression within a small tolerance.
    const QImage noise = noisePicture(kWidth * 3, kHeight * 2);
    const QImage smooth = gradientPicture(32, 16);
    QImage red(kWidth, kHeight, QImage::Format_ARGB32);
    red.fill(qRgb(255, 0, 0));
    QImage blue = red;
    blue.fill(qRgb(0, 0, 255));
    TiffPage tiff;
    tiff.width = noise.width();
    tiff.height = noise.height();
    // The 16-bit samples must come back as exactly the 8-bit noise, since this fixture has no
    // tolerance.
    tiff.bitsPerSample = 16;
    tiff.compression = 5; // LZW
    tiff.samples = rgbSamples(noise, 16);
    all.push_back({"webp_lossless", writeWebp(noise, true), noise});
    const QImage gentle = gradientPicture(64, 48); // as smooth as in the WebP decoder's tests
    all.push_back({"webp_lossy", writeWebp(gentle, false), gentle, 10});
    // The second frame is blue, so decoding the wrong frame cannot match the expected red.
    all.push_back({"webp_animated_first_frame", writeAnimatedWebp({{red, 100}, {blue, 100}}, 0),
                   red.convertToFormat(QImage::Format_RGB32)});
    all.push_back({"tiff_rgb16_lzw", writeTiff({tiff}), noise});
    all.push_back({"avif_lossless_10bit", writeAvif({noise, 10, true, -1, -1, {}}), noise, 1});
    all.push_back({"heic", writeHeic(smooth), smooth, 12});
    all.push_back({"jxl_lossless", writeJxl({noise, 8, true, 1, {}}), noise});
}

std::vector<Fixture> fixtures()
{
    std::vector<Fixture> all;
    const struct
    {
        int type;
        std::initializer_list<int> depths;
    } pngTypes[] = {
        {PNG_COLOR_TYPE_GRAY, {1, 2, 4, 8, 16}}, {PNG_COLOR_TYPE_RGB, {8, 16}},
        {PNG_COLOR_TYPE_PALETTE, {1, 2, 4, 8}},  {PNG_COLOR_TYPE_GRAY_ALPHA, {8, 16}},
        {PNG_COLOR_TYPE_RGBA, {8, 16}},
    };
    // Fifteen pairs of type and depth, each plain and interlaced, make 30 PNG fixtures. The
    // expected picture does not depend on interlacing.
    for (const auto &type : pngTypes)
        for (int bits : type.depths)
            for (bool interlaced : {false, true})
                all.push_back(pngFixture(type.type, bits, interlaced));
    all.push_back(jpegFixture("jpeg_baseline", JpegKind::Baseline));
    all.push_back(jpegFixture("jpeg_progressive", JpegKind::Progressive));
    all.push_back(jpegFixture("jpeg_greyscale", JpegKind::Grey));
    all.push_back(jpegFixture("jpeg_cmyk", JpegKind::Cmyk));
    all.push_back(jpegFixture("jpeg_cmyk_adobe_inverted", JpegKind::AdobeCmyk));
    all.push_back(bmpFixture("bmp_24_bit_bottom_up", 24, false, false));
    all.push_back(bmpFixture("bmp_24_bit_top_down", 24, false, true));
    all.push_back(bmpFixture("bmp_16_bit_555", 16, false, false));
    all.push_back(bmpFixture("bmp_16_bit_565_top_down", 16, true, true));
    all.push_back(gifFixture("gif_plain", false, false));
    all.push_back(gifFixture("gif_transparent", true, false));
    all.push_back(gifFixture("gif_interlaced_transparent", true, true));
    addNewerFormats(all);
    return all;
}

// Each fixture gets its own run of the program. The EXPECT checks let the loop go on after a
// mismatch and name the fixture that failed.
TEST(LuporaDecode, WritesWhatTheViewShowsForEveryKindOfPicture)
{
    for (const Fixture &f : fixtures()) {
        const Outcome outcome = runDecoder(f.file);
        EXPECT_EQ(outcome.exitCode, 0) << f.name;
        EXPECT_EQ(outcome.line, f.line) << f.name;
        // A missing or malformed PPM has size 0 by 0 and fails here, which ends the test before
        // pixels of unequal pictures are compared.
        ASSERT_EQ(outcome.picture.size(), f.expected.size()) << f.name;
        EXPECT_LE(maxChannelDifference(outcome.picture, f.expected), f.tolerance) << f.name;
    }
}

TEST(LuporaDecode, DamagedAndRefusedFilesSayWhyWithTheirExitCodes)
{
    const QByteArray png = writePng(noisePicture(16, 16), false, 0);
    // Half of the file keeps the header, so the size is known, but not all of the pixel data. The
    // program is expected to report the damage with exit code 1 and still write a picture.
    const Outcome damaged = runDecoder(png.left(png.size() / 2));
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_EQ(damaged.line, "damaged: picture data ends early");
    ASSERT_EQ(damaged.picture.size(), QSize(16, 16));
    // The last row lies beyond the data that was kept and must be white. The size check above
    // makes row 15 valid to read.
    EXPECT_TRUE(rowIs(damaged.picture, 15, kWhite));

    // Bytes that match no format get exit code 2, which tells a refusal from damage, and leave no
    // picture behind.
    const Outcome text = runDecoder("just some text, named anything");
    EXPECT_EQ(text.exitCode, 2);
    EXPECT_EQ(text.line, "refused: not a picture Lupora can read");
    EXPECT_TRUE(text.picture.isNull()) << "nothing written for a refused file";
}

} // namespace
} // namespace lupora
