// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/HeicDecoder.h"

#include "codecs/CodecTestHelpers.h"
#include "codecs/HeicWriter.h"
#include "codecs/PictureDecoder.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

using namespace lupora::testing;

// A smooth picture through HEVC at quality 90 in 4:2:0 stays within this many units per
// channel.
constexpr int kLossyTolerance = 12;

// Sets alpha to 128 and leaves the colour bytes alone. ARGB32 stores colour unscaled by alpha, so
// the blend expected later can start from the opaque picture's own channels.
QImage halfTransparent(const QImage &picture)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (image.pixel(x, y) & 0xffffff) | 0x80000000u);
    return image;
}

TEST(HeicDecode, PrimaryImageOnWhite)
{
    const QImage opaque = gradientPicture(64, 48);
    const QByteArray file = writeHeic(opaque);
    // An empty file stands for the lack of an encoder, so the test is skipped and not failed.
    if (file.isEmpty())
        GTEST_SKIP() << "libheif has no HEVC encoder here";
    // This goes through the general entry point, which has to recognise the format from the bytes.
    // The translucent picture below goes to the HEIC decoder directly.
    const DecodedPicture picture = decodePictureData(file);
    ASSERT_TRUE(picture.isComplete()) << picture.error.toStdString();
    EXPECT_EQ(picture.format, pictureFormat(QLatin1StringView("heic")));
    ASSERT_EQ(picture.image.size(), QSize(64, 48));
    EXPECT_LE(maxChannelDifference(picture.image, opaque), kLossyTolerance);

    // Half covering alpha over white: each channel halfway to 255.
    const DecodedPicture translucent = decodeHeic(writeHeic(halfTransparent(opaque)));
    ASSERT_TRUE(translucent.isComplete()) << translucent.error.toStdString();
    QImage expected(opaque.size(), QImage::Format_RGB32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            // Alpha 128 leaves 127 parts of 255 for the white, and the last + 127 rounds to
            // nearest. A channel of 0 gives 32512 / 255 = 127, and one of 255 stays 255.
            const QRgb p = opaque.pixel(x, y);
            expected.setPixel(x, y,
                              qRgb((qRed(p) * 128 + 255 * 127 + 127) / 255,
                                   (qGreen(p) * 128 + 255 * 127 + 127) / 255,
                                   (qBlue(p) * 128 + 255 * 127 + 127) / 255));
        }
    EXPECT_LE(maxChannelDifference(translucent.image, expected), kLossyTolerance);
}

TEST(HeicDecode, OrientationTurnsThePicture)
{
    // Large blocks of plain colour, so that lossy coding keeps each block's colour.
    const QImage stored = orientationProbe().scaled(48, 32);
    // A half turn and the two quarter turns. For 6 and 8 the 48 x 32 picture has to come out as 32
    // x 48.
    for (int orientation : {3, 6, 8}) {
        const QByteArray file = writeHeic(stored, orientation);
        if (file.isEmpty())
            GTEST_SKIP() << "libheif has no HEVC encoder here";
        const DecodedPicture picture = decodeHeic(file);
        ASSERT_TRUE(picture.isComplete()) << picture.error.toStdString();
        const QImage want = orientedByQt(stored, orientation);
        // Stops the test on a wrong size, since the loops below read the decoded picture at
        // coordinates taken from `want`.
        ASSERT_EQ(picture.image.size(), want.size()) << orientation;
        // Block centres only: edges between blocks blur.
        for (int y = 8; y < want.height(); y += 16)
            for (int x = 8; x < want.width(); x += 16) {
                // Centres fall at 8, 24 and 40, eight pixels from the nearest block edge. The
                // tolerance of 24 is twice that for smooth pictures, as the blocks meet in hard
                // edges.
                const QRgb got = picture.image.pixel(x, y), expected = want.pixel(x, y);
                EXPECT_NEAR(qRed(got), qRed(expected), 24)
                    << orientation << " at " << x << "," << y;
                EXPECT_NEAR(qGreen(got), qGreen(expected), 24) << orientation;
                EXPECT_NEAR(qBlue(got), qBlue(expected), 24) << orientation;
            }
    }
}

TEST(HeicHostile, CutShortOrTooLargeGivesAReason)
{
    const QByteArray file = writeHeic(noisePicture(64, 48));
    if (file.isEmpty())
        GTEST_SKIP() << "libheif has no HEVC encoder here";
    // From no bytes at all to a single byte missing at the end: each cut has to be reported, even
    // where a picture could still be made.
    for (qsizetype length : {qsizetype(0), qsizetype(30), file.size() / 2, file.size() - 1}) {
        const DecodedPicture cut = decodeHeic(file.left(length));
        EXPECT_FALSE(cut.error.isEmpty()) << length;
    }
    DecodeOptions small;
    // 12288 bytes are exactly the 64 x 48 picture at four bytes a pixel, which leaves nothing for
    // the samples.
    small.maxBytes = 64 * 48 * 4; // less than the picture and libheif's samples together
    const DecodedPicture refused = decodeHeic(file, small);
    EXPECT_TRUE(refused.isRefused());
    EXPECT_FALSE(refused.error.isEmpty());

    // The size in the image's ispe property, past what the budget allows.
    const QByteArray huge = withIspeSize(file, 60000);
    // An empty array would be refused for a different reason, so the changed file must exist
    // before the refusal means anything.
    ASSERT_FALSE(huge.isEmpty());
    DecodeOptions budget;
    budget.maxBytes = qint64(1024) * 1024 * 1024;
    // Only the stated size has changed and the coded data is still that of the small picture, so
    // the refusal has to come from the size.
    const DecodedPicture hugeRefused = decodeHeic(huge, budget);
    EXPECT_TRUE(hugeRefused.isRefused());
    EXPECT_FALSE(hugeRefused.error.isEmpty());
}

} // namespace
} // namespace lupora
