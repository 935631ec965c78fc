// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graphics/Rect.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

class QImage;

namespace lupora {

// The arithmetic of one live frame: which screen area is captured for a view of a given size
// at a given zoom, where the magnified pixel under the pointer lands, and where the crosshairs
// go. Products are integers, divisions floating point, every conversion truncates toward zero.

// Size of the screen area shown in a view of `view` device pixels at `zoomPercent`:
// Trunc(W * 100 / zoom) by Trunc(H * 100 / zoom), at least one pixel each way so that a view
// narrower than one magnified pixel still shows the pixel under the pointer.
QSize captureSizeFor(QSize view, int zoomPercent);

// The capture rectangle of size `capture` whose centre pixel (capW div 2, capH div 2) is `p`.
Rect captureRectAround(QPoint p, QSize capture);

// The magnified centre pixel of a frame: cell sizes, the centre column and row (the screen pixel
// at the capture's centre, under the pointer or lock point), the view pixels that the
// nearest-pixel stretch fills with that screen pixel (at least one, also below 100 % where the
// stretch may drop it), and the view pixel whose colour the swatch shows: the cell's first.
struct CenterCellGeometry
{
    double sx = 0;
    double sy = 0;
    int cx = 0;
    int cy = 0;
    QRect cell;
    QPoint sample;
};
CenterCellGeometry centerCellFor(QSize view, QSize capture);

// One crosshair line: it covers its start point and stops before its end point.
struct CrosshairLine
{
    QPoint from;
    QPoint to;
    friend bool operator==(const CrosshairLine &, const CrosshairLine &) = default;
};
using Crosshairs = std::array<CrosshairLine, 8>;

// The eight lines that continue the centre cell's edges outward by two cells each, in drawing
// order. They run through the pixels just outside the cell, so that at every zoom the cell sits
// alone in the open middle of the hash sign. The four corners start two lines each and so keep
// the frame's colour under XOR.
Crosshairs crosshairsFor(const CenterCellGeometry &cell);

// Inverts the pixels of `lines` in `image` with the silver pen (XOR 0xC0C0C0), the lines moved
// by `offset` and clipped to `clip` (the whole image when empty) and to the image. Applying the
// same lines twice restores the image exactly.
void xorCrosshairs(QImage &image, const Crosshairs &lines, QPoint offset = {}, QRect clip = {});

} // namespace lupora
