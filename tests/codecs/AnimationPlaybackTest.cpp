// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/AnimationPlayback.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace lupora {
namespace {

// (frame, how long it stays) until the playback stops or `limit` frames were shown.
std::vector<std::pair<int, int>> play(AnimationPlayback playback, int limit = 20)
{
    std::vector<std::pair<int, int>> shown;
    // The first frame is recorded before any advance() and counts towards the limit.
    shown.emplace_back(playback.frameIndex(), playback.delayMs());
    // The limit is tested first, so a playback that loops for ever still ends here, and advance()
    // is not called once enough frames are listed.
    while (int(shown.size()) < limit && playback.advance())
        shown.emplace_back(playback.frameIndex(), playback.delayMs());
    return shown;
}

using Shown = std::vector<std::pair<int, int>>;

TEST(AnimationPlayback, EachFrameStaysForItsOwnDelayAndANonLoopingGifStopsOnItsLastFrame)
{
    AnimationPlayback playback({100, 500, 30}, std::nullopt);
    EXPECT_EQ(play(playback), (Shown{{0, 100}, {1, 500}, {2, 30}}));
    // play() took a copy, so this object still stands on its first frame and has to be run to its
    // end separately.
    while (playback.advance()) {
    }
    EXPECT_EQ(playback.frameIndex(), 2);
    EXPECT_FALSE(playback.isRunning());
    // Once stopped, the delay reads 0, not the 30 of the frame still on show.
    EXPECT_EQ(playback.delayMs(), 0);
}

TEST(AnimationPlayback, DelaysBelowTwentyMillisecondsCountAsOneHundred)
{
    const struct
    {
        int stored, shown;
    } cases[] = {{0, 100}, {10, 100}, {19, 100}, {20, 20}, {70, 70}};
    for (const auto &c : cases)
        EXPECT_EQ(AnimationPlayback::effectiveDelayMs(c.stored), c.shown) << c.stored;
    // Delays given to the constructor pass through the same rule as the static function.
    EXPECT_EQ(play(AnimationPlayback({0, 10}, std::nullopt)), (Shown{{0, 100}, {1, 100}}));
}

TEST(AnimationPlayback, LoopCountIsTheNumberOfRepeatsAfterTheFirstPlay)
{
    EXPECT_EQ(play(AnimationPlayback({20, 30}, 1)), (Shown{{0, 20}, {1, 30}, {0, 20}, {1, 30}}));
    // Only the limit can end this one: three rounds of two frames and one more make 7.
    EXPECT_EQ(play(AnimationPlayback({20, 30}, 0), 7).size(), 7U) << "0 loops for ever";
}

TEST(AnimationPlayback, SingleFrameDoesNotRun)
{
    AnimationPlayback playback({40}, 0);
    EXPECT_FALSE(playback.isRunning());
    EXPECT_FALSE(playback.advance());
    EXPECT_EQ(playback.frameIndex(), 0);
}

TEST(AnimationPlayback, RestartPlaysAgainFromTheFirstFrame)
{
    AnimationPlayback playback({20, 30}, std::nullopt);
    while (playback.advance()) {
    }
    // The playback has already stopped, so restart() must set it running again as well as go back
    // to frame 0.
    playback.restart();
    EXPECT_TRUE(playback.isRunning());
    EXPECT_EQ(play(playback), (Shown{{0, 20}, {1, 30}}));
}

} // namespace
} // namespace lupora
