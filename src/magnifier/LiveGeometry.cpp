// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "magnifier/LiveGeometry.h"

#include <QImage>

#include <algorithm>

namespace lupora {

namespace {

constexpr QRgb kCrosshairXor = 0x00C0C0C0; // silver, leaving the opaque alpha byte alone

int trunc(double v)
{
    return static_cast<int>(v);
}

int capturedExtent(int viewExtent, int zoomPercent)
{
    if (viewExtent <= 0)
        return 0;
    const double extent = static_cast<double>(viewExtent * 100) / zoomPercent;
    return std::max(1, trunc(extent));
}

void xorPixel(QImage &image, const QRect &clip, int x, int y)
{
    if (!clip.contains(x, y))
        return;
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
    cell.sample = {trunc(cell.cx * cell.sx) + 1, trunc(cell.cy * cell.sy - cell.sy) + 1};
    return cell;
}

Crosshairs crosshairsFor(const CenterCellGeometry &c)
{
    const double left = c.cx * c.sx;
    const double right = left + c.sx;
    const double top = c.cy * c.sy - c.sy;
    const double bottom = c.cy * c.sy;
    auto line = [](double x0, double y0, double x1, double y1) {
        return CrosshairLine{{trunc(x0), trunc(y0)}, {trunc(x1), trunc(y1)}};
    };
    return {{
        line(left, top, left - 2 * c.sx, top),
        line(left, top, left, bottom - 3 * c.sy),
        line(left, bottom, left - 2 * c.sx, bottom),
        line(right, top, right, bottom - 3 * c.sy),
        line(right, top, left + 3 * c.sx, top),
        line(right, bottom, left + 3 * c.sx, bottom),
        line(right, bottom, right, bottom + 2 * c.sy),
        line(left, bottom, left, bottom + 2 * c.sy),
    }};
}

void xorCrosshairs(QImage &image, const Crosshairs &lines, QPoint offset, QRect clip)
{
    const QRect area = clip.isEmpty() ? image.rect() : clip & image.rect();
    for (const CrosshairLine &l : lines) {
        const int dx = (l.to.x() > l.from.x()) - (l.to.x() < l.from.x());
        const int dy = (l.to.y() > l.from.y()) - (l.to.y() < l.from.y());
        for (QPoint p = l.from; p != l.to; p += QPoint(dx, dy))
            xorPixel(image, area, p.x() + offset.x(), p.y() + offset.y());
    }
}

} // namespace lupora
