// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WidgetPlacement.h"

#include "platform/MonitorGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace lupora {

namespace {

constexpr int kShowNormal = 1;
constexpr int kShowMinimized = 2;
constexpr int kShowMaximized = 3;

QScreen *primaryScreen()
{
    return QGuiApplication::primaryScreen();
}

// Room left for a window manager's frame around a window moved onto a monitor.
constexpr QMargins kFrameAllowance(8, 32, 8, 8);

// For how long, and how often, a window just shown is watched while the window manager frames
// and places it.
constexpr int kSettleChecks = 40;
constexpr int kSettleCheckMs = 50;

// While the window manager frames and places a window just shown: puts its client area back
// where and as large as it was asked to be whenever it ends up otherwise (a window manager may
// still move a window a moment after mapping it, and the toolkit, when a window mapped on one
// monitor is reported on another of a different scale, keeps a logical size taken at the
// first one's scale), with the whole frame, title bar included, on the monitor that shows most
// of it.
void settleOnMonitor(QWidget *window, QRect wanted, int checksLeft)
{
    QTimer::singleShot(kSettleCheckMs, window, [window, wanted, checksLeft] {
        const bool framed = window->isVisible() && window->frameGeometry() != window->geometry();
        if (framed && window->windowState() == Qt::WindowNoState) {
            const QRect client = window->geometry();
            const QRect frame = window->frameGeometry()
                                    .translated(wanted.topLeft() - client.topLeft())
                                    .marginsAdded(QMargins(0, 0, wanted.width() - client.width(),
                                                           wanted.height() - client.height()));
            const MonitorGeometry monitors = MonitorGeometry::current();
            const MonitorArea *monitor = monitors.nearestToLogical(frame);
            const QRect onMonitor = monitor ? fitOnMonitor(frame, monitor->logical) : frame;
            const QRect settled = wanted.translated(onMonitor.topLeft() - frame.topLeft());
            if (settled != client)
                window->setGeometry(settled);
        }
        if (checksLeft > 1)
            settleOnMonitor(window, wanted, checksLeft - 1);
    });
}

// The monitor the toolkit puts `window` on: its logical coordinates are that monitor's, even
// where most of the window shows on another.
const MonitorArea *monitorOf(const QWidget &window, const MonitorGeometry &monitors)
{
    const QScreen *screen = window.screen();
    for (const MonitorArea &monitor : monitors.monitors()) {
        if (screen && monitor.logical == screen->geometry())
            return &monitor;
    }
    return monitors.nearestToLogical(window.frameGeometry());
}

} // namespace

qreal WidgetPlacement::ratio() const
{
    QScreen *screen = primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

WindowPlacement WidgetPlacement::placement() const
{
    const QRect normal = m_window->isMaximized() || m_window->isMinimized()
                             ? m_window->normalGeometry()
                             : m_window->geometry();
    WindowPlacement p;
    p.showCmd = m_window->isMinimized()   ? kShowMinimized
                : m_window->isMaximized() ? kShowMaximized
                                          : kShowNormal;
    const QSize frame = frameSize();
    p.maxPosition = {-frame.width(), -frame.height()};
    // In device pixels of the monitor the window is on, so that a start with another scale
    // factor puts it at the same place on the screen.
    const MonitorGeometry monitors = MonitorGeometry::current();
    const MonitorArea *monitor = monitorOf(*m_window, monitors);
    const QRect device = monitor ? MonitorGeometry::toDevice(normal, *monitor) : normal;
    p.left = device.left();
    p.top = device.top();
    p.right = p.left + device.width();
    p.bottom = p.top + device.height();
    return p;
}

void WidgetPlacement::setPlacement(const WindowPlacement &placement)
{
    const QRect stored(placement.left, placement.top, placement.right - placement.left,
                       placement.bottom - placement.top);
    const MonitorGeometry monitors = MonitorGeometry::current();
    const MonitorArea *monitor = monitors.nearestToDevice(stored);
    if (!monitor)
        return;
    // On the monitor nearest to where the window was: exactly where it was while that monitor
    // is there, else moved onto it with room for a frame (a window mapped with its client area
    // against a monitor's edge may be left unframed by the window manager); the frame's true
    // size is only known once the window manager has put it on.
    const QRect device =
        monitor->device.contains(stored)
            ? stored
            : fitOnMonitor(stored, monitor->device - kFrameAllowance * monitor->ratio);
    const QRect logical = MonitorGeometry::toLogical(device, *monitor);
    const QRect fitted(logical.topLeft(), logical.size().expandedTo(m_window->minimumSize()));
    const QWindow *native = m_window->windowHandle();
    const bool firstShowing = native && !native->isVisible();
    m_window->setGeometry(fitted);
    if (placement.showCmd == kShowMaximized)
        m_window->setWindowState(m_window->windowState() | Qt::WindowMaximized);
    else if (firstShowing)
        settleOnMonitor(m_window, fitted, kSettleChecks);
}

QSize WidgetPlacement::primaryScreenSize() const
{
    // In device pixels as the platform knows them: the toolkit's logical size is rounded, so
    // scaling it back can miss by a pixel (1024 / 1.5 reads 683, which is 1025 again).
    for (const MonitorArea &monitor : MonitorGeometry::current().monitors()) {
        if (monitor.primary)
            return monitor.device.size();
    }
    return QSize();
}

int WidgetPlacement::pixelsPerInch() const
{
    QScreen *screen = primaryScreen();
    return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInch() * ratio())) : 96;
}

bool WidgetPlacement::isVisible() const
{
    return m_window->isVisible();
}

bool WidgetPlacement::isResizable() const
{
    return m_window->minimumSize() != m_window->maximumSize();
}

bool WidgetPlacement::isMinimized() const
{
    return m_window->isMinimized();
}

QSize WidgetPlacement::frameSize() const
{
    const QRect frame = m_window->frameGeometry();
    const QRect client = m_window->geometry();
    return {client.left() - frame.left(), frame.bottom() - client.bottom()};
}

void placeOnPrimaryScreen(QWidget &window, QSize size, QSize minimum)
{
    window.resize(size);
    QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return;
    // The client area is placed, never the frame: the toolkit reports a window placed by its
    // frame at the frame's place until the window manager has framed it, so a window closed
    // before that would store its client area a title bar higher than it showed.
    const QRect available = primary->availableGeometry() - kFrameAllowance;
    QRect placed(QPoint(0, 0), size.boundedTo(available.size()).expandedTo(minimum));
    placed.moveCenter(available.center());
    placed.moveTopLeft(
        QPoint(std::max(placed.left(), available.left()), std::max(placed.top(), available.top())));
    window.setGeometry(placed);
}

} // namespace lupora
