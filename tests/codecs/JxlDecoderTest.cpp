// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/JxlDecoder.h"

#include "codecs/CodecTestHelpers.h"
#include "codecs/JxlWriter.h"
#include "codecs/PictureDecoder.h"
#include "codecs/PictureProblems.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

using namespace lupora::testing;

QImage translucentPicture(int width, int height)
{
    QImage image = gradientPicture(width, height).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(
                x, y, (image.pixel(x, y) & 0xffffff) | (uint(255 - y * 255 / (height - 1)) << 24));
    return image;
}

QImage onWhite(const QImage &picture)
{
    QImage out(picture.size(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            const int a = qAlpha(p);
            const auto blend = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
            out.setPixel(x, y, qRgb(blend(qRed(p)), blend(qGreen(p)), blend(qBlue(p))));
        }
    return out;
}

JxlSpec spec(QImage picture, int bits, bool lossless, int orientation = 1)
{
    JxlSpec s;
    s.picture = std::move(picture);
    s.bitsPerSample = bits;
    s.lossless = lossless;
    s.orientation = orientation;
    return s;
}

struct JxlCase
{
    const char *name;
    JxlSpec spec;
    int tolerance; // per channel against the picture drawn on white
};

class JxlVariants : public ::testing::TestWithParam<JxlCase>
{
};

TEST_P(JxlVariants, DecodeToThePictureOnWhite)
{
    const JxlCase &c = GetParam();
    const QByteArray file = writeJxl(c.spec);
    ASSERT_FALSE(file.isEmpty());
    const DecodedPicture picture = decodePictureData(file);
    ASSERT_TRUE(picture.isComplete()) << picture.error.toStdString();
    EXPECT_EQ(picture.format, pictureFormat(QLatin1StringView("jxl")));
    ASSERT_EQ(picture.image.format(), QImage::Format_RGB32);
    ASSERT_EQ(picture.image.size(), c.spec.picture.size());
    EXPECT_LE(maxChannelDifference(picture.image, onWhite(c.spec.picture)), c.tolerance);
}

// Lossless 8-bit is exact; 10, 12 and 16-bit samples of 8-bit values may round by one on the
// way back; lossy at distance 1 ("visually lossless") keeps a smooth gradient within 20 at its
// worst pixel.
INSTANTIATE_TEST_SUITE_P(
    Table, JxlVariants,
    ::testing::Values(JxlCase{"lossless_8bit", spec(noisePicture(19, 11), 8, true), 0},
                      JxlCase{"lossless_10bit", spec(noisePicture(19, 11), 10, true), 1},
                      JxlCase{"lossless_12bit", spec(noisePicture(19, 11), 12, true), 1},
                      JxlCase{"lossless_16bit", spec(noisePicture(19, 11), 16, true), 1},
                      JxlCase{"alpha_on_white", spec(translucentPicture(16, 12), 8, true), 1},
                      JxlCase{"lossy", spec(gradientPicture(64, 48), 8, false), 20}),
    [](const ::testing::TestParamInfo<JxlCase> &info) { return std::string(info.param.name); });

TEST(JxlDecode, OrientationTurnsThePicture)
{
    const QImage stored = orientationProbe();
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const DecodedPicture picture = decodeJxl(writeJxl(spec(stored, 8, true, orientation)));
        ASSERT_TRUE(picture.isComplete()) << picture.error.toStdString();
        const QImage want = orientedByQt(stored, orientation);
        ASSERT_EQ(picture.image.size(), want.size()) << orientation;
        EXPECT_EQ(picture.fileSize, want.size()) << orientation;
        EXPECT_EQ(maxChannelDifference(picture.image, want), 0) << "orientation " << orientation;
    }
}

TEST(JxlHostile, CutShortOrTooLargeGivesAReason)
{
    const QByteArray file = writeJxl(spec(noisePicture(64, 48), 8, true));
    for (qsizetype length : {qsizetype(0), qsizetype(2), qsizetype(12), file.size() / 2}) {
        const DecodedPicture cut = decodeJxl(file.left(length));
        EXPECT_TRUE(cut.isRefused()) << length;
        EXPECT_FALSE(cut.error.isEmpty()) << length;
    }
    DecodeOptions small;
    small.maxBytes = 64 * 48 * 4; // the picture alone, without libjxl's planes
    const DecodedPicture refused = decodeJxl(file, small);
    EXPECT_EQ(refused.error, pictureProblem::tooLarge(QSize(64, 48)));
    EXPECT_EQ(refused.fileSize, QSize(64, 48));
}

} // namespace
} // namespace lupora
