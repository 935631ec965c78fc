// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "magnifier/PointPick.h"

#include <algorithm>
#include <cmath>

namespace lupora {

// Holds one chosen pixel of a screen rectangle and moves it by keys. Every point passes through
// clamped, which reads m_screen, so that member must be initialised before m_point. pixelAt turns
// a position in the scaled display into a screen pixel without storing it, and shownPixel maps the
// stored point back to display coordinates.
PointPick::PointPick(const QRect &screen, QPoint start) : m_screen(screen), m_point(clamped(start))
{
}

QPoint PointPick::clamped(QPoint point) const
{
    // An empty QRect has its right or bottom before its left or top, and std::clamp requires
    // ordered bounds.
    if (m_screen.isEmpty())
        return m_screen.topLeft();
    return {std::clamp(point.x(), m_screen.left(), m_screen.right()),
            std::clamp(point.y(), m_screen.top(), m_screen.bottom())};
}

QPoint PointPick::pixelAt(QPointF position, QSizeF shown) const
{
    if (shown.isEmpty())
        return m_point;
    // The pixel whose square holds the position, as the nearest-pixel stretch draws it.
    const int x = static_cast<int>(std::floor(position.x() * m_screen.width() / shown.width()));
    // With 1080 rows shown 540 high, y 270.6 gives row 541, counted from the screen's top.
    const int y = static_cast<int>(std::floor(position.y() * m_screen.height() / shown.height()));
    return clamped(m_screen.topLeft() + QPoint(x, y));
}

PointPick::Outcome PointPick::key(int key, Qt::KeyboardModifiers modifiers)
{
    const int step = modifiers & Qt::ShiftModifier ? 10 : 1;
    QPoint offset;
    switch (key) {
    case Qt::Key_Left:
        offset = {-step, 0};
        break;
    case Qt::Key_Right:
        offset = {step, 0};
        break;
    case Qt::Key_Up:
        offset = {0, -step};
        break;
    case Qt::Key_Down:
        offset = {0, step};
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Outcome::Taken;
    case Qt::Key_Escape:
        return Outcome::Cancelled;
    default:
        return Outcome::Ignored;
    }
    // Moved is returned even when clamping leaves the point at the edge.
    m_point = clamped(m_point + offset);
    return Outcome::Moved;
}

QRectF PointPick::shownPixel(QSizeF shown) const
{
    if (m_screen.isEmpty())
        return {};
    // With 1920 columns shown 960 wide, sx is 0.5 and column 100 starts at 50.
    const double sx = shown.width() / m_screen.width();
    const double sy = shown.height() / m_screen.height();
    const QPoint inside = m_point - m_screen.topLeft();
    return {inside.x() * sx, inside.y() * sy, sx, sy};
}

} // namespace lupora
