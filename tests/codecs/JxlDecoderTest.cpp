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

// A bare codestream that is only its size header, for a picture of width x height (each at
// most 2^18), and the metadata bit "all default"; the bits go in from the lowest of each byte.
QByteArray jxlHeaderOnly(quint32 width, quint32 height)
{
    QByteArray bytes("\xff\x0a", 2);
    quint64 bits = 0;
    int used = 0;
    const auto put = [&](quint64 value, int count) {
        bits |= value << used;
        used += count;
    };
    put(0, 1); // not a multiple of 8
    put(2, 2); // the height in 18 bits
    put(height - 1, 18);
    put(0, 3); // the width stored, no ratio
    put(2, 2); // the width in 18 bits
    put(width - 1, 18);
    put(1, 1); // all the image's metadata at its defaults
    for (int at = 0; at < used; at += 8)
        bytes.append(char((bits >> at) & 0xff));
    return bytes;
}

TEST(JxlHostile, HugeDimensionsInTheHeaderAreRefusedBeforeAllocating)
{
    DecodeOptions options;
    options.maxBytes = qint64(1024) * 1024 * 1024;
    const DecodedPicture refused = decodeJxl(jxlHeaderOnly(200000, 150000), options);
    EXPECT_EQ(refused.error, pictureProblem::tooLarge(QSize(200000, 150000)));
    EXPECT_TRUE(refused.image.isNull());
}

} // namespace
} // namespace lupora
