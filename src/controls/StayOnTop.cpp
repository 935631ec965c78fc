// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/StayOnTop.h"

#include <QWidget>
#include <QWindow>

namespace lupora {

void setStaysOnTop(QWidget &window, bool onTop)
{
    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (flags == window.windowFlags())
        return;
    // Changing the widget's flags would hide and re-create the window; telling the window
    // system directly switches the style in place, without moving or resizing anything.
    if (QWindow *handle = window.windowHandle()) {
        window.overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        window.setWindowFlags(flags);
    }
}

} // namespace lupora
