// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestPictures.h"

namespace lupora::testing {

QImage numberedPicture(int width, int height, int seed)
{
    // A step right moves red by 5 and a step down moves green by 7, modulo 256, so neighbours
    // differ. Seeds 256 apart give the same picture.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y,
                             qRgb((x * 5 + seed) % 256, (y * 7) % 256, (x * 3 + y * 11) % 256));
    return picture;
}

} // namespace lupora::testing
