// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/WindowingFeatures.h"

#include <QString>

#include <gtest/gtest.h>

namespace lupora {
namespace {

TEST(WindowingFeatures, NativeWaylandPlacesNoWindowItself)
{
    const WindowingFeatures none{.docking = false, .stayOnTop = false};
    for (const char16_t *platform : {u"wayland", u"wayland-egl", u"wayland-xcomposite-egl"}) {
        SCOPED_TRACE(QStringView(platform).toString().toStdString());
        EXPECT_EQ(WindowingFeatures::of(platform), none);
    }
}

TEST(WindowingFeatures, X11AndTheRestKeepEverything)
{
    // "xcb" is XWayland too: the window manager there honours all of it.
    for (const char16_t *platform : {u"xcb", u"offscreen", u"minimal", u""}) {
        SCOPED_TRACE(QStringView(platform).toString().toStdString());
        EXPECT_EQ(WindowingFeatures::of(platform), WindowingFeatures{});
    }
}

} // namespace
} // namespace lupora
