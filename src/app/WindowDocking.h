// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "magnifier/DockGeometry.h"

#include <QObject>
#include <QRect>

class QScreen;
class QWidget;

namespace lupora {

class WindowPlacer;

// Where the main window stands on its monitor: docked to a screen edge (following the work
// area while docked, and the monitors as they come and go), snapped to the work area's edges
// when moved near them, put wholly on the nearest monitor when the one it was on goes, and the
// normal size it goes back to when undocked.
class WindowDocking : public QObject
{
public:
    // `edge` is the window state's dock edge, which this keeps; `placer` docks the window to
    // the device pixel where the desktop can.
    WindowDocking(QWidget &window, DockEdge &edge, WindowPlacer &placer);

    void dockTo(DockEdge edge);
    // Undocks and gives the window its normal size back.
    void undock();
    // The window was resized: a size that is not its monitor's whole height or width is its
    // normal size.
    void resized();
    // The window was moved: near the work area's edges it snaps to them, unless docked (its
    // place is then the dock's, to the device pixel).
    void moved();

private:
    void watchScreen(const QScreen *screen);
    // A monitor came, went or changed its size.
    void monitorsChanged();
    void redock();
    void setOuterGeometry(const QRect &outer);

    QWidget &m_window;
    DockEdge &m_edge;
    WindowPlacer &m_placer;
    int m_normalWidth = 0;
    int m_normalHeight = 0;
};

} // namespace lupora
