// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/MemoryBudget.h"

#include <QFile>

#include <algorithm>
#include <limits>

namespace lupora {

// Works out how many bytes pictures may take, and keeps count of what is taken. The total comes
// from the system's free memory once per process; each Reservation then adds to or subtracts from
// the budget's one reserved sum under the budget's mutex. The size helpers below stop at the
// largest qint64 instead of overflowing, so an absurd size fails the comparison in resizeTo.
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
        // 23560000 kB halves to 11780000 kB, about 12 GB, which the cap cuts to 2 GiB.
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

const std::shared_ptr<MemoryBudget> &MemoryBudget::process()
{
    static const std::shared_ptr<MemoryBudget> budget =
        std::make_shared<MemoryBudget>(pictureMemoryBudget());
    return budget;
}

qint64 MemoryBudget::available() const
{
    const std::lock_guard lock(m_mutex);
    return m_total - m_reserved;
}

bool MemoryBudget::Reservation::growTo(qint64 bytes)
{
    // bytes() lets go of the mutex before resizeTo locks it: std::mutex is not recursive, so
    // holding it across both would deadlock.
    return bytes <= this->bytes() || resizeTo(bytes);
}

void MemoryBudget::Reservation::shrinkTo(qint64 bytes)
{
    if (bytes < this->bytes())
        resizeTo(std::max<qint64>(bytes, 0));
}

qint64 MemoryBudget::Reservation::bytes() const
{
    const std::lock_guard lock(m_budget->m_mutex);
    return m_bytes;
}

bool MemoryBudget::Reservation::resizeTo(qint64 bytes)
{
    const std::lock_guard lock(m_budget->m_mutex);
    const qint64 others = m_budget->m_reserved - m_bytes;
    // Only growth can be refused, so giving back works even in a full budget. With a total of 100,
    // 70 reserved and 20 of them held here, others have 50 and this one may grow to 50.
    if (bytes > m_bytes && bytes > m_budget->m_total - others)
        return false;
    m_budget->m_reserved = others + bytes;
    m_bytes = bytes;
    return true;
}

qint64 bitmapBytes(qint64 width, qint64 height)
{
    constexpr qint64 huge = std::numeric_limits<qint64>::max();
    if (width <= 0 || height <= 0)
        return 0;
    // Dividing the limit avoids the overflow that multiplying first could cause.
    if (width > huge / 4 / height)
        return huge;
    return width * height * 4;
}

qint64 copiesOf(qint64 bytes, qint64 copies)
{
    constexpr qint64 huge = std::numeric_limits<qint64>::max();
    return copies > 0 && bytes > huge / copies ? huge : bytes * copies;
}

qint64 bytesTogether(qint64 a, qint64 b)
{
    constexpr qint64 huge = std::numeric_limits<qint64>::max();
    return a > huge - b ? huge : a + b;
}

qint64 bitmapBytes(QSize size)
{
    return bitmapBytes(size.width(), size.height());
}

} // namespace lupora
