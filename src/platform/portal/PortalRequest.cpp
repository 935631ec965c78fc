// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/portal/PortalRequest.h"

#include "platform/portal/PortalProblems.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QRandomGenerator>

#include <utility>

namespace lupora {

namespace {

const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// A token no other request of this process uses; letters, digits and underscores only, as a
// path element must be.
QString newHandleToken()
{
    // The counter rises before each use, so it alone keeps two tokens of this process apart; the
    // first begins with "lupora_1_".
    static quint32 made = 0;
    return QStringLiteral("lupora_%1_%2").arg(++made).arg(QRandomGenerator::global()->generate());
}

// Where the portal puts the request for `token`: the caller's unique name without its colon and
// with its dots made underscores.
QString requestPathFor(const QDBusConnection &bus, const QString &token)
{
    // A unique name of ":1.42" becomes "1_42", so the path ends in "request/1_42/" and the token.
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

} // namespace

PortalRequest::PortalRequest(const QDBusConnection &bus, QObject *parent)
    : QObject(parent), m_bus(bus)
{
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, &PortalRequest::giveUp);
}

// The reply to the call only names the request; the result comes later as a Response signal.
// Whichever comes first of that signal, an error and the timeout sets m_answered, which is not
// reset here, so one object serves one request.
void PortalRequest::start(const QString &interface, const QString &method,
                          const QVariantList &arguments, QVariantMap options, const QString &what,
                          int timeoutMs)
{
    m_what = what;
    // This failure is emitted before start() returns, so receivers must be connected beforehand.
    if (!m_bus.isConnected()) {
        fail(portalCallProblem(QStringLiteral("org.freedesktop.DBus.Error.NoServer"), QString(),
                               what));
        return;
    }
    const QString token = newHandleToken();
    options.insert(QStringLiteral("handle_token"), token);
    // Listening begins before the call goes out, since the portal may send Response before its
    // reply to the call has been handled; a later connection could miss it.
    listenAt(requestPathFor(m_bus, token));

    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, interface, method);
    // The options map goes last, after the method's own arguments, where the portal's methods
    // expect it.
    call.setArguments(QVariantList(arguments) << options);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *done) {
                done->deleteLater();
                const QDBusPendingReply<QDBusObjectPath> reply = *done;
                if (reply.isError()) {
                    const QDBusError error = reply.error();
                    // A call that timed out on the bus is worded like the timer's own timeout, so
                    // the user reads the same text whichever fires first.
                    fail(error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout
                             ? timeoutProblem()
                             : portalCallProblem(error.name(), error.message(), m_what));
                    return;
                }
                // Portals older than handle tokens choose the path themselves.
                if (const QString path = reply.value().path(); path != m_requestPath) {
                    // Must come before listenAt(), which overwrites the path that stopListening()
                    // needs.
                    stopListening();
                    listenAt(path);
                }
            });
    m_timeout.start(timeoutMs);
}

void PortalRequest::listenAt(const QString &requestPath)
{
    m_requestPath = requestPath;
    // The connection is made by the slot's text, so onResponse must remain a slot with just these
    // parameter types; they also have to match what the signal carries.
    m_bus.connect(Service, m_requestPath, RequestInterface, QStringLiteral("Response"), this,
                  SLOT(onResponse(uint, QVariantMap)));
}

void PortalRequest::stopListening()
{
    m_bus.disconnect(Service, m_requestPath, RequestInterface, QStringLiteral("Response"), this,
                     SLOT(onResponse(uint, QVariantMap)));
}

void PortalRequest::onResponse(uint response, const QVariantMap &results)
{
    if (std::exchange(m_answered, true))
        return;
    m_timeout.stop();
    stopListening();
    if (response == 0)
        emit succeeded(results);
    else
        emit failed(portalResponseProblem(response, m_what));
}

void PortalRequest::fail(const QString &problem)
{
    // An error after the answer, or the timeout after an error, ends here, so a receiver hears one
    // outcome.
    if (std::exchange(m_answered, true))
        return;
    m_timeout.stop();
    stopListening();
    emit failed(problem);
}

QString PortalRequest::timeoutProblem() const
{
    // Rounded up to whole seconds and at least 1: 60000 ms gives 60, 1500 ms gives 2.
    return portalTimeoutProblem(m_what, qMax(1, (m_timeout.interval() + 999) / 1000));
}

void PortalRequest::giveUp()
{
    // The portal may still show a dialog for it: close the request so that it does not linger.
    m_bus.send(QDBusMessage::createMethodCall(Service, m_requestPath, RequestInterface,
                                              QStringLiteral("Close")));
    // Comes after Close is sent, which does not wait for a reply; a Response arriving later is
    // ignored.
    fail(timeoutProblem());
}

} // namespace lupora
