// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/portal/PortalProblems.h"

#include <QStringList>

namespace lupora {

// An empty text means success, so callers can tell the two apart by isEmpty(). For "screenshot", 1
// gives "The screenshot was cancelled: ..." and 2 or any higher number the general failure.
QString portalResponseProblem(uint response, const QString &what)
{
    switch (response) {
    case 0:
        return QString();
    case 1:
        return QStringLiteral("The %1 was cancelled: the desktop portal's dialog was closed, or "
                              "the desktop did not allow it.")
            .arg(what);
    default:
        return QStringLiteral("The desktop portal could not make the %1.").arg(what);
    }
}

// Sorts the error by its exact D-Bus name; the two lists share no name, so the order of the checks
// does not matter. PortalRequest passes NoServer itself when the bus is not connected, which lands
// in the first group.
QString portalCallProblem(const QString &errorName, const QString &errorMessage,
                          const QString &what)
{
    // Nothing owns the portal's name and nothing can be started to own it.
    static const QStringList missing = {
        QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"),
        QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"),
        QStringLiteral("org.freedesktop.DBus.Error.Spawn.ServiceNotFound"),
        QStringLiteral("org.freedesktop.DBus.Error.Spawn.ExecFailed"),
        QStringLiteral("org.freedesktop.DBus.Error.Spawn.ChildExited"),
        QStringLiteral("org.freedesktop.DBus.Error.NoServer"),
        QStringLiteral("org.freedesktop.DBus.Error.Disconnected"),
    };
    // The portal runs but does not know the call: an old version, or no back end for this
    // desktop offering it.
    static const QStringList unknown = {
        QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface"),
        QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"),
    };
    if (missing.contains(errorName))
        return QStringLiteral("The desktop portal (xdg-desktop-portal) is not running, so Lupora "
                              "cannot read the screen of this Wayland session. Install "
                              "xdg-desktop-portal and the portal back end of this desktop.");
    // errorMessage is left out of this text and the one above; only the last case shows it.
    if (unknown.contains(errorName))
        return QStringLiteral("The desktop portal offers no %1 here: it is too old, or it has "
                              "no back end for this desktop.")
            .arg(what);
    // Both texts go in with one arg() call, so a "%1" or "%2" inside the service's own message is
    // left as it is.
    return QStringLiteral("The desktop portal refused the %1: %2").arg(what, errorMessage);
}

QString portalTimeoutProblem(const QString &what, int seconds)
{
    // These arg() calls run one after another, so `what` must be plain words without place markers
    // of its own. "screenshot" and 1 give "... gave no screenshot within 1 second.", and 2 gives
    // "2 seconds".
    return QStringLiteral("The desktop portal gave no %1 within %2 %3.")
        .arg(what)
        .arg(seconds)
        .arg(seconds == 1 ? QStringLiteral("second") : QStringLiteral("seconds"));
}

} // namespace lupora
