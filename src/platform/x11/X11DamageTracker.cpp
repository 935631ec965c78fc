// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/X11DamageTracker.h"

#include "platform/x11/XcbReply.h"

#include <array>
#include <xcb/damage.h>
#include <xcb/xfixes.h>

namespace lupora {

namespace {

// A region of the server for emptying part of the damage record; 0 when XFixes is missing.
std::uint32_t createRegion(xcb_connection_t *connection)
{
    const xcb_query_extension_reply_t *extension =
        xcb_get_extension_data(connection, &xcb_xfixes_id);
    if (!extension || !extension->present)
        return 0;
    // Regions came with version 2; the version must be negotiated before any other request.
    const auto version = xcbReply(
        connection, xcb_xfixes_query_version_reply,
        xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION));
    if (!version || (*version)->major_version < 2)
        return 0;
    const std::uint32_t region = xcb_generate_id(connection);
    if (!xcbSucceeded(connection, xcb_xfixes_create_region_checked(connection, region, 0, nullptr)))
        return 0;
    return region;
}

} // namespace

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
    if (!xcbSucceeded(connection,
                      xcb_damage_create_checked(connection, damage, root,
                                                XCB_DAMAGE_REPORT_LEVEL_DELTA_RECTANGLES)))
        return;
    m_damage = damage;
    m_notifyEvent = extension->first_event + XCB_DAMAGE_NOTIFY;
    m_watchedRegion = createRegion(connection);
}

bool X11DamageTracker::handleEvent(const xcb_generic_event_t *event)
{
    if (!available() || (event->response_type & 0x7f) != m_notifyEvent)
        return false;
    const auto *notify = reinterpret_cast<const xcb_damage_notify_event_t *>(event);
    m_filter.add(QRect(notify->area.x, notify->area.y, notify->area.width, notify->area.height));
    return true;
}

bool X11DamageTracker::takeChangedIn(const QRect &area)
{
    const bool moved = m_filter.watch(area, m_ownWindow);
    const bool changed = std::exchange(m_firstQuestion, false) || m_filter.hasChanges();
    // A new area or window starts afresh: drawing recorded outside the part watched before was
    // not reported since, so what it meant for the new part would be unknown from here on.
    if (moved || (changed && !m_watchedRegion)) {
        emptyRecord(XCB_NONE);
        m_filter.forgetAll();
    } else if (changed) {
        emptyRecord(watchedRegion());
        m_filter.clearChanges();
    }
    return changed;
}

std::uint32_t X11DamageTracker::watchedRegion()
{
    std::array<xcb_rectangle_t, 4> parts{};
    std::uint32_t count = 0;
    for (const QRect &part : m_filter.watched())
        parts[count++] = {std::int16_t(part.x()), std::int16_t(part.y()),
                          std::uint16_t(part.width()), std::uint16_t(part.height())};
    xcb_xfixes_set_region(m_connection, m_watchedRegion, count, parts.data());
    return m_watchedRegion;
}

void X11DamageTracker::emptyRecord(std::uint32_t part)
{
    // Flushed at once: until the server has emptied its record it reports nothing new there.
    xcb_damage_subtract(m_connection, m_damage, part, XCB_NONE);
    xcb_flush(m_connection);
    m_emptiedUnconfirmed = true;
}

} // namespace lupora
