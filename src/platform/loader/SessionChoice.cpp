// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/loader/SessionChoice.h"

#include "platform/x11/X11Display.h"

#include <QtGlobal>

#include <optional>

namespace lupora {

namespace {

std::optional<DesktopBackEnd> backEndNamed(const QString &name)
{
    if (name == QLatin1String("x11"))
        return DesktopBackEnd::X11;
    if (name == QLatin1String("fake"))
        return DesktopBackEnd::Fake;
    if (name == QLatin1String("null"))
        return DesktopBackEnd::Null;
    if (name == QLatin1String("portal"))
        return DesktopBackEnd::Portal;
    return std::nullopt;
}

bool isWaylandSession(const SessionEnvironment &environment)
{
    return environment.sessionType == QLatin1String("wayland") ||
           !environment.waylandDisplay.isEmpty();
}

// A Wayland session that certainly runs: it says so, and its display is named. A stray
// WAYLAND_DISPLAY or session type alone keeps the X11 default.
bool isRunningWaylandSession(const SessionEnvironment &environment)
{
    return environment.sessionType == QLatin1String("wayland") &&
           !environment.waylandDisplay.isEmpty();
}

} // namespace

SessionEnvironment SessionEnvironment::current()
{
    return {qEnvironmentVariable("LUPORA_SCREEN"), qEnvironmentVariable("XDG_SESSION_TYPE"),
            qEnvironmentVariable("WAYLAND_DISPLAY"), qEnvironmentVariable("DISPLAY")};
}

SessionChoice chooseSession(const SessionEnvironment &environment)
{
    SessionChoice choice;
    const std::optional<DesktopBackEnd> chosen = backEndNamed(environment.override);
    if (!chosen && !environment.override.isEmpty())
        qWarning("Lupora: LUPORA_SCREEN=%s is not x11, portal, fake or null; using the default",
                 qPrintable(environment.override));
    choice.backEnd = chosen.value_or(isRunningWaylandSession(environment) ? DesktopBackEnd::Portal
                                                                          : DesktopBackEnd::X11);
    if (choice.backEnd == DesktopBackEnd::Portal && environment.display.isEmpty() &&
        !environment.waylandDisplay.isEmpty())
        choice.toolkitPlatform = "wayland";
    // X11 on a Wayland session (asked for, or the session not fully named) reads XWayland; without
    // DISPLAY there is no XWayland, and prepareToolkitPlatform then says what is missing.
    choice.screenReadsBlack =
        choice.backEnd == DesktopBackEnd::X11 && isWaylandSession(environment);
    return choice;
}

QString prepareToolkitPlatform(const SessionChoice &choice)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", choice.toolkitPlatform);
    // Without a display the toolkit would abort with advice that does not help here.
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("xcb"))
        return x11DisplayProblem();
    return QString();
}

} // namespace lupora
