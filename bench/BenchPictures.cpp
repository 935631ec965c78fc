// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchPictures.h"

namespace lupora::bench {

QImage texturedPicture(QSize size)
{
    const int width = size.width();
    const int height = size.height();
    QImage image(size, QImage::Format_RGB32);
    unsigned int seed = 1;
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245U + 12345U;
            const int noise = int(seed >> 27); // 0..31
            line[x] =
                qRgb((x * 255 / width + noise) & 255, (y * 255 / height + ((x ^ y) & 31)) & 255,
                     (((x / 40 + y / 40) % 2) * 96 + noise * 2) & 255);
        }
    }
    return image;
}

} // namespace lupora::bench
