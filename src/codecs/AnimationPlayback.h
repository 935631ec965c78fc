// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/Animation.h"

#include <QList>

#include <optional>

namespace lupora {

// Which frame of an animation is on screen and for how long. Each frame is shown for its own
// delay; an animation that does not loop stops on its last frame; one frame is never animated.
//
// Use: show frame frameIndex(), wait delayMs(), call advance(); when advance() returns false
// the animation has ended and frameIndex() stays on the frame last shown.
class AnimationPlayback
{
public:
    // `delaysMs` are the frames' stored delays; `loopCount` as in Animation (nothing = play
    // once, 0 = for ever, n = n more times after the first).
    AnimationPlayback(QList<int> delaysMs, std::optional<int> loopCount);
    explicit AnimationPlayback(const Animation &animation);

    // A stored delay below 20 ms is shown as 100 ms, as browsers do with animated pictures.
    static int effectiveDelayMs(int storedDelayMs);

    int frameIndex() const { return m_frame; }
    // How long the current frame stays; 0 when the animation is not running.
    int delayMs() const;
    bool isRunning() const { return m_running; }

    // Moves to the next frame; false (and nothing moves) when the animation has ended.
    bool advance();
    // Back to frame 0, running again if there is more than one frame.
    void restart();

private:
    QList<int> m_delaysMs;
    std::optional<int> m_loopCount;
    int m_frame = 0;
    int m_playsDone = 0; // how many times the last frame was left for frame 0
    bool m_running = false;
};

} // namespace lupora
