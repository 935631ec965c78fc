// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FakeScreenSource.h"
#include "platform/NullScreenSource.h"
#include "platform/ScreenSource.h"
#include "platform/X11ScreenSource.h"

#include <QtGlobal>

namespace lupora {

namespace {

// The size of the desktop that LUPORA_SCREEN=fake shows.
constexpr QSize FakeDesktopSize(1280, 1024);

std::unique_ptr<ScreenSource> x11OrNull()
{
    if (auto x11 = X11ScreenSource::open())
        return x11;
    return std::make_unique<NullScreenSource>();
}

} // namespace

std::unique_ptr<ScreenSource> createScreenSource()
{
    const QString choice = qEnvironmentVariable("LUPORA_SCREEN");
    if (choice == QLatin1String("fake"))
        return std::make_unique<FakeScreenSource>(FakeScreenSource::testPattern(FakeDesktopSize));
    if (choice == QLatin1String("null"))
        return std::make_unique<NullScreenSource>();
    if (!choice.isEmpty() && choice != QLatin1String("x11"))
        qWarning("Lupora: LUPORA_SCREEN=%s is not x11, fake or null; using the default",
                 qPrintable(choice));
    // "x11" and the default both fall back to the null screen when no display opens.
    return x11OrNull();
}

} // namespace lupora
