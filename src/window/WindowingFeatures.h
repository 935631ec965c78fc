// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

namespace lupora {

// What a windowing system lets a program do with its own window. An X11 window manager (under
// XWayland too) honours a window's position, size along a screen edge and staying above the
// others; a native Wayland client can do none of it, the compositor alone places windows (and
// ignores the position a client asks for, so a stored one needs no special case). The menus grey
// out what the window could not do, rather than offering commands that do nothing.
struct WindowingFeatures
{
    bool docking = true;   // moved to a screen edge and sized along it
    bool stayOnTop = true; // kept above the other windows

    // For the Qt platform plugin named `platformName` (QGuiApplication::platformName()):
    // "wayland", "wayland-egl" and the like are native Wayland; anything else keeps it all.
    static WindowingFeatures of(QStringView platformName);

    friend bool operator==(const WindowingFeatures &, const WindowingFeatures &) = default;
};

} // namespace lupora
