// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pixels/PixelCopy.h"

namespace lupora {

void copyRowOpaque(const quint32 *in, quint32 *out, int width)
{
    for (int x = 0; x < width; ++x)
        out[x] = in[x] | OpaqueBits;
}

void pasteOpaque(const uchar *src, qsizetype srcStride, QSize size, QImage &canvas, QPoint at)
{
    uchar *dst =
        canvas.bits() + at.y() * canvas.bytesPerLine() + at.x() * qsizetype(sizeof(quint32));
    for (int y = 0; y < size.height(); ++y)
        copyRowOpaque(reinterpret_cast<const quint32 *>(src + y * srcStride),
                      reinterpret_cast<quint32 *>(dst + y * canvas.bytesPerLine()), size.width());
}

bool resetToBlack(QImage &buffer, QSize size)
{
    if (buffer.size() != size || buffer.format() != QImage::Format_RGB32) {
        buffer = QImage(); // the old pixels go first, so that they and the new never add up
        buffer = QImage(size, QImage::Format_RGB32);
    }
    if (buffer.isNull())
        return false;
    buffer.fill(Qt::black);
    return true;
}

} // namespace lupora
