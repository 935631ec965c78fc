// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

class QObject;

namespace lupora::testing {

// A D-Bus session bus of the test's own, on which nothing can be started: a name nobody owns
// stays unknown, as on a desktop without the portal.
class PrivateBus
{
public:
    PrivateBus();
    ~PrivateBus();
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    // A new connection to the bus under `name` (each one has a unique name of its own); not
    // connected when the bus did not start.
    QDBusConnection connect(const QString &name);

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};

// Sends the Response of the portal request at `path` on `bus` shortly after the call returns,
// as a portal answers once the user or the compositor is done; dropped when `context` goes.
void answerRequestLater(QObject *context, const QDBusConnection &bus, const QString &path,
                        uint response, const QVariantMap &results);

} // namespace lupora::testing
