// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivateBus.h"

#include <QDBusMessage>
#include <QFile>
#include <QTimer>

namespace lupora::testing {

// Starts a dbus-daemon with a configuration written into a temporary directory, reads the address
// it prints, and hands out connections to it. If the file cannot be opened or no address arrives,
// the address stays empty and connections made later are not connected. The destructor closes the
// connections before it stops the daemon.
PrivateBus::PrivateBus()
{
    const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QStringLiteral("<busconfig><type>session</type>"
                              "<listen>unix:dir=%1</listen><auth>EXTERNAL</auth>"
                              "<policy context=\"default\"><allow send_destination=\"*\"/>"
                              "<allow receive_sender=\"*\"/><allow own=\"*\"/></policy>"
                              "</busconfig>")
                   .arg(m_dir.path())
                   .toUtf8());
    file.close();
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                    QStringLiteral("--print-address")});
    // The address may arrive in pieces, so this waits for a whole line and gives up after five
    // seconds of silence.
    while (m_daemon.waitForReadyRead(5000) && !m_daemon.canReadLine()) {
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

PrivateBus::~PrivateBus()
{
    for (const QString &name : std::as_const(m_connections))
        QDBusConnection::disconnectFromBus(name);
    m_daemon.terminate();
    m_daemon.waitForFinished(5000);
}

QDBusConnection PrivateBus::connect(const QString &name)
{
    // Connection names are global to the process: a later bus must not get an earlier one's.
    static int made = 0;
    // The count runs on across buses: "portal" may become portal-1 and the next "lupora" lupora-2.
    const QString unique = QStringLiteral("%1-%2").arg(name).arg(++made);
    m_connections << unique;
    return QDBusConnection::connectToBus(m_address, unique);
}

void answerRequestLater(QObject *context, const QDBusConnection &bus, const QString &path,
                        uint response, const QVariantMap &results)
{
    // The delay lets the method's reply, which carries the request's path, go out ahead of the
    // signal. The lambda holds copies, since the caller's arguments may be gone by then.
    QTimer::singleShot(10, context, [bus, path, response, results] {
        QDBusMessage signal = QDBusMessage::createSignal(
            path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        signal << response << results;
        QDBusConnection(bus).send(signal);
    });
}

} // namespace lupora::testing
