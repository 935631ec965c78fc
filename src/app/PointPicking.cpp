// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PointPicking.h"

#include "app/LiveViewHolds.h"
#include "controls/PointPickOverlay.h"
#include "dialogs/ErrorBox.h"
#include "platform/Desktop.h"
#include "platform/MonitorGeometry.h"
#include "platform/OneShotGrab.h"
#include "view/ViewSources.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QWidget>

namespace lupora {

// Lets a point be picked on a still picture of the monitor nearest the window. The request runs in
// two stages: pickThen checks canPick and asks the desktop for the picture, then the answer,
// arriving later, opens the overlay or an error box. The overlay passes its point to the caller's
// callback, which for pick locks the live view there through m_holds.
PointPicking::PointPicking(Desktop &desktop, ViewSources &sources, LiveViewHolds &holds,
                           QWidget &window)
    : QObject(&window), m_desktop(desktop), m_sources(sources), m_holds(holds), m_window(window)
{
}

void PointPicking::addPickItem(QMenu &menu)
{
    if (!m_desktop.screenShare())
        return;
    QAction *pick = menu.addAction(QStringLiteral("Pick a Point"), this, &PointPicking::pick);
    pick->setObjectName(QStringLiteral("PickaPoint1"));
    // Checked at each opening of the menu, because the source on show can change in between.
    connect(&menu, &QMenu::aboutToShow, pick, [this, pick] { pick->setEnabled(canPick()); });
}

bool PointPicking::canPick() const
{
    const DesktopCapabilities can = m_desktop.capabilities();
    return m_sources.chosen().isLive() && can.liveFrames && !can.pointerPosition;
}

bool PointPicking::pick()
{
    return pickThen([this](QPoint point, const QImage &, const QRect &) { m_holds.lockAt(point); });
}

bool PointPicking::pickThen(Picked picked)
{
    const MonitorGeometry monitors = MonitorGeometry::current();
    const MonitorArea *monitor = monitors.nearestToLogical(m_window.frameGeometry());
    // Checked again here because a call need not come from the menu item; nearestToLogical can
    // also give no monitor.
    if (!canPick() || !monitor) {
        QApplication::beep();
        return false;
    }
    const std::optional<InspectedPixel> centre = m_sources.live().centrePixel();
    // The overlay starts at the pixel the live view is centred on, or mid-monitor when there is
    // none.
    const QPoint start = centre ? centre->position : monitor->device.center();
    // A picture of its own: the live view's frame is read in place, and reading another part
    // of the stream would move the pixels under it.
    m_desktop.grabOnce(monitor->device, this)
        ->whenAnswered(
            &m_window, [this, screen = monitor->device, logical = monitor->logical, start,
                        picked = std::move(picked)](const QImage &picture, const QString &problem) {
                if (picture.isNull()) {
                    showErrorBox(&m_window, problem);
                    return;
                }
                auto *overlay = new PointPickOverlay(
                    picture, screen, start,
                    [picked, picture, screen](QPoint point) { picked(point, picture, screen); },
                    &m_window);
                // Widgets are placed in logical pixels, the picture and point are in device
                // pixels: at scale 2, a 3840 pixel wide screen gets a 1920 wide overlay.
                overlay->setGeometry(logical);
                overlay->showFullScreen();
                overlay->activateWindow();
            });
    // True means only that the picture was asked for; if it is refused, `picked` is not called.
    return true;
}

} // namespace lupora
