// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PointPicking.h"

#include "app/LiveViewHolds.h"
#include "controls/PointPickOverlay.h"
#include "platform/Desktop.h"
#include "platform/MonitorGeometry.h"
#include "view/ViewSources.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QWidget>

namespace lupora {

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
    connect(&menu, &QMenu::aboutToShow, pick, [this, pick] { pick->setEnabled(canPick()); });
}

bool PointPicking::canPick() const
{
    const DesktopCapabilities can = m_desktop.capabilities();
    return m_sources.chosen().isLive() && can.liveFrames && !can.pointerPosition;
}

bool PointPicking::pick()
{
    const MonitorGeometry monitors = MonitorGeometry::current();
    const MonitorArea *monitor = monitors.nearestToLogical(m_window.frameGeometry());
    if (!canPick() || !monitor) {
        QApplication::beep();
        return false;
    }
    // The monitor's pixels as the stream last gave them; black where it gave none.
    const ScreenCapture capture = m_desktop.screen().grabVisible(monitor->device);
    QImage picture(monitor->device.size(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    if (capture.pixels) {
        QPainter painter(&picture);
        painter.drawImage(capture.held.topLeft() - capture.area.topLeft(), *capture.pixels);
    }
    const std::optional<InspectedPixel> centre = m_sources.live().centrePixel();
    auto *overlay = new PointPickOverlay(
        std::move(picture), monitor->device, centre ? centre->position : monitor->device.center(),
        [this](QPoint point) { m_holds.lockAt(point); }, &m_window);
    overlay->setGeometry(monitor->logical);
    overlay->showFullScreen();
    overlay->activateWindow();
    return true;
}

} // namespace lupora
