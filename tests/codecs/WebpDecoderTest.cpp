// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/WebpDecoder.h"

#include "codecs/AnimationPlayback.h"
#include "codecs/CodecTestHelpers.h"
#include "codecs/PictureDecoder.h"
#include "codecs/PictureProblems.h"
#include "codecs/WebpWriters.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace lupora {
namespace {

using namespace lupora::testing;

constexpr QRgb kWhite = 0xffffffff;

QImage solid(QRgb colour, QSize size = {8, 6})
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

struct StillCase
{
    const char *name;
    QImage picture;
    bool lossless;
    int tolerance; // per channel against the picture drawn on white
};

class WebpStill : public ::testing::TestWithParam<StillCase>
{
};

TEST_P(WebpStill, DecodesToThePictureOnWhite)
{
    const StillCase &c = GetParam();
    const DecodedPicture picture = decodePictureData(writeWebp(c.picture, c.lossless));
    ASSERT_TRUE(picture.isComplete()) << picture.error.toStdString();
    EXPECT_EQ(picture.format, pictureFormat(QLatin1StringView("webp")));
    ASSERT_EQ(picture.image.format(), QImage::Format_RGB32);
    ASSERT_EQ(picture.image.size(), c.picture.size());
    EXPECT_EQ(picture.fileSize, c.picture.size());
    EXPECT_LE(maxChannelDifference(picture.image, onWhite(c.picture)), c.tolerance);
}

// Lossy WebP stores colour at half resolution in YUV; a smooth gradient at quality 90 stays
// within 10 units per channel (the alpha plane is kept lossless).
INSTANTIATE_TEST_SUITE_P(
    Table, WebpStill,
    ::testing::Values(StillCase{"lossless_opaque", noisePicture(37, 21), true, 0},
                      StillCase{"lossless_alpha_on_white", translucentPicture(33, 17), true, 1},
                      StillCase{"lossy_opaque", gradientPicture(64, 48), false, 10},
                      StillCase{"lossy_alpha_on_white", translucentPicture(64, 48), false, 10}),
    [](const ::testing::TestParamInfo<StillCase> &info) { return std::string(info.param.name); });

const QList<WebpFrameSpec> kThreeFrames = [] {
    // The second frame changes one corner only, and the third clears a part to transparent, so
    // the encoder stores sub-frames that must be blended onto, and disposed of, the canvas.
    QImage second = solid(qRgb(255, 0, 0));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            second.setPixel(x, y, qRgb(0, 0, 255));
    QImage third = second;
    for (int x = 0; x < 8; ++x)
        third.setPixel(x, 5, qRgba(0, 0, 0, 0));
    return QList<WebpFrameSpec>{{solid(qRgb(255, 0, 0)), 100}, {second, 250}, {third, 40}};
}();

TEST(WebpAnimated, FramesComposeWithTheirDelaysAndLoopCount)
{
    const DecodedPicture picture = decodePictureData(writeAnimatedWebp(kThreeFrames, 0));
    ASSERT_TRUE(picture.isComplete()) << picture.error.toStdString();
    ASSERT_TRUE(picture.isAnimated());
    const Animation &animation = *picture.animation;
    EXPECT_EQ(animation.size, QSize(8, 6));
    EXPECT_EQ(animation.delaysMs, (QList<int>{100, 250, 40}));
    EXPECT_EQ(animation.loopCount, 0);
    EXPECT_EQ(picture.image.pixel(0, 0), qRgb(255, 0, 0));

    const auto composer = animation.newComposer();
    // Forwards, then back to the start: every frame is the whole canvas drawn on white.
    for (int n : {0, 1, 2, 1, 0, 2}) {
        const QImage frame = composer->compose(n);
        ASSERT_EQ(frame.size(), QSize(8, 6)) << n;
        EXPECT_EQ(frame.format(), QImage::Format_RGB32) << n;
        EXPECT_EQ(maxChannelDifference(frame, onWhite(kThreeFrames[n].image)), 0) << "frame " << n;
    }
    EXPECT_TRUE(rowIs(composer->compose(2), 5, kWhite));
}

TEST(WebpAnimated, LoopCountIsThePlaysAfterTheFirst)
{
    struct Case
    {
        int stored;
        std::optional<int> expected;
    };
    for (const Case &c : {Case{0, 0}, Case{1, std::nullopt}, Case{3, 2}}) {
        const DecodedPicture picture = decodeWebp(writeAnimatedWebp(kThreeFrames, c.stored));
        ASSERT_TRUE(picture.isAnimated()) << c.stored;
        EXPECT_EQ(picture.animation->loopCount, c.expected) << c.stored;
    }
}

TEST(WebpAnimated, OneFrameIsAStillPicture)
{
    const DecodedPicture picture = decodeWebp(writeAnimatedWebp({kThreeFrames[1]}, 0));
    ASSERT_TRUE(picture.isComplete()) << picture.error.toStdString();
    EXPECT_FALSE(picture.isAnimated());
    EXPECT_EQ(picture.image.pixel(0, 0), qRgb(0, 0, 255));
}

TEST(WebpHostile, ZeroDelayFramesAreKeptAndPlayedAtTheUsualPace)
{
    const DecodedPicture picture =
        decodeWebp(withWebpDurations(writeAnimatedWebp(kThreeFrames, 0), 0));
    ASSERT_TRUE(picture.isAnimated()) << picture.error.toStdString();
    EXPECT_EQ(picture.animation->delaysMs, (QList<int>{0, 0, 0}));
    AnimationPlayback playback(*picture.animation);
    EXPECT_EQ(playback.delayMs(), 100);
}

TEST(WebpHostile, TenThousandFramesOpenAndPlayToTheLast)
{
    const QByteArray file = withWebpFrameCount(writeAnimatedWebp(kThreeFrames, 0), 10000);
    const DecodedPicture picture = decodeWebp(file);
    ASSERT_TRUE(picture.isAnimated()) << picture.error.toStdString();
    const int frames = picture.animation->frameCount();
    EXPECT_GE(frames, 10000);
    const QImage last = picture.animation->newComposer()->compose(frames - 1);
    EXPECT_EQ(last.size(), QSize(8, 6));
}

// The frame list is read in one pass: with libwebp's demuxer asked for each frame in turn,
// 300,000 frames would take hours.
TEST(WebpHostile, HundredsOfThousandsOfFramesOpenInOnePass)
{
    const QByteArray file = withWebpFrameCount(writeAnimatedWebp(kThreeFrames, 0), 300000);
    const DecodedPicture picture = decodeWebp(file);
    ASSERT_TRUE(picture.isAnimated()) << picture.error.toStdString();
    EXPECT_TRUE(picture.isComplete());
    EXPECT_EQ(picture.animation->frameCount(), 300000);
    EXPECT_EQ(picture.animation->delaysMs.mid(0, 4), (QList<int>{100, 250, 40, 100}));
}

// The frames that fit the memory budget beside the canvases are played, the picture marked as
// missing the rest. (The file, read whole, is held as the decode's input by its caller.)
TEST(WebpHostile, FramesPastTheMemoryBudgetAreLeftOut)
{
    const QByteArray file = withWebpFrameCount(writeAnimatedWebp(kThreeFrames, 0), 1000);
    DecodeOptions options;
    // Four canvases of 8 x 6 and a little over 5 frames' worth.
    options.maxBytes = 4 * 8 * 6 * 4 + 5 * 256 + 100;
    const DecodedPicture picture = decodeWebp(file, options);
    ASSERT_TRUE(picture.isAnimated()) << picture.error.toStdString();
    EXPECT_EQ(picture.error, pictureProblem::framesDropped(5));
    EXPECT_EQ(picture.animation->delaysMs, (QList<int>{100, 250, 40, 100, 250}));
    EXPECT_EQ(maxChannelDifference(picture.animation->newComposer()->compose(4),
                                   onWhite(kThreeFrames[1].image)),
              0);
}

// An animation cut short plays the frames whose data is whole, marked as ending early; cut
// inside its second frame it is its first frame alone.
TEST(WebpHostile, CutShortAnimationPlaysTheWholeFramesBeforeTheCut)
{
    const QByteArray file = writeAnimatedWebp(kThreeFrames, 0);
    const qsizetype second = file.indexOf("ANMF", file.indexOf("ANMF") + 4);
    const qsizetype third = file.indexOf("ANMF", second + 4);
    ASSERT_GT(third, second);
    const struct
    {
        const char *name;
        qsizetype length;
        int frames;
    } cases[] = {
        {"cut_inside_the_third_frame", third + 20, 2},
        {"cut_inside_the_third_frame's_header", third + 5, 2},
        {"cut_at_the_third_frame", third, 2},
        {"cut_inside_the_second_frame", second + 30, 1},
        {"last_byte_missing", file.size() - 1, 2},
    };
    for (const auto &c : cases) {
        const DecodedPicture picture = decodePictureData(file.left(c.length));
        EXPECT_TRUE(picture.isDamaged()) << c.name;
        EXPECT_EQ(picture.error, pictureProblem::endsEarly()) << c.name;
        EXPECT_EQ(maxChannelDifference(picture.image, onWhite(kThreeFrames[0].image)), 0) << c.name;
        const int frames = picture.animation ? picture.animation->frameCount() : 1;
        EXPECT_EQ(frames, c.frames) << c.name;
        if (picture.animation)
            EXPECT_EQ(maxChannelDifference(picture.animation->newComposer()->compose(1),
                                           onWhite(kThreeFrames[1].image)),
                      0)
                << c.name;
    }
}

TEST(WebpHostile, CutShortKeepsTheRowsItGave)
{
    const QImage source = noisePicture(64, 64);
    const QByteArray file = writeWebp(source, true);
    const DecodedPicture half = decodeWebp(file.left(file.size() * 2 / 3));
    EXPECT_EQ(half.error, pictureProblem::endsEarly());
    ASSERT_TRUE(half.isDamaged());
    EXPECT_EQ(maxChannelDifference(half.image.copy(0, 0, 64, 8), source.copy(0, 0, 64, 8)), 0);
    EXPECT_TRUE(rowIs(half.image, 63, kWhite));

    for (qsizetype length : {qsizetype(0), qsizetype(11), qsizetype(30)}) {
        const DecodedPicture stub = decodeWebp(file.left(length));
        EXPECT_TRUE(stub.isRefused()) << length;
        EXPECT_FALSE(stub.error.isEmpty()) << length;
    }
    const QByteArray animation = writeAnimatedWebp(kThreeFrames, 0);
    const DecodedPicture cutAnimation = decodeWebp(animation.left(animation.size() - 10));
    EXPECT_EQ(cutAnimation.error, pictureProblem::endsEarly());
}

TEST(WebpHostile, HugeDimensionsAreRefusedBeforeAllocating)
{
    DecodeOptions small;
    small.maxBytes = 1024 * 1024;
    // A lossy frame header holds the size in 14 bits each, after a 3-byte tag and a 3-byte
    // start code; the simple file format puts it 20 bytes into the file.
    QByteArray lossy = writeWebp(gradientPicture(16, 16), false);
    ASSERT_EQ(lossy.mid(12, 4), "VP8 ");
    qToLittleEndian<quint16>(16383, lossy.data() + 26);
    qToLittleEndian<quint16>(16383, lossy.data() + 28);
    const DecodedPicture still = decodeWebp(lossy, small);
    EXPECT_EQ(still.fileSize, QSize(16383, 16383));
    EXPECT_EQ(still.error, pictureProblem::tooLarge(QSize(16383, 16383)));

    // An extended file's canvas: 24 bits less one for each side, 4 bytes into the VP8X data
    // (libwebp itself refuses a canvas of 2^32 pixels or more).
    QByteArray animated = writeAnimatedWebp(kThreeFrames, 0);
    ASSERT_EQ(animated.mid(12, 4), "VP8X");
    for (int at : {24, 27}) {
        animated[at] = char(0xff);
        animated[at + 1] = char(0x3f);
        animated[at + 2] = char(0x00);
    }
    const DecodedPicture canvas = decodeWebp(animated, small);
    EXPECT_EQ(canvas.fileSize, QSize(16384, 16384));
    EXPECT_EQ(canvas.error, pictureProblem::tooLarge(QSize(16384, 16384)));
}

} // namespace
} // namespace lupora
