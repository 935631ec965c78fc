// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowDocking.h"

#include "magnifier/EdgeSnap.h"
#include "platform/MonitorGeometry.h"
#include "platform/WindowPlacer.h"

#include <QGuiApplication>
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

WindowDocking::WindowDocking(QWidget &window, DockEdge &edge, WindowPlacer &placer)
    : m_window(window), m_edge(edge), m_placer(placer)
{
    // Queued: a screen going away hands its windows to another only after it has said so.
    for (const QScreen *screen : QGuiApplication::screens())
        watchScreen(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this](const QScreen *screen) {
        watchScreen(screen);
        monitorsChanged();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, &WindowDocking::monitorsChanged,
            Qt::QueuedConnection);
}

void WindowDocking::watchScreen(const QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, this, &WindowDocking::monitorsChanged,
            Qt::QueuedConnection);
    // Panels that come and go move only a docked window: it follows the work area.
    connect(screen, &QScreen::availableGeometryChanged, this, &WindowDocking::redock,
            Qt::QueuedConnection);
}

void WindowDocking::monitorsChanged()
{
    // A window not framed yet is still being placed (see WidgetPlacement).
    const QWindow *native = m_window.windowHandle();
    if (!native || !native->isVisible() || m_window.windowState() != Qt::WindowNoState ||
        m_window.frameGeometry() == m_window.geometry())
        return;
    if (m_edge != DockEdge::None) {
        redock();
        return;
    }
    // Only a window that the change left partly or wholly off every monitor moves.
    const QRect outer = m_window.frameGeometry();
    const std::optional<MonitorArea> monitor = monitorShowing(outer);
    if (monitor && !monitor->logical.contains(outer))
        setOuterGeometry(fitOnMonitor(outer, monitor->logicalWorkArea));
}

void WindowDocking::resized()
{
    // The normal size is kept as the client size: the window manager reports the frame
    // around it late, so only the client size comes back exactly. A window as high or as wide
    // as its own monitor is docked that way, not sized by the user.
    // Docked, the side that spans the work area is the dock's, whatever rounding gives it.
    const QRect outer = m_window.frameGeometry();
    const bool spansWidth = m_edge == DockEdge::Top || m_edge == DockEdge::Bottom;
    const bool spansHeight = m_edge == DockEdge::Left || m_edge == DockEdge::Right;
    if (const std::optional<MonitorArea> monitor = monitorShowing(outer)) {
        if (monitor->logical.height() != outer.height() && !spansHeight)
            m_normalHeight = m_window.height();
        if (monitor->logical.width() != outer.width() && !spansWidth)
            m_normalWidth = m_window.width();
    }
}

void WindowDocking::moved()
{
    // Only a window on screen knows its frame; a maximized or minimized one stays where the
    // window manager put it.
    const QWindow *native = m_window.windowHandle();
    if (!native || !native->isVisible() || m_window.windowState() != Qt::WindowNoState ||
        m_edge != DockEdge::None)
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
    m_edge = edge;
    redock();
    if (edge == DockEdge::Top || edge == DockEdge::Bottom)
        m_normalHeight = m_window.height();
    else
        m_normalWidth = m_window.width();
}

void WindowDocking::redock()
{
    // On the monitor that shows most of the window: the one it was docked on may be gone.
    const QRect outer = m_window.frameGeometry();
    const std::optional<MonitorArea> monitor = monitorShowing(outer);
    if (m_edge == DockEdge::None || !monitor)
        return;
    // In device pixels where the desktop can place the window so: at a scale of 2 or 1.5 the
    // toolkit's coordinates leave a frame a device pixel short of the edge or past it.
    const QWindow *native = m_window.windowHandle();
    const WindowId id = native ? WindowId(native->winId()) : 0;
    if (const std::optional<QMargins> frame = id ? m_placer.frameExtents(id) : std::nullopt) {
        // Clipped to the monitor, which the logical work area scaled back may miss by a pixel.
        const QRect workArea =
            MonitorGeometry::toDevice(monitor->logicalWorkArea, *monitor) & monitor->device;
        const QRect client = MonitorGeometry::toDevice(m_window.geometry(), *monitor);
        if (m_placer.placeClient(id, dockedClientGeometry(m_edge, workArea, client, *frame)))
            return;
    }
    setOuterGeometry(dockedGeometry(m_edge, monitor->logicalWorkArea, outer));
}

void WindowDocking::undock()
{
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
