// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QSize>
#include <QtGlobal>

#include <memory>
#include <mutex>

namespace lupora {

// The most bytes a decoder may allocate for one picture: half of the memory the system reports
// available (so that a picture never pushes the desktop into swap or the OOM killer), and never
// more than kMaxPictureBytes (about 23000 x 23000 pixels) however much is free, since a small
// hostile file may claim any size. Checked before anything is allocated.
inline constexpr qint64 kMaxPictureBytes = qint64(2) * 1024 * 1024 * 1024;
// Used where the system does not say what is available.
inline constexpr qint64 kFallbackPictureBytes = qint64(1) * 1024 * 1024 * 1024;

// The budget for the MemAvailable line of a /proc/meminfo text; kFallbackPictureBytes when it
// has none.
qint64 pictureBudgetFromMeminfo(QByteArrayView meminfo);

// The budget now, from /proc/meminfo.
qint64 pictureMemoryBudget();

// The memory that the pictures Lupora holds and the decodes under way share: one budget for the
// process, so that two decodes at once cannot each take the whole of it, and a picture on show
// leaves less for the next. A decode takes from it what it will need at its peak (its picture and
// the libraries' own buffers, estimated from the header) before it allocates, and gives back on
// completion all but its picture, whose share goes when the picture does. Thread-safe.
class MemoryBudget
{
public:
    explicit MemoryBudget(qint64 totalBytes) : m_total(totalBytes) {}

    // The program's budget: pictureMemoryBudget() as it was when first asked for (what is
    // available later already lacks the pictures the budget counts).
    static const std::shared_ptr<MemoryBudget> &process();

    qint64 total() const { return m_total; }
    qint64 available() const;

    // Bytes taken from a budget, none at first, given back when it goes.
    class Reservation
    {
    public:
        explicit Reservation(std::shared_ptr<MemoryBudget> budget) : m_budget(std::move(budget)) {}
        ~Reservation() { resizeTo(0); }
        Reservation(const Reservation &) = delete;
        Reservation &operator=(const Reservation &) = delete;

        // Takes more until `bytes` are held; false (holding what it held) when the budget has not
        // that much left.
        bool growTo(qint64 bytes);
        // Gives back all above `bytes`.
        void shrinkTo(qint64 bytes);
        qint64 bytes() const;

    private:
        bool resizeTo(qint64 bytes);

        std::shared_ptr<MemoryBudget> m_budget;
        qint64 m_bytes = 0; // guarded by the budget's mutex
    };

private:
    const qint64 m_total;
    qint64 m_reserved = 0;
    mutable std::mutex m_mutex;
};

// What a working bitmap of `size` costs (Format_RGB32); for sizes whose product would not even
// fit the arithmetic, more than any budget.
qint64 bitmapBytes(QSize size);
qint64 bitmapBytes(qint64 width, qint64 height);

// `copies` times `bytes`, more than any budget where the product would not fit the arithmetic.
qint64 copiesOf(qint64 bytes, qint64 copies);
// `a` and `b` together, the same way.
qint64 bytesTogether(qint64 a, qint64 b);

} // namespace lupora
