// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/loader/SessionChoice.h"

#include <gtest/gtest.h>

#include <ostream>

namespace lupora {

// Checks, row by row, how the environment of a session decides the back end, the toolkit platform
// and whether the screen will read black. Each row holds the environment values and the expected
// outcome; one parameterised test passes the former to `chooseSession` and compares the whole
// result. The environment is handed over as plain values, so rows can describe sessions quite
// unlike the one the tests run in. The printer turns a failing choice into readable words.
void PrintTo(const SessionChoice &choice, std::ostream *out)
{
    // Indexed by the enum's integer value, so the names must follow the order of DesktopBackEnd,
    // and a new back end needs its name added here.
    const char *names[] = {"X11", "Fake", "Null", "Portal"};
    *out << names[int(choice.backEnd)] << " on " << choice.toolkitPlatform.constData()
         << (choice.screenReadsBlack ? ", screen reads black" : "");
}

namespace {

// An aggregate: the table writes its rows as brace lists in member order, so moving a member means
// changing the rows too. Only the last one can be left out.
struct SessionCase
{
    // Becomes part of the GoogleTest name, so it must be unique in the table and made of letters,
    // digits and underscores.
    const char *name;
    SessionEnvironment environment; // override, XDG_SESSION_TYPE, WAYLAND_DISPLAY, DISPLAY
    DesktopBackEnd backEnd;
    bool screenReadsBlack;
    // Only the Wayland session without an X display, with no override, expects "wayland". Forcing
    // X11 in that same session still expects "xcb".
    QByteArray toolkitPlatform = "xcb";
};

// Holds no state; it only ties the test to its row type.
class SessionChoiceTest : public ::testing::TestWithParam<SessionCase>
{
};

// The windows run on xcb wherever an X server answers: the X11 back end needs X11 windows, the
// fake and null ones are test stand-ins for it, and the portal's windows keep through XWayland
// what a Wayland client may not do.
TEST_P(SessionChoiceTest, picksTheBackEndForTheSession)
{
    const SessionCase &row = GetParam();
    // The parentheses around the braced value keep the macro from taking its commas as separators
    // between arguments. The members go in SessionChoice's order, with the platform second, not
    // last as in a row.
    EXPECT_EQ(chooseSession(row.environment),
              (SessionChoice{row.backEnd, row.toolkitPlatform, row.screenReadsBlack}));
}

// `x11` serves both as a session type and as an override, as in the row overrideX11OnWayland.
const QString x11 = QStringLiteral("x11"), wayland = QStringLiteral("wayland");
const QString waylandSocket = QStringLiteral("wayland-0"), display = QStringLiteral(":0");

// Taken together, the rows set these rules. Without a known override the portal is chosen only if
// the session type is wayland and a Wayland display is named. One of the two alone gives X11 with
// a black screen, because either sign of Wayland is enough for that flag once X11 is chosen, by an
// override too. An override of fake, null, x11 or portal wins over the session; an unknown one
// such as vnc changes nothing, on Wayland or on X11.
INSTANTIATE_TEST_SUITE_P(
    Sessions, SessionChoiceTest,
    ::testing::Values(SessionCase{"x11Session", {{}, x11, {}, display}, DesktopBackEnd::X11, false},
                      // XWayland cannot read the screen: the portal reads it.
                      SessionCase{"waylandSessionThroughXWayland",
                                  {{}, wayland, waylandSocket, display},
                                  DesktopBackEnd::Portal,
                                  false},
                      SessionCase{"waylandDisplayWithoutASessionType",
                                  {{}, {}, waylandSocket, display},
                                  DesktopBackEnd::X11,
                                  true},
                      SessionCase{"waylandSessionTypeWithoutItsDisplay",
                                  {{}, wayland, {}, display},
                                  DesktopBackEnd::X11,
                                  true},
                      // No XWayland: the windows are Wayland clients.
                      SessionCase{"waylandSessionWithoutXWayland",
                                  {{}, wayland, waylandSocket, {}},
                                  DesktopBackEnd::Portal,
                                  false,
                                  "wayland"},
                      SessionCase{"textConsoleWithADisplay",
                                  {{}, QStringLiteral("tty"), {}, display},
                                  DesktopBackEnd::X11,
                                  false},
                      SessionCase{"nothingKnown", {}, DesktopBackEnd::X11, false},
                      SessionCase{"overrideFakeOnWayland",
                                  {QStringLiteral("fake"), wayland, waylandSocket, display},
                                  DesktopBackEnd::Fake,
                                  false},
                      SessionCase{"overrideNull",
                                  {QStringLiteral("null"), x11, {}, display},
                                  DesktopBackEnd::Null,
                                  false},
                      SessionCase{"overrideX11OnWayland",
                                  {x11, wayland, waylandSocket, display},
                                  DesktopBackEnd::X11,
                                  true},
                      SessionCase{"overridePortalOnX11",
                                  {QStringLiteral("portal"), x11, {}, display},
                                  DesktopBackEnd::Portal,
                                  false},
                      SessionCase{"overrideX11OnWaylandWithoutXWayland",
                                  {x11, wayland, waylandSocket, {}},
                                  DesktopBackEnd::X11,
                                  true},
                      SessionCase{"unknownOverrideOnWaylandIsIgnored",
                                  {QStringLiteral("vnc"), wayland, waylandSocket, display},
                                  DesktopBackEnd::Portal,
                                  false},
                      SessionCase{"unknownOverrideIsIgnored",
                                  {QStringLiteral("vnc"), x11, {}, display},
                                  DesktopBackEnd::X11,
                                  false}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace lupora
