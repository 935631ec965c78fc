// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MonitorLayout.h"

#include <algorithm>

namespace lupora {

// Answers where areas and points fall on the monitors, from a list that this call replaces as a
// whole and the queries only read. While the list is empty no area fits, the visible bounds are
// empty and nearestPoint() returns its argument.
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

QPoint MonitorLayout::nearestPoint(QPoint point) const
{
    QPoint nearest = point;
    qint64 shortest = -1;
    for (const QRect &monitor : m_monitors) {
        // std::clamp needs left() <= right() and top() <= bottom(), which holds because
        // setMonitors() keeps no empty rectangle. On a monitor covering columns 0 to 1919, x 2000
        // becomes 1919.
        const QPoint on(std::clamp(point.x(), monitor.left(), monitor.right()),
                        std::clamp(point.y(), monitor.top(), monitor.bottom()));
        const QPoint gap = on - point;
        const qint64 distance = qint64(gap.x()) * gap.x() + qint64(gap.y()) * gap.y();
        if (shortest < 0 || distance < shortest) {
            shortest = distance;
            nearest = on;
        }
    }
    return nearest;
}

} // namespace lupora
