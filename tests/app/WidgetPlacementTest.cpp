// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A window's placement on a real X display with a window manager: the device pixels of the
// screen and where a restored window ends up once it has its frame.
#include "app/WidgetPlacement.h"

#include "platform/Desktop.h"
#include "platform/loader/DesktopLoader.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <memory>
#include <optional>
#include <xcb/xcb.h>

using namespace lupora;

namespace {

// A placement's normal rectangle, for messages that show it.
QRect normalRect(const WindowPlacement &p)
{
    return QRect(QPoint(p.left, p.top), QPoint(p.right - 1, p.bottom - 1));
}

// The X screen's size as the server has it, in device pixels.
QSize serverScreenSize()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const QSize size(screen->width_in_pixels, screen->height_in_pixels);
    xcb_disconnect(connection);
    return size;
}

// A window that, like the main window, is handed its stored placement as it is first shown.
class RestoringWindow : public QWidget
{
public:
    std::optional<WindowPlacement> stored;

protected:
    void showEvent(QShowEvent *event) override
    {
        if (stored)
            WidgetPlacement(this).setPlacement(*stored);
        QWidget::showEvent(event);
    }
};

} // namespace

class WidgetPlacementTest : public QObject
{
    Q_OBJECT

    // The program's desktop, alive as it is while the program runs: it tells the monitors'
    // device rectangles, which the toolkit knows only scaled and rounded.
    std::unique_ptr<Desktop> m_desktop;

private slots:
    void initTestCase() { m_desktop = createDesktop(); }

    void theScreenSizeIsTheServersInDevicePixels()
    {
        QWidget window;
        QCOMPARE(WidgetPlacement(&window).primaryScreenSize(), serverScreenSize());
    }

    void aStoredPositionEqualToTheCentredDefaultComesBackExactly()
    {
        RestoringWindow window;
        window.resize(437, 461);
        // Centred before it is shown, as the main window is when nothing is stored.
        window.move(QGuiApplication::primaryScreen()->availableGeometry().center() -
                    window.rect().center());
        const WidgetPlacement placement(&window);
        window.stored = placement.placement();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window manager frames the window, then places it.
        QTRY_VERIFY(window.frameGeometry() != window.geometry());
        QTest::qWait(200);
        QCOMPARE(normalRect(placement.placement()), normalRect(*window.stored));
    }
};

QTEST_MAIN(WidgetPlacementTest)
#include "WidgetPlacementTest.moc"
