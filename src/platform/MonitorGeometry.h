// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace lupora {

// One monitor in both coordinate systems in use: device pixels of the desktop (what the screen
// is read in, and what the settings store) and the toolkit's coordinates (what windows are
// placed in). With a scale factor the two differ by the monitor's own ratio, measured from the
// monitor's top-left corner, so a point is only converted on the monitor it lies on.
struct MonitorArea
{
    QRect device;
    QRect logical;
    QRect logicalWorkArea; // the part that panels leave free
    qreal ratio = 1;       // device pixels per logical pixel
    bool primary = false;
};

// The monitors and the one conversion between device pixels and the toolkit's coordinates.
class MonitorGeometry
{
public:
    explicit MonitorGeometry(QList<MonitorArea> monitors);
    // The screens the toolkit knows now, each with the device rectangle the display server
    // states for it (see DeviceMonitorSource.h and MonitorMatching.h).
    static MonitorGeometry current();

    const QList<MonitorArea> &monitors() const & { return m_monitors; }
    // A temporary hands its list over, so that `for (... : current().monitors())` is safe.
    QList<MonitorArea> monitors() && { return std::move(m_monitors); }
    // The bounding box of every monitor in device pixels; empty without monitors.
    QRect virtualDesktop() const;

    // The monitor that shows most of `area`, or where none does the one nearest to it; nullptr
    // without monitors. In device pixels or in the toolkit's coordinates.
    const MonitorArea *nearestToDevice(const QRect &area) const &;
    const MonitorArea *nearestToLogical(const QRect &area) const &;
    // The answer points into the list: a temporary's would dangle.
    const MonitorArea *nearestToDevice(const QRect &area) && = delete;
    const MonitorArea *nearestToLogical(const QRect &area) && = delete;

    // A point converted on the monitor it lies on (or the nearest one), rounded as the toolkit
    // rounds: a logical point converted to device pixels and back is the same point.
    QPoint toDevice(QPoint logical) const;
    QPoint toLogical(QPoint device) const;
    // A rectangle converted on the monitor that shows most of it: its corner as a point and its
    // size by that monitor's ratio.
    QRect toDevice(const QRect &logical) const;
    QRect toLogical(const QRect &device) const;

    // The same on a given monitor, for a point or a rectangle that belongs to it though it lies
    // outside (the toolkit converts a window's geometry on the monitor it assigns the window to).
    static QPoint toDevice(QPoint logical, const MonitorArea &on);
    static QPoint toLogical(QPoint device, const MonitorArea &on);
    static QRect toDevice(const QRect &logical, const MonitorArea &on);
    static QRect toLogical(const QRect &device, const MonitorArea &on);

private:
    QList<MonitorArea> m_monitors;
};

// Index of the rectangle of `monitors` that holds most of `area`, or where none does the one
// nearest to it (the shortest gap between the two); -1 when there are none.
qsizetype nearestMonitor(const QList<QRect> &monitors, const QRect &area);

// `frame` moved the least so that it lies wholly on `monitor`, shrunk first to the monitor's
// size where it is larger.
QRect fitOnMonitor(const QRect &frame, const QRect &monitor);

} // namespace lupora
