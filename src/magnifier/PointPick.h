// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSizeF>

#include <optional>

namespace lupora {

// A point picked on a picture of the screen shown over the whole of it, where the desktop does
// not tell a program where the pointer is: a click picks the screen pixel under it, the arrow keys
// move the pick one pixel (ten with Shift), Enter or a click takes it, Escape gives up. The point
// stays on `screen`, the screen area the picture shows.
class PointPick
{
public:
    enum class Outcome {
        Ignored,   // not a key of the pick
        Moved,     // the point moved (or stood at an edge)
        Taken,     // the point is chosen
        Cancelled, // nothing is chosen
    };

    PointPick(const QRect &screen, QPoint start);

    QPoint point() const { return m_point; }
    // The screen pixel under `position` of a picture of the screen drawn `shown` large.
    QPoint pixelAt(QPointF position, QSizeF shown) const;
    // The pointer went to `position` of the picture drawn `shown` large.
    void pointAt(QPointF position, QSizeF shown) { m_point = pixelAt(position, shown); }
    Outcome key(int key, Qt::KeyboardModifiers modifiers);
    // Where the point lies on the picture drawn `shown` large: the pixel's own square.
    QRectF shownPixel(QSizeF shown) const;

private:
    QPoint clamped(QPoint point) const;

    QRect m_screen;
    QPoint m_point;
};

} // namespace lupora
