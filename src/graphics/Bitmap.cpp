// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/Bitmap.h"

#include <algorithm>
#include <cstring>

namespace lupora {

// Makes and resizes working bitmaps: one starts as a null image, and SetBitmapSize builds a
// separate image for each change, moving it into the caller's only once filled.
QImage NewBitmap24()
{
    return QImage();
}

void SetBitmapSize(QImage &p, int w, int h)
{
    w = std::max(w, 0);
    h = std::max(h, 0);
    if (p.width() == w && p.height() == h && (p.isNull() || p.format() == QImage::Format_RGB32))
        return;
    if (w == 0 || h == 0) {
        p = QImage();
        return;
    }
    QImage resized(w, h, QImage::Format_RGB32);
    if (resized.isNull()) { // out of memory: an empty bitmap rather than a crash
        p = QImage();
        return;
    }
    resized.fill(Qt::black);
    if (!p.isNull()) {
        const QImage old = p.convertToFormat(QImage::Format_RGB32);
        const int rows = std::min(h, old.height());
        // Rows are copied singly because the two images' strides may differ; going from 100 to 60
        // pixels wide copies 240 bytes a row.
        const size_t rowBytes = size_t(std::min(w, old.width())) * sizeof(QRgb);
        for (int y = 0; y < rows; ++y)
            std::memcpy(resized.scanLine(y), old.constScanLine(y), rowBytes);
    }
    p = std::move(resized);
}

} // namespace lupora
