// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QSize>
#include <QtGlobal>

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

// What a working bitmap of `size` costs (Format_RGB32); for sizes whose product would not even
// fit the arithmetic, more than any budget.
qint64 bitmapBytes(QSize size);
qint64 bitmapBytes(qint64 width, qint64 height);

} // namespace lupora
