// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <xcb/xcb.h>

namespace lupora {

// A private SysV shared-memory segment attached both here and in the X server (MIT-SHM), so that
// the server writes captured pixels straight into our memory. The segment is marked for removal
// as soon as the server has attached it: it disappears with the last attachment even if Lupora
// crashes, and no other process can attach it meanwhile (mode 0600, IPC_PRIVATE key).
class ShmSegment
{
public:
    explicit ShmSegment(xcb_connection_t *connection);
    ~ShmSegment();
    ShmSegment(const ShmSegment &) = delete;
    ShmSegment &operator=(const ShmSegment &) = delete;

    // Makes the segment hold at least `bytes`, replacing it by a larger one when needed (the old
    // memory is then gone). False when a segment cannot be made or the server refuses it.
    bool reserve(std::size_t bytes);

    unsigned char *data() const { return m_data; }
    std::uint32_t serverId() const { return m_serverId; }

private:
    void release();

    xcb_connection_t *m_connection;
    unsigned char *m_data = nullptr;
    std::size_t m_size = 0;
    std::uint32_t m_serverId = 0;
};

} // namespace lupora
