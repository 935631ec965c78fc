// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/portal/PortalDesktop.h"

#include "platform/portal/PortalColorPick.h"
#include "platform/portal/PortalRequest.h"
#include "platform/portal/PortalWindowGrab.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <utility>

namespace lupora {

// Answers the program's questions about a Wayland desktop by handing each to a portal helper. The
// constructor sends two property queries that return through the event loop, so capabilities() can
// change after construction. Live reading goes through m_cast, which writes into m_frame; m_frame
// is declared first because m_cast keeps a reference to it and still clears it while being
// destroyed. Both signals of m_cast lead to wakeUp(), which fires the callback left by
// wakeOnActivity(). The one-shot grabs share nothing with the live view but the bus.
PortalDesktop::PortalDesktop(const QDBusConnection &bus, int requestTimeoutMs)
    : m_bus(bus), m_requestTimeoutMs(requestTimeoutMs), m_cast(bus, m_frame)
{
    QObject::connect(&m_cast, &ScreenCast::frameArrived, &m_cast, [this] { wakeUp(); });
    QObject::connect(&m_cast, &ScreenCast::problem, &m_cast, [this] { wakeUp(); });
    askWhatThePortalOffers();
}

void PortalDesktop::askWhatThePortalOffers()
{
    // Until the portal answers, and when it cannot, neither is offered.
    askProperties(QStringLiteral("org.freedesktop.portal.ScreenCast"),
                  [this](const QVariantMap &properties) {
                      m_offersWindows = ScreenCastSession::offersWindows(properties);
                  });
    askProperties(
        QStringLiteral("org.freedesktop.portal.Screenshot"), [this](const QVariantMap &properties) {
            // PickColor came with the interface's second version.
            m_offersColorPicker = properties.value(QStringLiteral("version")).toUInt() >= 2;
        });
}

// Sends the query without blocking. This class is no QObject, so m_cast is the parent and the
// context: when it is destroyed with the desktop, a late reply can no longer reach a callback that
// holds `this`.
void PortalDesktop::askProperties(const QString &interface,
                                  const std::function<void(const QVariantMap &)> &answered)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        PortalRequest::Service, PortalRequest::Path,
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
    call << interface;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, m_requestTimeoutMs), &m_cast);
    // The callback is captured by value because the caller's function object is gone by the time
    // the reply comes. An error reply is dropped, which leaves the flag at false.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &m_cast,
                     [answered](QDBusPendingCallWatcher *done) {
                         done->deleteLater();
                         const QDBusPendingReply<QVariantMap> reply = *done;
                         if (!reply.isError())
                             answered(reply.value());
                     });
}

DesktopCapabilities PortalDesktop::capabilities() const
{
    DesktopCapabilities can;
    can.liveFrames = m_cast.isRunning();
    can.pointerPosition = m_cast.tellsPointer();
    can.damage = m_cast.tellsDamage();
    can.chosenWindow = m_offersWindows;
    can.colorPicker = m_offersColorPicker;
    return can;
}

// Takes the callback only while pictures are coming; false tells the caller that nothing will wake
// it, and a callback left from before is dropped. The interval goes unused.
bool PortalDesktop::wakeOnActivity(std::function<void()> wake, int)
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

OneShotGrab *PortalDesktop::grabChosenWindow(QObject *parent)
{
    return new PortalWindowGrab(m_bus, parent, m_requestTimeoutMs);
}

OneShotGrab *PortalDesktop::pickColorOnce(const QRect &area, QObject *parent)
{
    return new PortalColorPick(m_bus, area, parent);
}

} // namespace lupora
