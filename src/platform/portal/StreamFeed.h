// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/portal/SpaReading.h"
#include "platform/portal/StreamFrame.h"

#include <optional>
#include <vector>

struct spa_buffer;

namespace lupora {

// Hands the buffers of a PipeWire video stream to the frame the live view reads, in the format
// last agreed, and notes what the stream tells besides the picture. Knows nothing of the stream
// itself, so that it is tested with buffers built in memory.
class StreamFeed
{
public:
    explicit StreamFeed(StreamFrame &frame) : m_frame(frame) {}

    // The format agreed, or nothing while it is being agreed again (no buffer is read then).
    void setFormat(const std::optional<StreamVideoFormat> &format) { m_format = format; }
    const std::optional<StreamVideoFormat> &format() const { return m_format; }

    // What the buffer brings. True when the frame shows its picture from now on: its memory must
    // then stay as it is until the frame shows another or is cleared. A buffer without a picture
    // (see readSpaBuffer) leaves the frame as it was but may move the pointer; one whose picture
    // is too short for its format clears the frame.
    bool feed(const spa_buffer &buffer);

    // Whether the stream has said which parts it drew, and where the pointer is.
    bool toldDamage() const { return m_toldDamage; }
    bool toldPointer() const { return m_toldPointer; }

private:
    StreamFrame &m_frame;
    std::optional<StreamVideoFormat> m_format;
    std::vector<QRect> m_damage;
    bool m_toldDamage = false;
    bool m_toldPointer = false;
};

} // namespace lupora
