// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/WindowPlacement.h"

#include <QRect>
#include <QSize>

namespace lupora {

// How much of a window, at least, stays on the desktop in each direction (all of it when the
// window is smaller), so that it can still be grabbed and moved.
inline constexpr int kMinimumVisiblePixels = 64;

// A window rectangle that can be shown on `desktop` (non-empty): the size is bounded by the
// desktop's and then raised to at least `minimum`; the position is moved just enough that the
// top edge lies on the desktop and at least kMinimumVisiblePixels of the window overlap it.
// Computed in 64 bits, so absurd stored coordinates cannot overflow.
QRect fitToDesktop(const QRect &wanted, const QRect &desktop, QSize minimum);
// The same for a placement's normal rectangle (exclusive right and bottom edges).
QRect fitToDesktop(const WindowPlacement &placement, const QRect &desktop, QSize minimum);

} // namespace lupora
