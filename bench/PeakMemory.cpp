// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PeakMemory.h"

#include <QByteArray>
#include <QFile>

namespace lupora::bench {

namespace {

// A "Name:   1234 kB" line of /proc/self/status, in bytes; 0 when it is not there.
qint64 statusBytes(const QByteArray &name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

} // namespace

qint64 residentMemoryBytes()
{
    return statusBytes("VmRSS");
}

qint64 peakMemoryBytes()
{
    return statusBytes("VmHWM");
}

void resetPeakMemory()
{
    // Writing 5 to clear_refs sets the peak back to what is resident now.
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

} // namespace lupora::bench
