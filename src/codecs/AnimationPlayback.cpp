// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/AnimationPlayback.h"

#include <utility>

namespace lupora {

AnimationPlayback::AnimationPlayback(QList<int> delaysMs, std::optional<int> loopCount)
    : m_delaysMs(std::move(delaysMs)), m_loopCount(loopCount)
{
    restart();
}

AnimationPlayback::AnimationPlayback(const Animation &animation)
    : AnimationPlayback(animation.delaysMs, animation.loopCount)
{
}

int AnimationPlayback::effectiveDelayMs(int storedDelayMs)
{
    // Files written with no delay (or 10 ms) meant "as fast as possible"; browsers slow them
    // down to 100 ms, and the files are made to look right there.
    return storedDelayMs < 20 ? 100 : storedDelayMs;
}

int AnimationPlayback::delayMs() const
{
    return m_running ? effectiveDelayMs(m_delaysMs.at(m_frame)) : 0;
}

bool AnimationPlayback::advance()
{
    if (!m_running)
        return false;
    if (m_frame + 1 < m_delaysMs.size()) {
        ++m_frame;
        return true;
    }
    // On the last frame: wrap to the first unless every play is done.
    const qint64 plays = m_loopCount.has_value() ? qint64(*m_loopCount) + 1 : 1;
    const bool endless = m_loopCount.has_value() && *m_loopCount == 0;
    if (!endless && m_playsDone + 1 >= plays) {
        m_running = false;
        return false;
    }
    if (!endless)
        ++m_playsDone;
    m_frame = 0;
    return true;
}

void AnimationPlayback::restart()
{
    m_frame = 0;
    m_playsDone = 0;
    m_running = m_delaysMs.size() > 1;
}

} // namespace lupora
