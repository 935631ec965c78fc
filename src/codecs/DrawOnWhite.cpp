// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/DrawOnWhite.h"

namespace lupora {

// Blends each pixel that isn't fully opaque with white by its alpha, then relabels the buffer as
// RGB32.
void drawOnWhite(QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            if (a == 255)
                continue;
            // The added 127 rounds to nearest: red 50 at alpha 100 gives (5000 + 39525 + 127) /
            // 255 = 175, not 174.
            const int white = 255 * (255 - a);
            line[x] = qRgb((qRed(p) * a + white + 127) / 255, (qGreen(p) * a + white + 127) / 255,
                           (qBlue(p) * a + white + 127) / 255);
        }
    }
    image.reinterpretAsFormat(QImage::Format_RGB32);
}

} // namespace lupora
