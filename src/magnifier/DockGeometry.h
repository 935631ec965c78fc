// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QRect>

namespace lupora {

// The screen edge the main window is docked to.
enum class DockEdge { None, Top, Bottom, Left, Right };

// Where a window of outer rectangle `window` goes when docked to `edge` of `workArea` (the
// screen area that panels leave free): along the top or bottom it spans the work area's width
// and keeps its height; along the left or right it spans the work area's height and keeps its
// width. DockEdge::None leaves the rectangle as it is.
QRect dockedGeometry(DockEdge edge, const QRect &workArea, const QRect &window);

// The same for a window given as its client area and the window manager's `frame` around it:
// the client area that puts the frame there.
QRect dockedClientGeometry(DockEdge edge, const QRect &workArea, const QRect &client,
                           const QMargins &frame);

} // namespace lupora
