// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>

namespace lupora::bench {

// Draws synthetic pictures in memory, one noisy like a photo and one flat like a desktop. Both
// step the same multiplicative generator from seed 1, so repeated runs of a build measure the same
// pixels. The noisy one is computed per pixel, the other painted with QPainter.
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
            // The mask wraps sums past 255: at x 3999 of 4000, 254 plus noise 31 gives 285, stored
            // as 29.
            line[x] =
                qRgb((x * 255 / width + noise) & 255, (y * 255 / height + ((x ^ y) & 31)) & 255,
                     (((x / 40 + y / 40) % 2) * 96 + noise * 2) & 255);
        }
    }
    return image;
}

QImage desktopLikePicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(0x3a, 0x6e, 0xa5));
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor inks[] = {Qt::black, QColor(0x20, 0x4a, 0x87), QColor(0xa4, 0x00, 0x00)};
    unsigned int seed = 1;
    auto next = [&seed](int below) {
        seed = seed * 1103515245U + 12345U;
        return int((seed >> 16) % unsigned(below));
    };
    // Only 200 by 300 pixels need remain, less than the 240 by 320 window, so the last row or
    // column may be clipped at the edge.
    for (int top = 20; top + 200 < size.height(); top += 260) {
        for (int left = 20; left + 300 < size.width(); left += 340) {
            const QRect window(left, top, 320, 240);
            QLinearGradient title(window.topLeft(), window.topRight());
            title.setColorAt(0, QColor(0x24, 0x4a, 0x7c));
            title.setColorAt(1, QColor(0x9c, 0xb8, 0xd8));
            painter.fillRect(window, QColor(0xf6, 0xf5, 0xf4));
            // Cuts the height from 240 to 24, leaving the title strip.
            painter.fillRect(window.adjusted(0, 0, 0, 24 - window.height()), title);
            // Lines of "letters": a few anti-aliased strokes in a 7x12 cell, as a font's glyphs
            // are (fonts themselves would need a windowing system).
            for (int line = 0; line < 12; ++line) {
                painter.setPen(QPen(inks[line % 3], 1.3));
                const int baseline = window.top() + 40 + line * 16;
                for (int x = window.left() + 8; x + 7 < window.right() - 8; x += 8) {
                    if (next(6) == 0)
                        continue; // a space
                    for (int stroke = 0; stroke < 2; ++stroke)
                        painter.drawLine(QPointF(x + next(7), baseline - next(12)),
                                         QPointF(x + next(7), baseline - next(12)));
                }
            }
        }
    }
    return image;
}

} // namespace lupora::bench
