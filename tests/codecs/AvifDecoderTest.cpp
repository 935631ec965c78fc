// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/AvifDecoder.h"

#include "codecs/AvifWriter.h"
#include "codecs/CodecTestHelpers.h"
#include "codecs/PictureDecoder.h"
#include "codecs/PictureProblems.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

using namespace lupora::testing;

// Encodes small pictures with writeAvif, decodes them again and compares the result with the
// source, drawn on white or turned, by the largest channel difference. The table goes through
// decodePictureData, which also has to recognise the format, while the other tests call decodeAvif
// directly. Each test skips itself when writeAvif returns an empty file, since there is then
// nothing to decode.
struct AvifCase
{
    const char *name;
    AvifSpec spec;
    int tolerance; // per channel against the picture drawn on white
};

class AvifVariants : public ::testing::TestWithParam<AvifCase>
{
};

TEST_P(AvifVariants, DecodeToThePictureOnWhite)
{
    const AvifCase &c = GetParam();
    const QByteArray file = writeAvif(c.spec);
    if (file.isEmpty())
        GTEST_SKIP() << "libavif has no AV1 encoder here";
    const DecodedPicture picture = decodePictureData(file);
    ASSERT_TRUE(picture.isComplete()) << picture.error.toStdString();
    EXPECT_EQ(picture.format, pictureFormat(QLatin1StringView("avif")));
    // RGB32 carries no alpha, so a translucent picture must already be blended onto white by now.
    ASSERT_EQ(picture.image.format(), QImage::Format_RGB32);
    ASSERT_EQ(picture.image.size(), c.spec.picture.size());
    EXPECT_LE(maxChannelDifference(picture.image, onWhite(c.spec.picture)), c.tolerance);
}

// Turn, mirror, profile and primaries keep the defaults of AvifSpec; a test that needs them sets
// them on the result.
AvifSpec spec(QImage picture, int depth, bool lossless)
{
    AvifSpec s;
    s.picture = std::move(picture);
    s.depth = depth;
    s.lossless = lossless;
    return s;
}

// Lossless AVIF keeps 8-bit samples exactly; 10 and 12-bit ones hold 8-bit values scaled up, so
// the way back to 8 bits may round by one. Lossy 4:2:0 at quantizer 20 stays within 12 on a
// smooth gradient.
INSTANTIATE_TEST_SUITE_P(
    Table, AvifVariants,
    ::testing::Values(AvifCase{"lossless_8bit", spec(noisePicture(19, 11), 8, true), 0},
                      AvifCase{"lossless_10bit", spec(noisePicture(19, 11), 10, true), 1},
                      AvifCase{"lossless_12bit", spec(noisePicture(19, 11), 12, true), 1},
                      AvifCase{"alpha_on_white", spec(translucentPicture(16, 12), 8, true), 1},
                      AvifCase{"lossy_420", spec(gradientPicture(32, 24), 8, false), 12}),
    [](const ::testing::TestParamInfo<AvifCase> &info) { return std::string(info.param.name); });

TEST(AvifDecode, IrotAndImirTurnThePicture)
{
    struct Case
    {
        int quarterTurns;
        int mirrorMode;
        int orientation; // the same turn as a TIFF or EXIF orientation
    };
    const QImage stored = orientationProbe();
    // The turn comes before the mirror. One quarter turn anticlockwise takes (x, y) to (y, W-1-x);
    // swapping left and right then gives (H-1-y, W-1-x), orientation 7, while swapping top and
    // bottom gives (y, x), orientation 5. Three turns with a left-right swap end at (y, x) too,
    // hence the second 5.
    for (const Case &c : {Case{1, -1, 8}, Case{2, -1, 3}, Case{3, -1, 6}, Case{-1, 1, 2},
                          Case{-1, 0, 4}, Case{1, 1, 7}, Case{1, 0, 5}, Case{3, 1, 5}}) {
        AvifSpec s = spec(stored, 8, true);
        s.quarterTurns = c.quarterTurns;
        s.mirrorMode = c.mirrorMode;
        const QByteArray file = writeAvif(s);
        if (file.isEmpty())
            GTEST_SKIP() << "libavif has no AV1 encoder here";
        const DecodedPicture picture = decodeAvif(file);
        ASSERT_TRUE(picture.isComplete()) << picture.error.toStdString();
        const QImage want = orientedByQt(stored, c.orientation);
        ASSERT_EQ(picture.image.size(), want.size()) << c.orientation;
        // The reported file size is the turned one as well, so an odd number of quarter turns
        // swaps its width and height.
        EXPECT_EQ(picture.fileSize, want.size()) << c.orientation;
        EXPECT_EQ(maxChannelDifference(picture.image, want), 0)
            << "irot " << c.quarterTurns << " imir " << c.mirrorMode;
    }
}

TEST(AvifHostile, CutShortOrTooLargeGivesAReason)
{
    const QByteArray file = writeAvif(spec(noisePicture(64, 48), 8, true));
    if (file.isEmpty())
        GTEST_SKIP() << "libavif has no AV1 encoder here";
    // The last length lacks a single byte: even that must be refused with a reason, not shown in
    // part.
    for (qsizetype length : {qsizetype(0), qsizetype(30), file.size() / 2, file.size() - 1}) {
        const DecodedPicture cut = decodeAvif(file.left(length));
        EXPECT_TRUE(cut.isRefused()) << length;
        EXPECT_FALSE(cut.error.isEmpty()) << length;
    }
    // The size in the image's ispe property, past what the budget allows.
    const QByteArray huge = withIspeSize(file, 60000);
    // An empty array would be refused anyway, like length 0 above, and the size check would then
    // prove nothing.
    ASSERT_FALSE(huge.isEmpty());
    DecodeOptions small;
    // The real 64 x 48 picture needs 64 * 48 * 4 = 12288 bytes at four bytes a pixel, well within
    // this budget; only the claimed size exceeds it.
    small.maxBytes = 1024 * 1024;
    const DecodedPicture refused = decodeAvif(huge, small);
    EXPECT_TRUE(refused.isRefused());
    EXPECT_FALSE(refused.error.isEmpty());
}

} // namespace
} // namespace lupora
