// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MonitorLayout.h"

#include <algorithm>

namespace lupora {

void MonitorLayout::setMonitors(const QList<QRect> &monitors)
{
    m_monitors.clear();
    for (const QRect &monitor : monitors) {
        if (!monitor.isEmpty())
            m_monitors.append(monitor);
    }
}

bool MonitorLayout::fitsOneMonitor(const QRect &area) const
{
    return std::any_of(m_monitors.begin(), m_monitors.end(),
                       [&](const QRect &monitor) { return monitor.contains(area); });
}

QRect MonitorLayout::visibleBounds(const QRect &area) const
{
    QRect bounds;
    forEachVisiblePart(area, [&](const QRect &part) { bounds |= part; });
    return bounds;
}

} // namespace lupora
