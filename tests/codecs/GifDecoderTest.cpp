// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/GifDecoder.h"

#include "codecs/GifComposer.h"
#include "codecs/PictureProblems.h"
#include "codecs/PictureWriters.h"

#include <QFile>

#include <gtest/gtest.h>

#include <gif_lib.h>

namespace lupora {
namespace {

using namespace lupora::testing;

// Indexes of the basic colour map.
constexpr char kBlack = 0, kWhiteIndex = 1, kRed = 2, kGreen = 3, kBlue = 4;
// Opaque white with its alpha byte set, because QImage::pixel() reports alpha 255 for an RGB32
// picture and the comparisons take all 32 bits.
constexpr QRgb kWhite = 0xffffffff;

// A frame of one colour, with one index byte for each pixel of `rect`. The index is looked up in
// the screen's map unless the caller adds a local one, and the delay is in hundredths of a second,
// so the default of 10 is 100 ms.
GifFrameSpec solid(QRect rect, char index, int delayCs = 10, int disposal = DISPOSE_DO_NOT)
{
    GifFrameSpec frame;
    frame.rect = rect;
    frame.indexes = QByteArray(rect.width() * rect.height(), index);
    frame.delayCs = delayCs;
    frame.disposal = disposal;
    return frame;
}

// The frames as the GIF decoder read them.
const GifAnimation &gifFrames(const DecodedPicture &picture)
{
    // The picture must hold an animation, so tests assert isAnimated() first. The cast is to a
    // reference: an animation of another type throws std::bad_cast instead of giving a null
    // pointer.
    return dynamic_cast<const GifAnimation &>(*picture.animation);
}

// Without `loopCount` the file carries no loop extension, which is not the same as a count of 0.
// Frames without a local map share the basic colour map set here.
GifSpec screen(int width, int height, QList<GifFrameSpec> frames,
               std::optional<int> loopCount = std::nullopt)
{
    GifSpec spec;
    spec.width = width;
    spec.height = height;
    spec.globalMap = basicColourMap();
    spec.loopCount = loopCount;
    spec.frames = std::move(frames);
    return spec;
}

TEST(GifDecode, FramesKeepOffsetsDelaysDisposalAndLoopCount)
{
    // The second frame differs from the first in offset, size, delay and disposal, so a value
    // taken from the wrong frame shows up.
    GifFrameSpec second = solid(QRect(2, 1, 2, 3), kBlue, 0, DISPOSE_BACKGROUND);
    second.transparent = kWhiteIndex;
    const DecodedPicture picture =
        decodeGif(writeGif(screen(5, 4, {solid(QRect(0, 0, 5, 4), kRed, 25), second}, 3)));
    ASSERT_TRUE(picture.isComplete()) << picture.error.toStdString();
    EXPECT_EQ(picture.image.format(), QImage::Format_RGB32);
    EXPECT_EQ(picture.image.size(), QSize(5, 4));
    EXPECT_EQ(picture.image.pixel(4, 3), qRgb(255, 0, 0)) << "the first frame";
    ASSERT_TRUE(picture.isAnimated());
    const GifAnimation &animation = gifFrames(picture);
    EXPECT_EQ(animation.size, QSize(5, 4));
    EXPECT_EQ(animation.loopCount, 3);
    ASSERT_EQ(animation.frames.size(), 2);
    // Hundredths of a second become milliseconds, 25 giving 250. A delay of 0 is kept as 0 here
    // and not raised to some minimum.
    EXPECT_EQ(animation.delaysMs[0], 250);
    EXPECT_EQ(animation.delaysMs[1], 0);
    EXPECT_EQ(animation.frames[1].rect, QRect(2, 1, 2, 3));
    EXPECT_EQ(animation.frames[1].disposal, GifDisposal::Background);
    // The frame keeps its indexes, and transparency lives in its colour table: the entry of the
    // transparent index becomes 0, with no alpha, in place of white.
    EXPECT_EQ(animation.frames[1].pixels.colorTable().at(kWhiteIndex), 0U) << "transparent";
}

TEST(GifDecode, LoopExtensionAbsentMeansPlayOnce)
{
    const DecodedPicture picture = decodeGif(
        writeGif(screen(2, 2, {solid(QRect(0, 0, 2, 2), kRed), solid(QRect(0, 0, 1, 1), kBlue)})));
    ASSERT_TRUE(picture.isAnimated());
    // The count is left empty instead of being filled in with 0 or 1, so a file that states a
    // count can be told from one that does not.
    EXPECT_FALSE(picture.animation->loopCount.has_value());
}

TEST(GifDecode, SingleFrameIsNotAnimated)
{
    // The loop count of 0 puts a loop extension in the file, which must not be enough to make a
    // lone frame count as an animation.
    const DecodedPicture picture =
        decodeGif(writeGif(screen(3, 3, {solid(QRect(0, 0, 3, 3), kGreen)}, 0)));
    ASSERT_TRUE(picture.isComplete());
    EXPECT_FALSE(picture.isAnimated());
    EXPECT_EQ(picture.image.pixel(1, 1), qRgb(0, 255, 0));
}

TEST(GifDecode, LocalColourMapWinsOverTheGlobalOne)
{
    // Index 1 is white in the global map and (40, 50, 60) in the local one, so the pixel tells
    // which map was used.
    GifFrameSpec frame = solid(QRect(0, 0, 2, 1), 1);
    frame.localMap = {qRgb(1, 2, 3), qRgb(40, 50, 60)};
    const DecodedPicture picture = decodeGif(writeGif(screen(2, 1, {frame})));
    EXPECT_EQ(picture.image.pixel(0, 0), qRgb(40, 50, 60));
}

TEST(GifDecode, InterlacedFrameHasItsRowsInPlace)
{
    // Eleven rows give each of the four interlace passes something to carry: rows 0 and 8, then 4,
    // then 2, 6 and 10, then the odd ones. Row y holds index y % 8, so rows left in file order
    // come out in the wrong colours.
    GifFrameSpec frame;
    frame.rect = QRect(0, 0, 1, 11);
    for (int y = 0; y < 11; ++y)
        frame.indexes.append(char(y % 8));
    frame.interlaced = true;
    const DecodedPicture picture = decodeGif(writeGif(screen(1, 11, {frame})));
    ASSERT_TRUE(picture.isComplete());
    for (int y = 0; y < 11; ++y)
        EXPECT_EQ(picture.image.pixel(0, y), basicColourMap()[y % 8]) << "row " << y;
}

TEST(GifDecode, TransparentAreasOfTheFirstFrameAreWhiteAndOffScreenPartsClipped)
{
    // Placed at (1, 1) on a 3 x 3 screen, the 10 x 10 frame has only its top left 2 x 2 pixels on
    // the screen. Its first index is the transparent one and lands on (1, 1), while row 0 and
    // column 0 stay uncovered.
    GifFrameSpec frame = solid(QRect(1, 1, 10, 10), kBlue);
    frame.indexes[0] = kBlack;
    frame.transparent = kBlack;
    const DecodedPicture picture = decodeGif(writeGif(screen(3, 3, {frame})));
    ASSERT_TRUE(picture.isComplete());
    EXPECT_EQ(picture.image.pixel(0, 0), kWhite) << "no frame covers it";
    EXPECT_EQ(picture.image.pixel(1, 1), kWhite) << "transparent index";
    EXPECT_EQ(picture.image.pixel(2, 2), qRgb(0, 0, 255));
}

// One disposal mode and its visible effect. `name` becomes part of the test's name, so it must be
// unique and made of letters, digits and underscores.
struct DisposalCase
{
    const char *name;
    // The value giflib defines for the mode, as written to the file.
    int disposal;
    QRgb under; // what frame 2 shows where frame 1 was
};

class GifDisposalTable : public ::testing::TestWithParam<DisposalCase>
{
};

TEST_P(GifDisposalTable, NextFrameSeesTheDisposedArea)
{
    // Red screen, then a blue square with the disposal under test, then one green pixel
    // elsewhere.
    const DecodedPicture picture = decodeGif(writeGif(screen(
        4, 4,
        {solid(QRect(0, 0, 4, 4), kRed), solid(QRect(1, 1, 2, 2), kBlue, 10, GetParam().disposal),
         solid(QRect(3, 3, 1, 1), kGreen)})));
    ASSERT_TRUE(picture.isAnimated());
    // The composer works from the animation inside `picture`, which stays alive for the whole
    // test.
    GifComposer composer(gifFrames(picture));
    // The blue square shows while its own frame is up, whatever its disposal: that is applied only
    // on the way to the next frame.
    EXPECT_EQ(composer.compose(1).pixel(1, 1), qRgb(0, 0, 255));
    const QImage &third = composer.compose(2);
    // (1, 1) lies in the blue square and shows the disposal. The green pixel at (3, 3) and the red
    // one at (0, 0) lie outside it, so they prove that the third frame was drawn and that disposal
    // stayed within the second frame's rectangle.
    EXPECT_EQ(third.pixel(1, 1), GetParam().under);
    EXPECT_EQ(third.pixel(3, 3), qRgb(0, 255, 0));
    EXPECT_EQ(third.pixel(0, 0), qRgb(255, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, GifDisposalTable,
    ::testing::Values(DisposalCase{"unspecified_keeps", DISPOSAL_UNSPECIFIED, qRgb(0, 0, 255)},
                      DisposalCase{"do_not_dispose_keeps", DISPOSE_DO_NOT, qRgb(0, 0, 255)},
                      DisposalCase{"background_clears_to_white", DISPOSE_BACKGROUND, kWhite},
                      DisposalCase{"previous_restores_red", DISPOSE_PREVIOUS, qRgb(255, 0, 0)}),
    [](const ::testing::TestParamInfo<DisposalCase> &info) {
        return std::string(info.param.name);
    });

TEST(GifComposer, GoingBackComposesAsFromTheStart)
{
    // Six one-pixel frames, each on its own cell of the 3 x 2 screen, with background and previous
    // disposal taking turns. Frame 4, for example, is at (1, 1) with index 3 and clears to the
    // background, so a step missed or done twice leaves a wrong cell.
    QList<GifFrameSpec> frames;
    for (int i = 0; i < 6; ++i)
        frames.append(solid(QRect(i % 3, i / 3, 1, 1), char(2 + i % 3), 10,
                            i % 2 ? DISPOSE_PREVIOUS : DISPOSE_BACKGROUND));
    const DecodedPicture picture = decodeGif(writeGif(screen(3, 2, frames)));
    ASSERT_TRUE(picture.isAnimated());
    // Walking to the last frame first means that the loop below opens with a step back, from frame
    // 5 to frame 0, on a composer that already holds state.
    GifComposer walked(gifFrames(picture));
    for (int n = 0; n < 6; ++n)
        walked.compose(n);
    for (int n = 0; n < 6; ++n) {
        // A new composer has no earlier frames to be misled by, so it gives the reference for
        // frame n.
        GifComposer fresh(gifFrames(picture));
        EXPECT_EQ(walked.compose(n), fresh.compose(n)) << "frame " << n;
    }
    // A number past the end gives the last frame, here index 5 of six.
    EXPECT_EQ(walked.compose(99), GifComposer(gifFrames(picture)).compose(5)) << "clamped";
}

TEST(GifBudget, FramesBeyondTheMemoryBudgetAreDropped)
{
    QList<GifFrameSpec> frames;
    for (int i = 0; i < 10; ++i)
        frames.append(solid(QRect(0, 0, 10, 10), char(2 + i % 3)));
    DecodeOptions options;
    // The 10 x 10 screen (held twice, four bytes a pixel) and three frames, each charged a
    // byte a pixel and its overhead.
    options.maxBytes = 2 * 4 * 100 + 3 * (100 + 2048);
    // The budget comes to 800 + 3 x 2148 = 7244 bytes. A fourth frame would need 2148 more, so
    // three of the ten are kept.
    const DecodedPicture picture = decodeGif(writeGif(screen(10, 10, frames, 0)), options);
    ASSERT_TRUE(picture.isAnimated());
    EXPECT_EQ(gifFrames(picture).frames.size(), 3);
    EXPECT_TRUE(gifFrames(picture).truncated);
    // The message is given the number of frames kept, 3, and not the seven left out. The animation
    // stays usable although the error is set.
    EXPECT_EQ(picture.error, pictureProblem::framesDropped(3));
}

TEST(GifHostile, TenThousandFramesDecodeWithinTheBudget)
{
    // With one pixel a frame the overhead is nearly the whole charge: 10000 x (1 + 2048) is about
    // 20 MB, which the default budget has to hold without dropping a frame.
    QList<GifFrameSpec> frames;
    for (int i = 0; i < 10000; ++i)
        frames.append(solid(QRect(0, 0, 1, 1), char(i % 8), 0));
    const DecodedPicture picture = decodeGif(writeGif(screen(1, 1, frames, 0)));
    ASSERT_TRUE(picture.isAnimated());
    EXPECT_EQ(gifFrames(picture).frames.size(), 10000);
}

TEST(GifHostile, TruncatedFileKeepsTheFramesRead)
{
    QList<GifFrameSpec> frames;
    for (int i = 0; i < 4; ++i) {
        // Index 0 of the frame is left red because the pattern starts at 1, so the pixel checked
        // at (0, 0) is known. Elsewhere, p = 17 in frame 0 gives (119 + 0 + 3) % 8 = 2, and `i`
        // shifts the colours from frame to frame.
        GifFrameSpec frame = solid(QRect(0, 0, 16, 16), kRed);
        for (int p = 1; p < frame.indexes.size(); ++p) // a pattern, so each frame takes room
            frame.indexes[p] = char((p * 7 + i + p / 16 * 3) % 8);
        frames.append(frame);
    }
    const QByteArray whole = writeGif(screen(16, 16, frames, 0));
    // The four frames take about the same room, so five eighths of the file ends around the middle
    // of the third.
    const DecodedPicture cut = decodeGif(whole.left(whole.size() * 5 / 8));
    ASSERT_FALSE(cut.image.isNull());
    EXPECT_FALSE(cut.error.isEmpty());
    EXPECT_EQ(cut.image.pixel(0, 0), qRgb(255, 0, 0));
    ASSERT_TRUE(cut.isAnimated());
    // Two frames are whole at the cut. The third may be kept or dropped, but the fourth cannot be
    // there.
    EXPECT_GE(gifFrames(cut).frames.size(), 2);
    EXPECT_LT(gifFrames(cut).frames.size(), 4);
}

TEST(GifHostile, NamedFilesGiveNoPictureAndAnError)
{
    const QByteArray good = writeGif(screen(4, 4, {solid(QRect(0, 0, 4, 4), kRed)}));
    QByteArray huge = good;
    // The screen's width and height are two little-endian 16-bit numbers straight after the
    // six-byte signature, so these four bytes set both.
    huge[6] = huge[7] = huge[8] = huge[9] = char(0xff); // 65535 x 65535 screen
    // 13 + 24 bytes are the signature and screen descriptor, then a global map of eight colours at
    // three bytes each. What follows is either the ';' that ends a GIF at once or bytes that start
    // no known block.
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"zero_length", QByteArray()},
        {"signature_only", QByteArray("GIF89a")},
        {"screen_without_frames", good.left(13 + 24) + QByteArray(1, ';')},
        {"screen_65535_by_65535", huge},
        {"garbage_after_screen", good.left(13 + 24) + QByteArray(64, '\x07')},
    };
    for (const auto &c : cases) {
        const DecodedPicture picture = decodeGif(c.bytes);
        EXPECT_TRUE(picture.image.isNull()) << c.name;
        EXPECT_FALSE(picture.error.isEmpty()) << c.name;
    }
}

// Reads a file from the test data directory named by the environment variable. A file that cannot
// be opened gives an empty array, so callers must check for that before they decode.
QByteArray fixture(const char *name)
{
    QFile file(qEnvironmentVariable("LUPORA_TEST_DATA") + QStringLiteral("/codecs/") +
               QString::fromUtf8(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An empty logical screen takes its size from the first frame; when an empty first frame left
// it empty and a later frame asked for a screen past the budget, that screen was kept anyway
// and the first picture was drawn on a canvas of a gigabyte.
TEST(GifHostile, OversizedScreenAfterEmptyFrameIsNotKept)
{
    const QByteArray bytes = fixture("gif-oversized-screen-after-empty-frame.gif");
    // Without this check a missing fixture would reach the decoder as empty input, which gives an
    // error too and would satisfy the first expectation.
    ASSERT_FALSE(bytes.isEmpty());
    DecodeOptions options;
    // 16 MiB, room for about four million pixels at four bytes each.
    options.maxBytes = 16 * 1024 * 1024;
    const DecodedPicture picture = decodeGif(bytes, options);
    EXPECT_FALSE(picture.error.isEmpty());
    // Both sizes are held to the budget: that of the picture drawn and that reported for the file.
    EXPECT_LE(bitmapBytes(picture.image.size()), options.maxBytes);
    EXPECT_LE(bitmapBytes(picture.fileSize), options.maxBytes);
}

} // namespace
} // namespace lupora
