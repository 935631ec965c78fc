// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <functional>

namespace lupora {

// The difference between two frames of the live view in a row, held as the pixels of whichever
// of the two is not shown: swapping it into the frame shown turns that into the other, and the
// difference then holds the frame left. It keeps what is cheapest to keep: nothing for the same
// pixels, the rows between the first and the last that differ (a caret, a clock), the rows that
// came in and went out where the rest moved up or down (a scrolling page or terminal), or else a
// whole frame (the pointer moved the area).
class FrameDifference
{
public:
    using Copier = std::function<QImage(const QImage &)>;

    FrameDifference() = default;
    // Makes `shown` a copy of `next` (null: a frame without pixels) and returns the difference
    // that turns it back. `copy` makes a whole copy of a frame's pixels, rows packed.
    static FrameDifference between(QImage &shown, const QImage *next, const Copier &copy);

    // Turns `shown` into the other frame, and this into the difference back.
    void swapInto(QImage &shown);

    qint64 bytes() const { return m_rows.sizeInBytes(); }
    // The whole frame it holds, for reuse; null where it holds rows only.
    QImage takeWholeFrame();

private:
    QImage m_rows;      // the rows that differ, that came in, or a whole frame where m_whole
    int m_firstRow = 0; // where those rows, or the band that moves, begin in the frame
    int m_bandRows = 0; // the height of the band that moves
    int m_scroll = 0;   // how far the band moves when swapped in (positive: down)
    bool m_whole = false;
};

} // namespace lupora
