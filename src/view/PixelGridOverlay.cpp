// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/PixelGridOverlay.h"

#include "graphics/NearestStretcher.h"

namespace lupora {

namespace {

// Whether content pixel `at` (of a run of `length`, magnifying `cells` pixels) starts a cell
// other than the first: where the nearest-pixel mapping moves on to the next source pixel.
bool startsCell(int at, int cells, int length)
{
    return at > 0 &&
           NearestSourceIndex(at, cells, length) != NearestSourceIndex(at - 1, cells, length);
}

} // namespace

bool PixelGridOverlay::drawsOver(const OverlayFrame &frame) const
{
    return m_shown && appliesAt(frame.zoomPercent) && !frame.sourceSize.isEmpty() &&
           !frame.size.isEmpty();
}

void PixelGridOverlay::drawOver(QImage &image, const OverlayFrame &frame, QPoint origin,
                                QRect clip) const
{
    const QRect area =
        (clip.isEmpty() ? image.rect() : clip & image.rect()) & QRect(origin, frame.size);
    if (area.isEmpty() || image.depth() != 32)
        return;
    const QSize cells = frame.sourceSize;
    m_columns.clear();
    for (int x = area.left(); x <= area.right(); ++x) {
        if (startsCell(x - origin.x(), cells.width(), frame.size.width()))
            m_columns.push_back(x);
    }
    // A pixel where a row line crosses a column line is changed once: the change undoes itself.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        if (startsCell(y - origin.y(), cells.height(), frame.size.height())) {
            for (int x = area.left(); x <= area.right(); ++x)
                row[x] = lineColor(row[x]);
        } else {
            for (int x : m_columns)
                row[x] = lineColor(row[x]);
        }
    }
}

} // namespace lupora
