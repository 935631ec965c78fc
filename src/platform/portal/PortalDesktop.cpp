// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/portal/PortalDesktop.h"

#include <utility>

namespace lupora {

PortalDesktop::PortalDesktop(const QDBusConnection &bus, int requestTimeoutMs)
    : m_bus(bus), m_requestTimeoutMs(requestTimeoutMs), m_cast(bus, m_frame)
{
    QObject::connect(&m_cast, &ScreenCast::frameArrived, &m_cast, [this] { wakeUp(); });
    QObject::connect(&m_cast, &ScreenCast::problem, &m_cast, [this] { wakeUp(); });
}

DesktopCapabilities PortalDesktop::capabilities() const
{
    DesktopCapabilities can;
    can.liveFrames = m_cast.isRunning();
    can.pointerPosition = m_cast.tellsPointer();
    can.damage = m_cast.tellsDamage();
    return can;
}

bool PortalDesktop::wakeOnActivity(std::function<void()> wake)
{
    if (!m_cast.isRunning()) {
        m_wake = nullptr;
        return false;
    }
    m_wake = std::move(wake);
    return true;
}

void PortalDesktop::wakeUp()
{
    // Called once: the caller asks again when it rests again.
    if (const std::function<void()> wake = std::exchange(m_wake, nullptr))
        wake();
}

OneShotGrab *PortalDesktop::grabOnce(const QRect &area, QObject *parent)
{
    return new PortalScreenshot(m_bus, area, parent, m_requestTimeoutMs);
}

} // namespace lupora
