// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>

namespace lupora {

// The monitor rectangles of the desktop: a capture shows pixels only where it meets a monitor.
class MonitorLayout
{
public:
    // Empty rectangles are dropped.
    void setMonitors(const QList<QRect> &monitors);
    const QList<QRect> &monitors() const { return m_monitors; }

    // True when `area` lies wholly inside one monitor, so that it can be read in one piece.
    bool fitsOneMonitor(const QRect &area) const;

    // The bounding box of the parts of `area` on a monitor; empty when none is.
    QRect visibleBounds(const QRect &area) const;

    // The point on a monitor nearest to `point` (itself when it lies on one); `point` as it is
    // without monitors.
    QPoint nearestPoint(QPoint point) const;

    // Calls fn(part) for each non-empty intersection of `area` with a monitor.
    template<class Fn> void forEachVisiblePart(const QRect &area, Fn &&fn) const
    {
        for (const QRect &monitor : m_monitors) {
            const QRect part = monitor & area;
            if (!part.isEmpty())
                fn(part);
        }
    }

private:
    QList<QRect> m_monitors;
};

} // namespace lupora
