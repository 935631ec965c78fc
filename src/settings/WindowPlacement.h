// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

namespace lupora {

// Where a window is, as the settings file stores it. Device pixels; the normal rectangle (the
// window neither minimized nor maximized) has exclusive right and bottom edges.
struct WindowPlacement
{
    int flags = 0;
    int showCmd = 1; // 0 hidden, 1 normal, 2 minimized, 3 maximized
    QPoint minPosition{-1, -1};
    QPoint maxPosition{-1, -1};
    int left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const WindowPlacement &) const = default;
};

} // namespace lupora
