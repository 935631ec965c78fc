// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/X11Display.h"

#include <QtGlobal>

#include <memory>
#include <xcb/xcb.h>

namespace lupora {

namespace {

// Tries to connect to the display that DISPLAY names, drops the connection again, and returns text
// for the user on failure. An unset or empty variable and a refused connection get different
// messages, both ending in this hint.
const char *const kHowToStart =
    "Start Lupora from a desktop session (X11, or Wayland with XWayland), or name a running X "
    "display, for example: DISPLAY=:0 lupora";

} // namespace

QString x11DisplayProblem()
{
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("Lupora needs an X11 display, and DISPLAY is not set.\n%1")
            .arg(QLatin1String(kHowToStart));
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, nullptr), &xcb_disconnect);
    // xcb_connect hands back an object even when it fails, so only its error state tells, and it
    // must be disconnected either way.
    if (xcb_connection_has_error(connection.get()))
        return QStringLiteral("Lupora cannot open the X11 display \"%1\": no X server answers "
                              "there, or it refuses the connection.\n%2")
            .arg(display, QLatin1String(kHowToStart));
    return QString();
}

} // namespace lupora
