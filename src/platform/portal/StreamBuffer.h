// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>

#include <optional>
#include <span>

namespace lupora {

// The byte orders of 32-bit pixels a screen-cast stream offers, named as the stream names them:
// by their bytes in memory, first to last ("x" is an unused byte, "A" an alpha the screen never
// needs).
enum class StreamPixelFormat {
    BGRx,
    RGBx,
    BGRA,
    RGBA,
};

// One buffer of a screen-cast stream as it was handed over: memory the stream owns, valid until
// it is given back. Coordinates are the stream's own pixels, its top-left at 0, 0.
struct StreamBuffer
{
    StreamPixelFormat format = StreamPixelFormat::BGRx;
    QSize size;
    qsizetype stride = 0; // bytes from one row to the next, at least 4 x width
    const uchar *data = nullptr;
    qsizetype bytes = 0; // how many bytes at `data` may be read
    // The parts drawn since the previous buffer; nothing when the stream does not say, which
    // counts as the whole buffer drawn.
    std::optional<std::span<const QRect>> damage;
    // Where the pointer is, when the stream tells it with this buffer.
    std::optional<QPoint> pointer;
};

} // namespace lupora
