// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A window's placement on a real X display: the device pixels of the screen.
#include "app/WidgetPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

using namespace lupora;

namespace {

// The X screen's size as the server has it, in device pixels.
QSize serverScreenSize()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const QSize size(screen->width_in_pixels, screen->height_in_pixels);
    xcb_disconnect(connection);
    return size;
}

} // namespace

class WidgetPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void theScreenSizeIsTheServersInDevicePixels()
    {
        QWidget window;
        QCOMPARE(WidgetPlacement(&window).primaryScreenSize(), serverScreenSize());
    }
};

QTEST_MAIN(WidgetPlacementTest)
#include "WidgetPlacementTest.moc"
