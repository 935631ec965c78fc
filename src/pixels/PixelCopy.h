// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

namespace lupora {

// Row copies between 32-bit pixel buffers of any stride. The X server leaves the top byte of its
// 24-bit pixels 0; Format_RGB32 wants 0xff there, so every copy sets it.

// The top byte of an opaque pixel.
constexpr quint32 OpaqueBits = 0xff000000u;

// Copies `width` pixels from `in` to `out` (they may be the same), made opaque.
void copyRowOpaque(const quint32 *in, quint32 *out, int width);

// Copies `size` pixels from `src` into `canvas` with their top-left at `at`, made opaque. The
// block must lie inside the canvas.
void pasteOpaque(const uchar *src, qsizetype srcStride, QSize size, QImage &canvas, QPoint at);

// Makes `buffer` a black Format_RGB32 image of `size`, allocating only when the size changes.
// False (and `buffer` null) when the memory cannot be had.
bool resetToBlack(QImage &buffer, QSize size);

} // namespace lupora
