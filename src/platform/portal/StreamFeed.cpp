// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/portal/StreamFeed.h"

namespace lupora {

// Reads one buffer in the agreed format and passes its picture to the frame, or only its pointer
// when it has no picture; the told flags stay set once raised.
bool StreamFeed::feed(const spa_buffer &buffer)
{
    if (!m_format)
        return false;
    const StreamBuffer read = readSpaBuffer(buffer, *m_format, m_damage);
    m_toldPointer = m_toldPointer || read.pointer.has_value();
    if (!read.data) {
        if (read.pointer)
            m_frame.setPointer(*read.pointer);
        return false;
    }
    m_toldDamage = m_toldDamage || read.damage.has_value();
    return m_frame.take(read);
}

} // namespace lupora
