// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

namespace lupora {

// Where the mouse pointer is on the desktop.
class PointerSource
{
public:
    virtual ~PointerSource() = default;

    // The pointer position in device pixels.
    virtual QPoint cursorPos() = 0;
};

} // namespace lupora
