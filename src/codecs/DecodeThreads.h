// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QThreadPool>

namespace lupora {

// Worker threads for decoding off the GUI thread that their owner never waits on without bound:
// destroyed, they are given a moment to finish what is under way, and are then left to finish it
// on their own (the threads end with the process), so that a decode that never ends (a file on
// a stalled network mount) never holds up a window closing. Work given to them must therefore
// hold nothing of their owner but what it shares with it.
class DecodeThreads
{
public:
    // How long the end waits for the work under way.
    static constexpr int kFinishWaitMs = 1000;

    explicit DecodeThreads(int maxThreads);
    ~DecodeThreads();
    DecodeThreads(const DecodeThreads &) = delete;
    DecodeThreads &operator=(const DecodeThreads &) = delete;

    QThreadPool &pool() { return *m_pool; }

private:
    QThreadPool *m_pool; // owned, but let go of when its work does not end in time
};

} // namespace lupora
