// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graphics/FrameDifference.h"
#include "platform/ScreenCapture.h"

#include <QImage>

#include <deque>
#include <vector>

namespace lupora {

// The live view's last few seconds: every changed capture (a still screen makes none, so it
// keeps one), so that a frozen view can step back to what was on the screen a moment ago, such as
// a hover effect that went when the pointer moved. The ring holds one whole frame and, between
// each two frames in a row, only the rows in which they differ: a blinking caret or a clock
// costs a few rows a frame, not a whole frame of memory traffic. Stepping back swaps those rows
// into the whole frame, so the frame shown takes no memory of its own. The frames are bounded in
// time and in memory, whatever the zoom and screen size: large changes keep fewer seconds, and a
// capture larger than the whole budget keeps just itself.
class FrameRing
{
public:
    static constexpr qint64 DefaultBudgetBytes = qint64(64) << 20;
    static constexpr qint64 DefaultKeepMs = 3000;

    explicit FrameRing(qint64 budgetBytes = DefaultBudgetBytes, qint64 keepMs = DefaultKeepMs);
    FrameRing(const FrameRing &) = delete; // its captures point into its own frame
    FrameRing &operator=(const FrameRing &) = delete;

    // Keeps `capture`, taken at `atMs` (a steady clock), as the newest frame.
    void record(const ScreenCapture &capture, qint64 atMs);
    void clear();

    int count() const { return int(m_frames.size()); }
    // The memory its frames hold, with the whole frames it keeps for reuse.
    qint64 bytes() const { return m_bytes + m_spareBytes; }

    // The frame `back` steps before the newest (0: the newest); nullptr when there is none that
    // far back. The ring shows one frame at a time: the capture returned holds that frame until
    // the next call of frame(), record() or clear().
    const ScreenCapture *frame(int back);
    // How long before the newest that frame was taken, as a negative number of milliseconds.
    qint64 offsetMs(int back) const;

private:
    struct Recorded
    {
        ScreenCapture capture; // its pixels point at m_shown while it is the frame shown
        qint64 atMs = 0;
        FrameDifference toNext; // to the frame after it; none for the newest
    };

    // Makes the frame `index` (counted from the oldest) the one m_shown holds.
    void show(int index);
    // A copy of `pixels` of its own (a capture's pixels are the screen's buffer, which the next
    // grab overwrites), its rows packed, in a spare where one fits.
    QImage copyOf(const QImage &pixels);
    void dropOldest();

    qint64 m_budgetBytes;
    qint64 m_keepMs;
    std::deque<Recorded> m_frames; // oldest first
    QImage m_shown;                // the pixels of the frame shown
    int m_shownIndex = -1;
    qint64 m_bytes = 0; // of the frames kept
    // Whole frames dropped lately, for the next copies: a few, so that a stream of frames that
    // change all over (a scrolling page, a moving pointer) never hands memory back to the system
    // only to ask for it again a moment later (which costs a page fault for every 4 KB of it).
    std::vector<QImage> m_spares;
    qint64 m_spareBytes = 0;
};

} // namespace lupora
