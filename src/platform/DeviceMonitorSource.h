// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DeviceMonitor.h"

#include <QList>

#include <functional>

namespace lupora {

// Where MonitorGeometry::current() learns the monitors' device rectangles from. The toolkit
// tells them only scaled and rounded; a desktop that reads them from the display server registers
// a source for as long as it lives, and the latest source still alive answers. Made, used and
// destroyed on the GUI thread.
class DeviceMonitorSource
{
public:
    using Reader = std::function<QList<DeviceMonitor>()>;

    explicit DeviceMonitorSource(const Reader &read);
    ~DeviceMonitorSource();
    DeviceMonitorSource(const DeviceMonitorSource &) = delete;
    DeviceMonitorSource &operator=(const DeviceMonitorSource &) = delete;

    // The monitors the latest living source reads; none without a source.
    static QList<DeviceMonitor> current();

private:
    Reader m_read;
};

} // namespace lupora
