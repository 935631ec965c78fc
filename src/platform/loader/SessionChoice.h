// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace lupora {

// Where the desktop's pixels, pointer and windows come from.
enum class DesktopBackEnd {
    X11,    // an X server (on a Wayland session: XWayland)
    Fake,   // a test pattern held in memory
    Null,   // nothing: a black screen
    Portal, // the desktop portal of a Wayland session
};

// What the environment tells about the session Lupora runs in.
struct SessionEnvironment
{
    QString override;       // LUPORA_SCREEN: x11, portal, fake or null picks the back end outright
    QString sessionType;    // XDG_SESSION_TYPE: x11, wayland, tty, ...
    QString waylandDisplay; // WAYLAND_DISPLAY
    QString display;        // DISPLAY

    static SessionEnvironment current();
};

// The back end for a session, and what the program's windows need to go with it.
struct SessionChoice
{
    DesktopBackEnd backEnd = DesktopBackEnd::X11;
    // The toolkit's platform plugin. The X11 back end presents frames on Lupora's own windows
    // and tells them apart from others by their X11 ids, so they must be X11 windows, under
    // XWayland on a Wayland session. With the portal the windows stay X11 clients wherever
    // XWayland runs, for what a Wayland client may not do (place itself, stay on top, dock);
    // only without it are they Wayland clients.
    QByteArray toolkitPlatform = "xcb";
    // The X11 back end on a Wayland session: XWayland holds only the X11 programs' windows, and
    // the rest of the screen reads black.
    bool screenReadsBlack = false;

    friend bool operator==(const SessionChoice &, const SessionChoice &) = default;
};

// The choice for `environment`: the override when it names a back end (a warning when it names
// none); otherwise the portal on a Wayland session (XDG_SESSION_TYPE=wayland with WAYLAND_DISPLAY
// set), where XWayland cannot read the screen, and X11 everywhere else.
SessionChoice chooseSession(const SessionEnvironment &environment);

// Asks the toolkit for the platform the choice needs, unless QT_QPA_PLATFORM names one already.
// Returns why that platform cannot be used (no X display answers), in words for the person who
// started Lupora; empty when it can. Call before the application object is made.
QString prepareToolkitPlatform(const SessionChoice &choice);

} // namespace lupora
