// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/loader/DesktopLoader.h"

#include "platform/ScreenReader.h"
#include "platform/fake/FakeDesktop.h"
#include "platform/fake/NullDesktop.h"
#include "platform/portal/PortalDesktop.h"
#include "platform/x11/X11Desktop.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace lupora {
namespace {

// The raw 32-bit value, top byte included (QImage::pixel may hide it).
quint32 rawPixel(const QImage &image, int x, int y)
{
    return reinterpret_cast<const quint32 *>(image.constScanLine(y))[x];
}

TEST(CreateDesktop, EnvironmentPicksFakeOrNull)
{
    setenv("LUPORA_SCREEN", "fake", 1);
    const auto fake = createDesktop();
    EXPECT_NE(dynamic_cast<FakeDesktop *>(fake.get()), nullptr);
    EXPECT_EQ(rawPixel(fake->screen().grab(QRect(300, 2, 1, 1)), 0, 0), qRgb(300 % 256, 2, 255));

    setenv("LUPORA_SCREEN", "null", 1);
    EXPECT_NE(dynamic_cast<NullDesktop *>(createDesktop().get()), nullptr);
    unsetenv("LUPORA_SCREEN");
}

// Choosing the portal asks nothing of it yet: it is asked only when the screen is read.
TEST(CreateDesktop, EnvironmentPicksThePortal)
{
    setenv("LUPORA_SCREEN", "portal", 1);
    const auto portal = createDesktop();
    EXPECT_NE(dynamic_cast<PortalDesktop *>(portal.get()), nullptr);
    EXPECT_FALSE(portal->capabilities().windowList);
    unsetenv("LUPORA_SCREEN");
}

TEST(CreateDesktop, DefaultIsX11WhenADisplayOpens)
{
    unsetenv("LUPORA_SCREEN");
    EXPECT_NE(dynamic_cast<X11Desktop *>(createDesktop().get()), nullptr);
}

} // namespace
} // namespace lupora
