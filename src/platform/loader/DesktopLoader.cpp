// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/loader/DesktopLoader.h"

#include "platform/fake/FakeDesktop.h"
#include "platform/fake/NullDesktop.h"
#include "platform/x11/X11Desktop.h"

#include <QtGlobal>

namespace lupora {

namespace {

// The size of the desktop that LUPORA_SCREEN=fake shows.
constexpr QSize FakeDesktopSize(1280, 1024);

std::unique_ptr<Desktop> x11OrNull()
{
    if (auto x11 = X11Desktop::open())
        return x11;
    return std::make_unique<NullDesktop>();
}

} // namespace

std::unique_ptr<Desktop> createDesktop()
{
    const QString choice = qEnvironmentVariable("LUPORA_SCREEN");
    if (choice == QLatin1String("fake"))
        return std::make_unique<FakeDesktop>(FakeDesktop::testPattern(FakeDesktopSize));
    if (choice == QLatin1String("null"))
        return std::make_unique<NullDesktop>();
    if (!choice.isEmpty() && choice != QLatin1String("x11"))
        qWarning("Lupora: LUPORA_SCREEN=%s is not x11, fake or null; using the default",
                 qPrintable(choice));
    // "x11" and the default both fall back to the null desktop when no display opens.
    return x11OrNull();
}

} // namespace lupora
