// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/MemoryBudget.h"

#include <QFile>

#include <algorithm>
#include <limits>

namespace lupora {

// Turns the text of /proc/meminfo into a byte budget and works out what a bitmap costs against it.
// A file that cannot be opened, a missing line or an unreadable number all lead to
// kFallbackPictureBytes.
qint64 pictureBudgetFromMeminfo(QByteArrayView meminfo)
{
    // A line such as "MemAvailable:   23560000 kB".
    for (const QByteArray &line : QByteArray(meminfo.data(), meminfo.size()).split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() < 2 || words[0] != "MemAvailable:")
            continue;
        bool ok = false;
        const qint64 kilobytes = words[1].toLongLong(&ok);
        if (!ok || kilobytes < 0)
            break;
        // For 23560000 kB, half is 11780000 kB, about 12 GB, so the cap of 2 GiB is returned.
        return std::min(kilobytes / 2 * 1024, kMaxPictureBytes);
    }
    return kFallbackPictureBytes;
}

qint64 pictureMemoryBudget()
{
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (!meminfo.open(QIODevice::ReadOnly))
        return kFallbackPictureBytes;
    return pictureBudgetFromMeminfo(meminfo.readAll());
}

qint64 bitmapBytes(qint64 width, qint64 height)
{
    constexpr qint64 huge = std::numeric_limits<qint64>::max();
    if (width <= 0 || height <= 0)
        return 0;
    // Divides instead of multiplying, so the test itself cannot overflow; height is above zero by
    // now.
    if (width > huge / 4 / height)
        return huge;
    return width * height * 4;
}

qint64 bitmapBytes(QSize size)
{
    return bitmapBytes(size.width(), size.height());
}

} // namespace lupora
