// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

namespace lupora {

// Moves the mouse pointer across the desktop, where a program may do that, and knows where the
// desktop ends, so that a point stepped past its edge stops there.
class PointerMover
{
public:
    virtual ~PointerMover() = default;

    // Moves the pointer by `offset` device pixels from where it is now, stopping at the edges of
    // the monitors; false when the pointer cannot be moved here.
    virtual bool movePointerBy(QPoint offset) = 0;

    // The point on a monitor nearest to `point` (itself when it lies on one): where a point moved
    // past the desktop's edge stops.
    virtual QPoint nearestOnScreen(QPoint point) = 0;
};

// Where a program cannot move the pointer and knows nothing of the monitors: nothing moves, and
// every point is taken as it is.
class NoPointerMover : public PointerMover
{
public:
    bool movePointerBy(QPoint) override { return false; }
    QPoint nearestOnScreen(QPoint point) override { return point; }
};

} // namespace lupora
