// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "magnifier/LiveGeometry.h"

#include "graphics/NearestStretcher.h"

#include <QImage>

#include <algorithm>

namespace lupora {

namespace {

// Works out what one magnified frame captures and draws the crosshairs over it. The size from
// captureSizeFor feeds both captureRectAround and centerCellFor, which must get the same one
// because each takes half of it, rounded down, as the centre. crosshairsFor then builds its lines
// around that cell, and xorCrosshairs inverts them in an image. No state is kept between calls.
constexpr QRgb kCrosshairXor = 0x00C0C0C0; // silver, leaving the opaque alpha byte alone

int trunc(double v)
{
    return static_cast<int>(v);
}

int capturedExtent(int viewExtent, int zoomPercent)
{
    if (viewExtent <= 0)
        return 0;
    // The zoom must be positive, as it is the divisor. A view of 805 at 200 % gives 402.5, cut to
    // 402; 50 at 8000 % gives 0.625, cut to 0 and raised to 1.
    const double extent = static_cast<double>(viewExtent * 100) / zoomPercent;
    return std::max(1, trunc(extent));
}

void xorPixel(QImage &image, const QRect &clip, int x, int y)
{
    if (!clip.contains(x, y))
        return;
    // The cast reads the row as 32-bit pixels, so the image must have a 32-bit format.
    auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
    row[x] ^= kCrosshairXor;
}

} // namespace

QSize captureSizeFor(QSize view, int zoomPercent)
{
    return {capturedExtent(view.width(), zoomPercent), capturedExtent(view.height(), zoomPercent)};
}

Rect captureRectAround(QPoint p, QSize capture)
{
    // For p.x() 100 and width 5 the span is 98 up to but excluding 103, with p at index 2.
    const int left = p.x() - capture.width() / 2;
    const int top = p.y() - capture.height() / 2;
    return MakeRect(left, top, left + capture.width(), top + capture.height());
}

CenterCellGeometry centerCellFor(QSize view, QSize capture)
{
    CenterCellGeometry cell;
    if (view.width() == 0 || capture.width() == 0 || capture.height() == 0)
        return cell;
    cell.sx = static_cast<double>(view.width()) / capture.width();
    cell.sy = static_cast<double>(view.height()) / capture.height();
    cell.cx = capture.width() / 2;
    cell.cy = capture.height() / 2;
    // The cell is where the stretch of the frame puts the centre pixel, so that the swatch and
    // the crosshairs show the pointer's own pixel, not a neighbour that rounding picked.
    const int left = NearestCellStart(cell.cx, capture.width(), view.width());
    const int top = NearestCellStart(cell.cy, capture.height(), view.height());
    // Below 100 % neighbouring cells can start at the same view pixel, so the end is forced at
    // least one past the start.
    const int right =
        std::max(left + 1, NearestCellStart(cell.cx + 1, capture.width(), view.width()));
    const int bottom =
        std::max(top + 1, NearestCellStart(cell.cy + 1, capture.height(), view.height()));
    // This QRect constructor takes inclusive corners, hence the minus one.
    cell.cell = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    cell.sample = cell.cell.topLeft();
    return cell;
}

Crosshairs crosshairsFor(const CenterCellGeometry &c)
{
    const int left = c.cell.left() - 1;
    const int right = c.cell.right() + 1;
    const int top = c.cell.top() - 1;
    const int bottom = c.cell.bottom() + 1;
    // With sx 8 and a cell from 400 to 407, left is 399 and armX 16, so the first line covers 399
    // down to 384.
    const int armX = trunc(2 * c.sx);
    const int armY = trunc(2 * c.sy);
    auto line = [](int x0, int y0, int x1, int y1) { return CrosshairLine{{x0, y0}, {x1, y1}}; };
    return {{
        line(left, top, left - armX, top),
        line(left, top, left, top - armY),
        line(left, bottom, left - armX, bottom),
        line(right, top, right, top - armY),
        line(right, top, right + armX, top),
        line(right, bottom, right + armX, bottom),
        line(right, bottom, right, bottom + armY),
        line(left, bottom, left, bottom + armY),
    }};
}

void xorCrosshairs(QImage &image, const Crosshairs &lines, QPoint offset, QRect clip)
{
    const QRect area = clip.isEmpty() ? image.rect() : clip & image.rect();
    for (const CrosshairLine &l : lines) {
        // dx and dy are the signs of the line's direction. The loop ends only on meeting l.to
        // exactly, so lines must be horizontal, vertical or exactly diagonal.
        const int dx = (l.to.x() > l.from.x()) - (l.to.x() < l.from.x());
        const int dy = (l.to.y() > l.from.y()) - (l.to.y() < l.from.y());
        for (QPoint p = l.from; p != l.to; p += QPoint(dx, dy))
            xorPixel(image, area, p.x() + offset.x(), p.y() + offset.y());
    }
}

} // namespace lupora
