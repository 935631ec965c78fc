// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/portal/PortalDesktop.h"

namespace lupora {

PortalDesktop::PortalDesktop(const QDBusConnection &bus, int requestTimeoutMs)
    : m_bus(bus), m_requestTimeoutMs(requestTimeoutMs)
{
}

DesktopCapabilities PortalDesktop::capabilities() const
{
    DesktopCapabilities can;
    can.liveFrames = m_frame.hasFrame();
    can.pointerPosition = m_frame.pointer().has_value();
    can.damage = m_frame.hasFrame();
    return can;
}

OneShotGrab *PortalDesktop::grabOnce(const QRect &area, QObject *parent)
{
    return new PortalScreenshot(m_bus, area, parent, m_requestTimeoutMs);
}

} // namespace lupora
