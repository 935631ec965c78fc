// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DeviceMonitorSource.h"

#include <algorithm>
#include <vector>

namespace lupora {

namespace {

// The living sources, the latest last.
std::vector<const DeviceMonitorSource *> &livingSources()
{
    // A function-local static is built on first use, so the list exists before the first source
    // enters itself.
    static std::vector<const DeviceMonitorSource *> sources;
    return sources;
}

} // namespace

DeviceMonitorSource::DeviceMonitorSource(const Reader &read) : m_read(read)
{
    livingSources().push_back(this);
}

DeviceMonitorSource::~DeviceMonitorSource()
{
    std::vector<const DeviceMonitorSource *> &sources = livingSources();
    // Sources may die in any order, so this one is taken out wherever it stands; the rest keep
    // their order, which leaves the latest survivor at the back for current().
    sources.erase(std::remove(sources.begin(), sources.end(), this), sources.end());
}

QList<DeviceMonitor> DeviceMonitorSource::current()
{
    const std::vector<const DeviceMonitorSource *> &sources = livingSources();
    return sources.empty() ? QList<DeviceMonitor>() : sources.back()->m_read();
}

} // namespace lupora
