// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/X11DamageTracker.h"

#include "platform/x11/XcbReply.h"

#include <xcb/damage.h>

namespace lupora {

X11DamageTracker::X11DamageTracker(xcb_connection_t *connection, xcb_window_t root)
    : m_connection(connection)
{
    const xcb_query_extension_reply_t *extension =
        xcb_get_extension_data(connection, &xcb_damage_id);
    if (!extension || !extension->present)
        return;
    // The version must be negotiated before any other DAMAGE request.
    if (!xcbReply(connection, xcb_damage_query_version_reply,
                  xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION,
                                           XCB_DAMAGE_MINOR_VERSION)))
        return;
    const std::uint32_t damage = xcb_generate_id(connection);
    if (!xcbSucceeded(connection, xcb_damage_create_checked(connection, damage, root,
                                                            XCB_DAMAGE_REPORT_LEVEL_BOUNDING_BOX)))
        return;
    m_damage = damage;
    m_notifyEvent = extension->first_event + XCB_DAMAGE_NOTIFY;
}

bool X11DamageTracker::handleEvent(const xcb_generic_event_t *event)
{
    if (!available() || (event->response_type & 0x7f) != m_notifyEvent)
        return false;
    const auto *notify = reinterpret_cast<const xcb_damage_notify_event_t *>(event);
    m_damaged |= QRect(notify->area.x, notify->area.y, notify->area.width, notify->area.height);
    return true;
}

bool X11DamageTracker::takeChangedIn(const QRect &area)
{
    const bool changed = m_firstQuestion || m_damaged.intersects(area);
    m_firstQuestion = false;
    if (!m_damaged.isNull()) {
        // Flushed at once: until the server has emptied its record it reports nothing new.
        xcb_damage_subtract(m_connection, m_damage, XCB_NONE, XCB_NONE);
        xcb_flush(m_connection);
        m_damaged = QRect();
        m_emptiedUnconfirmed = true;
    }
    return changed;
}

} // namespace lupora
