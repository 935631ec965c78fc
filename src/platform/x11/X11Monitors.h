// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DeviceMonitor.h"
#include "platform/MonitorLayout.h"

#include <QList>
#include <QRect>

#include <cstdint>
#include <xcb/xcb.h>

namespace lupora {

// The monitors of an X screen, from RandR 1.5 GetMonitors where the server has it, else the
// whole root window as one monitor. The list is read again at every change the server announces:
// RandR's screen, output and CRTC notices, and the root window's ConfigureNotify, which is all a
// monitor defined or removed by hand (xrandr --setmonitor, --delmonitor) raises.
class X11Monitors
{
public:
    X11Monitors(xcb_connection_t *connection, xcb_window_t root);

    // The monitors cut to the screen: what a capture reads.
    const MonitorLayout &layout() const { return m_layout; }
    // The monitors by name, each whole: what the toolkit's screens are matched with. Without
    // GetMonitors, one nameless monitor of the whole root.
    const QList<DeviceMonitor> &monitors() const { return m_monitors; }

    // Takes in an event that announces a change of the monitors (and re-reads them); false for
    // other events.
    bool handleEvent(const xcb_generic_event_t *event);

private:
    void refresh();
    QList<DeviceMonitor> queryMonitors() const;
    QRect queryRootGeometry() const;
    bool announcesChange(const xcb_generic_event_t *event) const;

    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    bool m_hasGetMonitors = false;
    std::uint8_t m_screenChangeEvent = 0;
    std::uint8_t m_notifyEvent = 0;
    bool m_watching = false;
    QList<DeviceMonitor> m_monitors;
    MonitorLayout m_layout;
};

} // namespace lupora
