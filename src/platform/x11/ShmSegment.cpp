// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/ShmSegment.h"

#include "platform/x11/XcbReply.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>

namespace lupora {

namespace {

// Segments grow in steps, so that a view resized a few pixels at a time does not remake one
// at every tick.
constexpr std::size_t GrowthStep = std::size_t(1) << 20;

} // namespace

ShmSegment::ShmSegment(xcb_connection_t *connection) : m_connection(connection) {}

ShmSegment::~ShmSegment()
{
    release();
}

bool ShmSegment::reserve(std::size_t bytes)
{
    if (bytes <= m_size && m_data)
        return true;
    release();
    const std::size_t size = (bytes + GrowthStep - 1) / GrowthStep * GrowthStep;
    const int id = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
    if (id < 0)
        return false;
    void *address = shmat(id, nullptr, 0);
    if (address == reinterpret_cast<void *>(-1)) {
        shmctl(id, IPC_RMID, nullptr);
        return false;
    }
    const std::uint32_t serverId = xcb_generate_id(m_connection);
    const bool attached = xcbSucceeded(
        m_connection, xcb_shm_attach_checked(m_connection, serverId, std::uint32_t(id), 0));
    // The server has answered, so it holds its own attachment if it made one: the segment can be
    // marked for removal now and vanishes with the last detach.
    shmctl(id, IPC_RMID, nullptr);
    if (!attached) {
        shmdt(address);
        return false;
    }
    m_data = static_cast<unsigned char *>(address);
    m_size = size;
    m_serverId = serverId;
    return true;
}

void ShmSegment::release()
{
    if (!m_data)
        return;
    xcb_shm_detach(m_connection, m_serverId);
    xcb_flush(m_connection);
    shmdt(m_data);
    m_data = nullptr;
    m_size = 0;
    m_serverId = 0;
}

} // namespace lupora
