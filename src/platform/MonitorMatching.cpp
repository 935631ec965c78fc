// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MonitorMatching.h"

#include <algorithm>
#include <cmath>

namespace lupora {

namespace {

// Turns the toolkit's screens into monitor areas: matchMonitors() goes through the screens once,
// deviceRectangleOf() looks up each one's device rectangle by name, and scaledBack() computes one
// where that search finds nothing.
QRect scaledBack(const ToolkitScreen &screen)
{
    const QSize size(static_cast<int>(std::lround(screen.logical.width() * screen.ratio)),
                     static_cast<int>(std::lround(screen.logical.height() * screen.ratio)));
    return QRect(screen.logical.topLeft(), size);
}

QRect deviceRectangleOf(const ToolkitScreen &screen, const QList<DeviceMonitor> &devices)
{
    // A nameless screen or monitor says nothing about which is which.
    const auto named = std::find_if(devices.begin(), devices.end(), [&](const DeviceMonitor &m) {
        return !screen.name.isEmpty() && m.name == screen.name;
    });
    // The search stops at the first match, so of two monitors with the same name the earlier one
    // answers. An empty `devices` list sends every screen to scaledBack().
    return named != devices.end() ? named->device : scaledBack(screen);
}

} // namespace

QList<MonitorArea> matchMonitors(const QList<ToolkitScreen> &screens,
                                 const QList<DeviceMonitor> &devices)
{
    QList<MonitorArea> monitors;
    for (const ToolkitScreen &screen : screens)
        monitors.append({deviceRectangleOf(screen, devices), screen.logical, screen.logicalWorkArea,
                         screen.ratio, screen.primary});
    return monitors;
}

} // namespace lupora
