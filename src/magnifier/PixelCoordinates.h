// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pixels/ColorRef.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace lupora {

// Which pixel of what the view shows the user is looking at, and how it is written. A still
// picture's view is the picture times the zoom in device pixels, each view pixel showing the
// picture pixel the nearest-pixel stretch gives it; the toolkit measures the view and its scroll
// position in logical pixels, `scale` device pixels each.

// The device pixel of the view at the logical point `point`, truncated toward zero.
QPoint devicePixelAt(QPointF point, qreal scale);

// The device pixels a widget at `logical` in its window covers at `scale`: from the pixel its
// top-left edge rounds to up to the one its bottom-right edge rounds to, as the toolkit rounds
// them when it paints, so that two widgets that share an edge share no device pixel (at 1.5 a
// widget 301 pixels high covers 451 or 452 device rows, as its place has it).
QRect deviceRectCovered(const QRect &logical, qreal scale);

// The device pixel at the middle of the part of a view of `content` device pixels that is on
// show, `visible` being that part in logical pixels (the scroll position and the visible area's
// size). Where the view does not fill the visible area, the middle of what it covers of it;
// nothing when none of it shows.
std::optional<QPoint> middleOfVisible(const QRect &visible, qreal scale, QSize content);

// The pixel of a picture of `picture` pixels shown at `zoomPercent` that the view shows at the
// device pixel `point`; nothing off the picture.
std::optional<QPoint> picturePixelAt(QPoint point, QSize picture, int zoomPercent);

// A pixel of the screen or of a picture, and its colour.
struct InspectedPixel
{
    QPoint position;
    ColorRef colour;
};

// "x, y": the position in decimal, as it is copied.
QString coordinatesText(QPoint position);
// The position and the colour as "#RRGGBB", as the status bar shows them.
QString inspectedPixelText(const InspectedPixel &pixel);

} // namespace lupora
