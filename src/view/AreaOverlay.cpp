// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/AreaOverlay.h"

namespace lupora {

// Inverts a one-pixel outline of the marked area as up to four strips that share no pixel, since a
// pixel inverted twice would get its old colour back.
void AreaOverlay::drawOver(QImage &image, const OverlayFrame &, QPoint origin, QRect clip) const
{
    const QRect bounds = clip.isEmpty() ? image.rect() : clip & image.rect();
    const QRect area = m_area->translated(origin);
    auto invert = [&](const QRect &line) {
        const QRect part = line & bounds;
        for (int y = part.top(); y <= part.bottom(); ++y) {
            auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = part.left(); x <= part.right(); ++x)
                row[x] ^= 0x00FFFFFF;
        }
    };
    invert(QRect(area.left(), area.top(), area.width(), 1));
    if (area.height() > 1)
        invert(QRect(area.left(), area.bottom(), area.width(), 1));
    if (area.height() > 2) {
        // The sides leave out both corner rows: a 5 by 4 area gives two rows of 5 and two columns
        // of 2, 14 pixels in all.
        invert(QRect(area.left(), area.top() + 1, 1, area.height() - 2));
        if (area.width() > 1)
            invert(QRect(area.right(), area.top() + 1, 1, area.height() - 2));
    }
}

} // namespace lupora
