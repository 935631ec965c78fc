// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DeviceMonitor.h"
#include "platform/MonitorGeometry.h"

#include <QList>
#include <QRect>
#include <QString>

namespace lupora {

// A screen as the toolkit shows it, in its own coordinates.
struct ToolkitScreen
{
    QString name;
    QRect logical;
    QRect logicalWorkArea;
    qreal ratio = 1; // device pixels per logical pixel
    bool primary = false;
};

// One monitor area for each screen, in the screens' order. A screen takes the device rectangle of
// the display server's monitor of the same name: the toolkit rounds a scaled size to whole
// logical pixels, so scaling it back can miss the monitor by a pixel (1024 rows at 1.5 are 683
// logical rows, which give 1025). A screen that no monitor names keeps its corner, as the toolkit
// does, and its size is scaled back and rounded. Monitors that no screen shows are left out: a
// window could not be placed on them.
QList<MonitorArea> matchMonitors(const QList<ToolkitScreen> &screens,
                                 const QList<DeviceMonitor> &devices);

} // namespace lupora
