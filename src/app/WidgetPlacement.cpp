// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WidgetPlacement.h"

#include "settings/FitToDesktop.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformscreen.h>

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

int scaled(int logical, qreal ratio)
{
    return static_cast<int>(std::lround(logical * ratio));
}

} // namespace

qreal WidgetPlacement::ratio() const
{
    QScreen *screen = primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

WindowPlacement WidgetPlacement::placement() const
{
    const qreal r = ratio();
    const QRect normal = m_window->isMaximized() || m_window->isMinimized()
                             ? m_window->normalGeometry()
                             : m_window->geometry();
    WindowPlacement p;
    p.showCmd = m_window->isMinimized()   ? kShowMinimized
                : m_window->isMaximized() ? kShowMaximized
                                          : kShowNormal;
    const QSize frame = frameSize();
    p.maxPosition = {-frame.width(), -frame.height()};
    p.left = scaled(normal.left(), r);
    p.top = scaled(normal.top(), r);
    p.right = p.left + scaled(normal.width(), r);
    p.bottom = p.top + scaled(normal.height(), r);
    return p;
}

void WidgetPlacement::setPlacement(const WindowPlacement &placement)
{
    const qreal r = ratio();
    const QRect wanted(qRound(placement.left / r), qRound(placement.top / r),
                       qRound((placement.right - placement.left) / r),
                       qRound((placement.bottom - placement.top) / r));
    QScreen *screen = primaryScreen();
    const QRect desktop = screen ? screen->virtualGeometry() : wanted;
    const QRect fitted = fitToDesktop(wanted, desktop, m_window->minimumSize());
    const QWindow *native = m_window->windowHandle();
    if (native && !native->isVisible() && m_window->geometry() == fitted) {
        // A window moved before its first showing is placed by its frame when it maps, and an
        // unchanged geometry leaves it so: it would come back shifted by the frame. Changing
        // the geometry is what makes the toolkit place the client area instead.
        m_window->setGeometry(fitted.translated(1, 0));
    }
    m_window->setGeometry(fitted);
    if (placement.showCmd == kShowMaximized)
        m_window->setWindowState(m_window->windowState() | Qt::WindowMaximized);
}

QSize WidgetPlacement::primaryScreenSize() const
{
    // From the platform: the toolkit's logical size is rounded, so scaling it back can miss by
    // a pixel (1024 / 1.5 reads 683, which is 1025 again).
    QScreen *screen = primaryScreen();
    return screen ? screen->handle()->geometry().size() : QSize();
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

} // namespace lupora
