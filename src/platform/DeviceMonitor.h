// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>

namespace lupora {

// A monitor as the display server states it: its name (the one the toolkit gives its screen) and
// its rectangle in device pixels.
struct DeviceMonitor
{
    QString name;
    QRect device;
};

} // namespace lupora
