// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

namespace lupora {

// How close, in pixels, a window edge must come to a work-area edge to be pulled onto it.
inline constexpr int kEdgeSnapDistance = 10;

// Where a window of outer rectangle `window` (frame included) comes to rest in `workArea` (the
// screen area that panels leave free): in each direction, an edge at most `distance` pixels
// from the work area's edge on that side, inside or outside, is moved onto it; the left and top
// edges win over the right and bottom ones when both are near. The size never changes.
QPoint snappedToEdges(const QRect &window, const QRect &workArea, int distance = kEdgeSnapDistance);

} // namespace lupora
