// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/X11Monitors.h"

#include "platform/x11/XcbReply.h"

#include <xcb/randr.h>

namespace lupora {

// Keeps two views of the screen's monitors, both rebuilt by refresh(): the whole rectangles with
// their names, and a layout cut to the root window. The constructor finds out what RandR offers,
// selects the change notices and reads the list once. After that the connection's owner passes
// events to handleEvent(), which reads everything again when one announces a change. Without a
// RandR version reply nothing is watched and the first reading stands.
X11Monitors::X11Monitors(xcb_connection_t *connection, xcb_window_t root)
    : m_connection(connection), m_root(root)
{
    const xcb_query_extension_reply_t *extension =
        xcb_get_extension_data(connection, &xcb_randr_id);
    if (extension && extension->present) {
        if (auto version = xcbReply(connection, xcb_randr_query_version_reply,
                                    xcb_randr_query_version(connection, 1, 5))) {
            const auto &v = **version;
            m_hasGetMonitors =
                v.major_version > 1 || (v.major_version == 1 && v.minor_version >= 5);
            // Selected before the first refresh(), so that a change during that reading is still
            // announced afterwards.
            xcb_randr_select_input(connection, root,
                                   XCB_RANDR_NOTIFY_MASK_SCREEN_CHANGE |
                                       XCB_RANDR_NOTIFY_MASK_CRTC_CHANGE |
                                       XCB_RANDR_NOTIFY_MASK_OUTPUT_CHANGE);
            m_screenChangeEvent = extension->first_event + XCB_RANDR_SCREEN_CHANGE_NOTIFY;
            m_notifyEvent = extension->first_event + XCB_RANDR_NOTIFY;
            // A monitor set or deleted by hand changes no output: the server tells it only
            // with a ConfigureNotify of the root window.
            const std::uint32_t rootEvents = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            // This sets the connection's whole core event mask on the root: another core event
            // wanted there has to be added to the same value.
            xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &rootEvents);
            m_watching = true;
        }
    }
    refresh();
}

bool X11Monitors::handleEvent(const xcb_generic_event_t *event)
{
    if (!m_watching || !announcesChange(event))
        return false;
    refresh();
    return true;
}

bool X11Monitors::announcesChange(const xcb_generic_event_t *event) const
{
    // The top bit marks an event sent by another client; without the mask, a ConfigureNotify (22)
    // sent that way would read as 150.
    const std::uint8_t type = event->response_type & 0x7f;
    if (type == XCB_CONFIGURE_NOTIFY)
        return reinterpret_cast<const xcb_configure_notify_event_t *>(event)->window == m_root;
    return type == m_screenChangeEvent || type == m_notifyEvent;
}

void X11Monitors::refresh()
{
    const QRect root = queryRootGeometry();
    m_monitors = m_hasGetMonitors ? queryMonitors() : QList<DeviceMonitor>();
    // Covers a server without GetMonitors, a failed request and an empty answer alike, so the list
    // always holds at least one entry.
    if (m_monitors.isEmpty())
        m_monitors.append({QString(), root});
    QList<QRect> visible;
    // A monitor may reach past the root: one at x 1800 and 400 wide on a 1920 wide root keeps 120
    // columns here, while m_monitors keeps all 400.
    for (const DeviceMonitor &monitor : m_monitors)
        visible.append(monitor.device & root);
    m_layout.setMonitors(visible);
}

QList<DeviceMonitor> X11Monitors::queryMonitors() const
{
    // The last argument asks for active monitors only.
    auto reply = xcbReply(m_connection, xcb_randr_get_monitors_reply,
                          xcb_randr_get_monitors(m_connection, m_root, 1));
    if (!reply)
        return {};
    // Every name is asked for before the first answer is awaited: one round trip, not one each.
    QList<DeviceMonitor> monitors;
    QList<xcb_get_atom_name_cookie_t> names;
    for (auto it = xcb_randr_get_monitors_monitors_iterator(reply->get()); it.rem;
         xcb_randr_monitor_info_next(&it)) {
        monitors.append(
            {QString(), QRect(it.data->x, it.data->y, it.data->width, it.data->height)});
        names.append(xcb_get_atom_name(m_connection, it.data->name));
    }
    // names[i] belongs to monitors[i], as both lists grew in step. A name that cannot be read
    // leaves its monitor in the list, nameless.
    for (qsizetype i = 0; i < monitors.size(); ++i) {
        if (auto name = xcbReply(m_connection, xcb_get_atom_name_reply, names[i]))
            monitors[i].name = QString::fromUtf8(xcb_get_atom_name_name(name->get()),
                                                 xcb_get_atom_name_name_length(name->get()));
    }
    return monitors;
}

QRect X11Monitors::queryRootGeometry() const
{
    auto geometry =
        xcbReply(m_connection, xcb_get_geometry_reply, xcb_get_geometry(m_connection, m_root));
    if (!geometry)
        return QRect();
    return QRect(0, 0, (*geometry)->width, (*geometry)->height);
}

} // namespace lupora
