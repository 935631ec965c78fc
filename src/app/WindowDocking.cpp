// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowDocking.h"

#include "magnifier/EdgeSnap.h"
#include "platform/MonitorGeometry.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace lupora {

namespace {

// The monitor that shows most of `outer`, a frame in the toolkit's coordinates.
std::optional<MonitorArea> monitorShowing(const QRect &outer)
{
    const MonitorGeometry monitors = MonitorGeometry::current();
    if (const MonitorArea *monitor = monitors.nearestToLogical(outer))
        return *monitor;
    return std::nullopt;
}

} // namespace

WindowDocking::WindowDocking(QWidget &window, DockEdge &edge) : m_window(window), m_edge(edge) {}

void WindowDocking::resized()
{
    // The normal size is kept as the client size: the window manager reports the frame
    // around it late, so only the client size comes back exactly. A window as high or as wide
    // as its own monitor is docked that way, not sized by the user.
    const QRect outer = m_window.frameGeometry();
    if (const std::optional<MonitorArea> monitor = monitorShowing(outer)) {
        if (monitor->logical.height() != outer.height())
            m_normalHeight = m_window.height();
        if (monitor->logical.width() != outer.width())
            m_normalWidth = m_window.width();
    }
}

void WindowDocking::moved()
{
    // Only a window on screen knows its frame; a maximized or minimized one stays where the
    // window manager put it.
    const QWindow *native = m_window.windowHandle();
    if (!native || !native->isVisible() || m_window.windowState() != Qt::WindowNoState)
        return;
    // The monitor the window is on now: screen() still names the one it left until after this
    // event.
    const QRect outer = m_window.frameGeometry();
    const std::optional<MonitorArea> monitor = monitorShowing(outer);
    if (!monitor)
        return;
    const QPoint snapped = snappedToEdges(outer, monitor->logicalWorkArea);
    if (snapped != outer.topLeft())
        m_window.move(snapped);
}

void WindowDocking::dockTo(DockEdge edge)
{
    if (m_edge == DockEdge::None && edge != DockEdge::None) {
        // Keep following the work area while docked (panels appear, screens change).
        if (QScreen *current = m_window.screen())
            connect(current, &QScreen::availableGeometryChanged, this, &WindowDocking::redock,
                    Qt::UniqueConnection);
    }
    m_edge = edge;
    redock();
    if (edge == DockEdge::Top || edge == DockEdge::Bottom)
        m_normalHeight = m_window.height();
    else
        m_normalWidth = m_window.width();
}

void WindowDocking::redock()
{
    QScreen *current = m_window.screen();
    if (m_edge == DockEdge::None || !current)
        return;
    setOuterGeometry(
        dockedGeometry(m_edge, current->availableGeometry(), m_window.frameGeometry()));
}

void WindowDocking::undock()
{
    if (QScreen *current = m_window.screen())
        disconnect(current, &QScreen::availableGeometryChanged, this, &WindowDocking::redock);
    m_edge = DockEdge::None;
    m_window.resize(m_window.width(), m_normalHeight);
    m_window.resize(m_normalWidth, m_normalHeight);
}

void WindowDocking::setOuterGeometry(const QRect &outer)
{
    const QRect frame = m_window.frameGeometry();
    const QRect client = m_window.geometry();
    m_window.setGeometry(outer.adjusted(client.left() - frame.left(), client.top() - frame.top(),
                                        client.right() - frame.right(),
                                        client.bottom() - frame.bottom()));
}

} // namespace lupora
