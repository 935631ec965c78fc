// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "magnifier/DockGeometry.h"

namespace lupora {

// Places windows by integer arithmetic on outer rectangles; the client variant adds the frame
// margins, docks the result and takes the same margins off again.
QRect dockedGeometry(DockEdge edge, const QRect &workArea, const QRect &window)
{
    const int w = window.width();
    const int h = window.height();
    switch (edge) {
    case DockEdge::None:
        return window;
    case DockEdge::Top:
        return {workArea.left(), workArea.top(), workArea.width(), h};
    case DockEdge::Bottom:
        // Top plus height is the exclusive end, one past QRect::bottom(). A work area from 30,
        // 1000 high, puts a 200 high window at 830, ending on row 1029.
        return {workArea.left(), workArea.top() + workArea.height() - h, workArea.width(), h};
    case DockEdge::Left:
        return {workArea.left(), workArea.top(), w, workArea.height()};
    case DockEdge::Right:
        return {workArea.left() + workArea.width() - w, workArea.top(), w, workArea.height()};
    }
    return window;
}

QRect dockedClientGeometry(DockEdge edge, const QRect &workArea, const QRect &client,
                           const QMargins &frame)
{
    return dockedGeometry(edge, workArea, client + frame) - frame;
}

} // namespace lupora
