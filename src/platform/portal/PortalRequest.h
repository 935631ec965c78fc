// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>

namespace lupora {

// One call of a desktop portal method that answers later through a Request object: the method
// returns the request's path at once, and the request's Response signal brings the result. The
// path is known beforehand from a handle token of our own, so the answer is listened for before
// the call is made and cannot slip past. Exactly one of succeeded() and failed() is emitted, with
// the problem in words for the user: a cancellation, a failure, a portal that is missing or does
// not know the call, or no answer in time.
class PortalRequest : public QObject
{
    Q_OBJECT

public:
    static inline const QString Service = QStringLiteral("org.freedesktop.portal.Desktop");
    static inline const QString Path = QStringLiteral("/org/freedesktop/portal/desktop");

    PortalRequest(const QDBusConnection &bus, QObject *parent);

    // Calls `method` of `interface` on the portal with `arguments` followed by `options` (a
    // handle token added); `what` names the request for the problem texts, `timeoutMs` bounds the
    // wait for the answer.
    void start(const QString &interface, const QString &method, const QVariantList &arguments,
               QVariantMap options, const QString &what, int timeoutMs);

signals:
    void succeeded(const QVariantMap &results);
    void failed(const QString &problem);

private slots:
    void onResponse(uint response, const QVariantMap &results);

private:
    void listenAt(const QString &requestPath);
    void stopListening();
    void fail(const QString &problem);
    void giveUp();
    QString timeoutProblem() const;

    QDBusConnection m_bus;
    QString m_what;
    QString m_requestPath;
    QTimer m_timeout;
    bool m_answered = false;
};

} // namespace lupora
