// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ScreenCapture.h"

#include <QImage>

#include <deque>
#include <vector>

namespace lupora {

// The live view's last few seconds: a copy of every changed capture (a still screen makes none,
// so it keeps one), so that a frozen view can step back to what was on the screen a moment ago,
// such as a hover effect that went when the pointer moved. The copies are bounded in time and in
// memory, whatever the zoom and screen size: large captures keep fewer seconds, and one larger
// than the whole budget keeps just itself.
class FrameRing
{
public:
    static constexpr qint64 DefaultBudgetBytes = qint64(64) << 20;
    static constexpr qint64 DefaultKeepMs = 3000;

    explicit FrameRing(qint64 budgetBytes = DefaultBudgetBytes, qint64 keepMs = DefaultKeepMs);
    FrameRing(const FrameRing &) = delete; // its captures point into its own frames
    FrameRing &operator=(const FrameRing &) = delete;

    // Copies `capture`, taken at `atMs` (a steady clock), as the newest frame.
    void record(const ScreenCapture &capture, qint64 atMs);
    void clear();

    int count() const { return int(m_frames.size()); }
    // The memory its frames hold, with the pixels it keeps for reuse.
    qint64 bytes() const { return m_bytes + m_spareBytes; }

    // The frame `back` steps before the newest (0: the newest), valid until the next record()
    // or clear(); nullptr when there is none that far back.
    const ScreenCapture *frame(int back) const;
    // How long before the newest that frame was taken, as a negative number of milliseconds.
    qint64 offsetMs(int back) const;

private:
    struct Recorded
    {
        QImage pixels;
        ScreenCapture capture; // points at pixels
        qint64 atMs = 0;
    };

    void dropOldest();
    void copyInto(Recorded &kept, const ScreenCapture &capture, qint64 atMs);
    // The pixels of a spare of the size and format of `pixels`, taken out of the spares; null
    // when there is none.
    QImage takeSpareLike(const QImage &pixels);

    qint64 m_budgetBytes;
    qint64 m_keepMs;
    std::deque<Recorded> m_frames; // oldest first
    qint64 m_bytes = 0;            // of the frames kept
    // The pixels of frames dropped lately, for the next copies: a few, so that a stream of
    // frames never hands memory back to the system only to ask for it again a moment later
    // (which costs a page fault for every 4 KB of it).
    std::vector<QImage> m_spares;
    qint64 m_spareBytes = 0;
};

} // namespace lupora
