// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/loader/DesktopLoader.h"

#include "platform/fake/FakeDesktop.h"
#include "platform/fake/NullDesktop.h"
#include "platform/portal/PortalDesktop.h"
#include "platform/x11/X11ClipboardReader.h"
#include "platform/x11/X11Desktop.h"

#include <QGuiApplication>

namespace lupora {

namespace {

// The size of the desktop that LUPORA_SCREEN=fake shows.
constexpr QSize FakeDesktopSize(1280, 1024);

} // namespace

// Uses the back end alone; the choice's toolkitPlatform takes effect only through
// prepareToolkitPlatform().
std::unique_ptr<Desktop> createDesktop(const SessionChoice &choice)
{
    switch (choice.backEnd) {
    case DesktopBackEnd::Fake:
        return std::make_unique<FakeDesktop>(FakeDesktop::testPattern(FakeDesktopSize));
    case DesktopBackEnd::Null:
        return std::make_unique<NullDesktop>();
    case DesktopBackEnd::Portal:
        return std::make_unique<PortalDesktop>();
    case DesktopBackEnd::X11:
        // Leaves the switch instead of returning, because opening the X11 desktop can fail and
        // needs the fallback below.
        break;
    }
    if (auto x11 = X11Desktop::open())
        return x11;
    return std::make_unique<NullDesktop>();
}

std::unique_ptr<Desktop> createDesktop()
{
    // Reads the environment anew on each call, so a later change to LUPORA_SCREEN affects the next
    // desktop created.
    return createDesktop(chooseSession(SessionEnvironment::current()));
}

std::unique_ptr<ClipboardReader> createClipboardReader()
{
    // Tests the platform the toolkit really runs on, not the session's choice, so the application
    // object must exist first: until then the name is empty and the result null.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    return X11ClipboardReader::open();
}

} // namespace lupora
