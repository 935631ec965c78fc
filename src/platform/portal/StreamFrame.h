// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DamageFilter.h"
#include "platform/ScreenCapture.h"
#include "platform/portal/StreamBuffer.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>

namespace lupora {

// The latest buffer of a screen-cast stream, read as the live view reads the screen: the part of
// an area that the stream shows, in desktop coordinates, and whether it was drawn since the last
// question. Buffers whose bytes already are Format_RGB32's (BGRx, BGRA) are shown in place, with
// no copy; the others are converted, only in the part asked for, into memory kept from grab to
// grab. Plain arithmetic over memory the caller owns, so that it is tested without a stream.
class StreamFrame
{
public:
    // Where the stream's top-left lies on the desktop (the portal says so for a monitor).
    // A frame shown already moves with it, which counts as drawn where it was and where it is.
    void setOrigin(QPoint origin);

    // Shows `buffer` from now on; its memory must stay valid until the next take() or clear(),
    // after which the stream may have it back: the last grab's pixels move into memory of their
    // own then, as they stay valid until the next grab whatever the stream does.
    // False (and no frame shown) when the buffer cannot be read: no memory, a stride shorter than
    // a row, or fewer bytes than its rows need.
    bool take(const StreamBuffer &buffer);

    // Shows nothing any more (the stream ended): every pixel reads black, and that is a change.
    void clear();

    bool hasFrame() const { return m_buffer.has_value(); }
    // The desktop area the frame covers; empty without a frame.
    QRect area() const;

    // The part of `area` the frame covers, as ScreenReader::grabVisible gives it; the pixels stay
    // valid until the next grab.
    ScreenCapture grabVisible(const QRect &area);

    // Where Lupora's own window is: drawing there is no change.
    void setOwnWindow(const QRect &window) { m_ownWindow = window; }

    // Whether anything inside `area` (less our own window) was drawn since the previous call, as
    // ScreenReader::contentsChanged answers; true on the first call.
    bool contentsChanged(const QRect &area);

    // The pointer's position in stream coordinates, told by a buffer that brings no picture.
    void setPointer(QPoint streamPosition) { m_pointer = streamPosition + m_origin; }

    // The pointer's last position on the desktop the stream told; nothing when it never did.
    std::optional<QPoint> pointer() const { return m_pointer; }

private:
    void addDamage(const QRect &streamPart);
    void keepLastGrab();
    const QImage &pixelsOf(const QRect &part);

    QPoint m_origin;
    std::optional<StreamBuffer> m_buffer; // its damage is not kept: it is taken in at once
    std::optional<QPoint> m_pointer;
    DamageFilter m_filter;
    QRect m_ownWindow;
    bool m_firstQuestion = true;
    QImage m_view;      // a part of the buffer, in place
    QImage m_converted; // a part of the buffer, its red and blue swapped
};

} // namespace lupora
