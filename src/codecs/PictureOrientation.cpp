// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/PictureOrientation.h"

#include "codecs/PictureMemory.h"

namespace lupora {

bool swapsSides(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}

QSize orientedSize(QSize stored, int orientation)
{
    return swapsSides(orientation) ? stored.transposed() : stored;
}

QImage orientedPicture(QImage stored, int orientation)
{
    switch (orientation) {
    case 2:
        return std::move(stored).mirrored(true, false);
    case 3:
        return std::move(stored).mirrored(true, true);
    case 4:
        return std::move(stored).mirrored(false, true);
    default:
        break;
    }
    if (!swapsSides(orientation) || stored.isNull())
        return stored;
    // Shown pixel (x, y) comes from the stored pixel in row x and column y, counted from the
    // bottom or the right where the orientation turns the picture.
    const int width = stored.width();
    const int height = stored.height();
    QImage shown = allocatePicture(QSize(height, width), stored.format());
    if (shown.isNull())
        return shown;
    const bool rowFromBottom = orientation == 6 || orientation == 7;
    const bool columnFromRight = orientation == 7 || orientation == 8;
    for (int y = 0; y < width; ++y) {
        auto *line = reinterpret_cast<QRgb *>(shown.scanLine(y));
        const int column = columnFromRight ? width - 1 - y : y;
        for (int x = 0; x < height; ++x) {
            const int row = rowFromBottom ? height - 1 - x : x;
            line[x] = reinterpret_cast<const QRgb *>(stored.constScanLine(row))[column];
        }
    }
    return shown;
}

} // namespace lupora
