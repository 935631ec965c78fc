// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MonitorGeometry.h"

#include "platform/DeviceMonitorSource.h"
#include "platform/MonitorMatching.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace lupora {

namespace {

std::int64_t overlap(const QRect &a, const QRect &b)
{
    // Rectangles that do not meet intersect in an empty one, which counts as 0.
    const QRect common = a & b;
    // Widened before multiplying: 65536 x 65536 pixels would overflow a 32-bit int.
    return common.isEmpty() ? 0 : std::int64_t(common.width()) * common.height();
}

// The squared length of the shortest gap between two rectangles (0 when they touch or meet).
std::int64_t gap(const QRect &a, const QRect &b)
{
    // right() is the last column inside a QRect, hence the -1: a monitor over columns 0 to 1919
    // and an area starting at 1920 touch, with dx 0; starting at 1930 gives 10. The 0 in the list
    // covers spans that overlap.
    const std::int64_t dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const std::int64_t dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    // No root is needed, since gaps are only compared with each other: dx 3 and dy 4 give 25.
    return dx * dx + dy * dy;
}

// Rounded as the toolkit rounds its own conversions, so that a logical position converted here
// is the device position the window system is told, and converting back gives it again.
int rounded(double v)
{
    // Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    return static_cast<int>(std::lround(v));
}

// Keeps the monitors' order, so an index found in this list is valid in m_monitors too;
// logicalsOf() does the same.
QList<QRect> devicesOf(const QList<MonitorArea> &monitors)
{
    QList<QRect> rects;
    for (const MonitorArea &m : monitors)
        rects.append(m.device);
    return rects;
}

QList<QRect> logicalsOf(const QList<MonitorArea> &monitors)
{
    QList<QRect> rects;
    for (const MonitorArea &m : monitors)
        rects.append(m.logical);
    return rects;
}

// Fits one direction: the start moved the least so that [start, start + length) lies in
// [areaStart, areaStart + areaLength), with length no larger than areaLength.
void fitSpan(int &start, int &length, int areaStart, int areaLength)
{
    // The length is cut first because clamp needs a lower bound no greater than its upper one. A
    // span of 400 starting at 1800 in an area of 1920 from 0 may start at 1520 at the latest, so
    // it moves there.
    length = std::min(length, areaLength);
    start = std::clamp(start, areaStart, areaStart + areaLength - length);
}

} // namespace

qsizetype nearestMonitor(const QList<QRect> &monitors, const QRect &area)
{
    qsizetype best = -1;
    std::int64_t bestOverlap = 0;
    std::int64_t bestGap = 0;
    for (qsizetype i = 0; i < monitors.size(); ++i) {
        const std::int64_t shared = overlap(monitors[i], area);
        const std::int64_t distance = gap(monitors[i], area);
        // The first monitor is taken unconditionally, so a non-empty list always gives an index.
        // Gaps decide only while nothing has overlapped; both comparisons are strict, so on a tie
        // the earlier monitor stays.
        const bool better = best < 0 || shared > bestOverlap ||
                            (shared == 0 && bestOverlap == 0 && distance < bestGap);
        if (better) {
            best = i;
            bestOverlap = shared;
            bestGap = distance;
        }
    }
    return best;
}

QRect fitOnMonitor(const QRect &frame, const QRect &monitor)
{
    int x = frame.x(), width = frame.width();
    int y = frame.y(), height = frame.height();
    fitSpan(x, width, monitor.x(), monitor.width());
    fitSpan(y, height, monitor.y(), monitor.height());
    return QRect(x, y, width, height);
}

MonitorGeometry::MonitorGeometry(QList<MonitorArea> monitors) : m_monitors(std::move(monitors)) {}

// Takes a snapshot: screens that change later do not alter an object already made.
MonitorGeometry MonitorGeometry::current()
{
    QList<ToolkitScreen> screens;
    const QScreen *primary = QGuiApplication::primaryScreen();
    // The values are matched to ToolkitScreen's fields by position, so their order must follow the
    // struct's.
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append({screen->name(), screen->geometry(), screen->availableGeometry(),
                        screen->devicePixelRatio(), screen == primary});
    return MonitorGeometry(matchMonitors(screens, DeviceMonitorSource::current()));
}

QRect MonitorGeometry::virtualDesktop() const
{
    // A null rectangle adds nothing to a union, so the first monitor alone sets the starting box.
    QRect all;
    for (const MonitorArea &m : m_monitors)
        all |= m.device;
    return all;
}

// The pointer leads into m_monitors and must not be used after this object is gone.
const MonitorArea *MonitorGeometry::nearestToDevice(const QRect &area) const &
{
    const qsizetype i = nearestMonitor(devicesOf(m_monitors), area);
    return i < 0 ? nullptr : &m_monitors[i];
}

const MonitorArea *MonitorGeometry::nearestToLogical(const QRect &area) const &
{
    const qsizetype i = nearestMonitor(logicalsOf(m_monitors), area);
    return i < 0 ? nullptr : &m_monitors[i];
}

QPoint MonitorGeometry::toDevice(QPoint logical, const MonitorArea &on)
{
    // Only the offset from the monitor's corner is scaled. With both corners at 1920, 0 and a
    // ratio of 1.5, logical 1930 is offset 10, which becomes 15 and so device 1935.
    const QPoint offset = logical - on.logical.topLeft();
    return on.device.topLeft() +
           QPoint(rounded(offset.x() * on.ratio), rounded(offset.y() * on.ratio));
}

// Several device pixels can share a logical one, so going back may not return the same pixel: at
// 1.5, offset 16 becomes 11, which converts to 17.
QPoint MonitorGeometry::toLogical(QPoint device, const MonitorArea &on)
{
    const QPoint offset = device - on.device.topLeft();
    return on.logical.topLeft() +
           QPoint(rounded(offset.x() / on.ratio), rounded(offset.y() / on.ratio));
}

QPoint MonitorGeometry::toDevice(QPoint logical) const
{
    // A point is looked up as a one-pixel rectangle, because an empty one would overlap no
    // monitor.
    const MonitorArea *on = nearestToLogical(QRect(logical, QSize(1, 1)));
    return on ? toDevice(logical, *on) : logical;
}

QPoint MonitorGeometry::toLogical(QPoint device) const
{
    const MonitorArea *on = nearestToDevice(QRect(device, QSize(1, 1)));
    return on ? toLogical(device, *on) : device;
}

QRect MonitorGeometry::toDevice(const QRect &logical, const MonitorArea &on)
{
    // Corner and size are rounded separately, so neighbours may overlap by a pixel: at 1.5, offset
    // 1 with width 1 covers device columns 2 and 3, while offset 2 starts at 3.
    return QRect(toDevice(logical.topLeft(), on),
                 QSize(rounded(logical.width() * on.ratio), rounded(logical.height() * on.ratio)));
}

QRect MonitorGeometry::toLogical(const QRect &device, const MonitorArea &on)
{
    return QRect(toLogical(device.topLeft(), on),
                 QSize(rounded(device.width() / on.ratio), rounded(device.height() / on.ratio)));
}

QRect MonitorGeometry::toDevice(const QRect &logical) const
{
    // The whole rectangle uses one monitor's ratio, even for a part reaching onto another. Its
    // corner can thus differ from what the point overload gives, which looks up the corner alone.
    const MonitorArea *on = nearestToLogical(logical);
    return on ? toDevice(logical, *on) : logical;
}

QRect MonitorGeometry::toLogical(const QRect &device) const
{
    const MonitorArea *on = nearestToDevice(device);
    return on ? toLogical(device, *on) : device;
}

} // namespace lupora
