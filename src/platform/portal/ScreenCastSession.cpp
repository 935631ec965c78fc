// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/portal/ScreenCastSession.h"

#include "platform/portal/PortalProblems.h"
#include "platform/portal/PortalRequest.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QRandomGenerator>

namespace lupora {

namespace {

// Leads a screen-cast share through the portal's steps, one asynchronous call at a time. start()
// reads the interface's properties, then createSession(), selectSources(), startSession() and
// openRemote() each run on the success of the step before, until started() hands out the PipeWire
// descriptor and the stream. A failing step goes to fail(), which ends the session and then
// reports. Pending requests and watchers are children of the session object, which is how stop()
// finds and silences them. m_sessionPath is set only while a portal session is open and decides
// whether there is one to close.
const QString Interface = QStringLiteral("org.freedesktop.portal.ScreenCast");
const QString SessionInterface = QStringLiteral("org.freedesktop.portal.Session");
const QString What = QStringLiteral("screen share");

// Kept until the user revokes it, so that later starts need no dialog.
constexpr uint PersistUntilRevoked = 2;
// The first version of the interface that knows persist_mode and restore tokens.
constexpr uint FirstVersionWithRestoreTokens = 4;

// A (ii) pair of a stream's properties.
std::optional<QPoint> pairOf(const QVariant &value)
{
    // Qt leaves a nested D-Bus structure packed in a QDBusArgument; a missing property is an
    // invalid variant and ends here.
    if (!value.canConvert<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument argument = value.value<QDBusArgument>();
    // The signature is checked before reading, because the extraction below relies on the types
    // being the ones it asks for.
    if (argument.currentSignature() != QLatin1String("(ii)"))
        return std::nullopt;
    int first = 0;
    int second = 0;
    argument.beginStructure();
    argument >> first >> second;
    argument.endStructure();
    return QPoint(first, second);
}

} // namespace

// Gives the first entry of the portal's stream list, or nothing when the list is missing, empty or
// of another type.
std::optional<ScreenCastStream> firstScreenCastStream(const QVariantMap &startResults)
{
    const QVariant streams = startResults.value(QStringLiteral("streams"));
    if (!streams.canConvert<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument argument = streams.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("a(ua{sv})"))
        return std::nullopt;
    std::optional<ScreenCastStream> first;
    argument.beginArray();
    while (!argument.atEnd()) {
        ScreenCastStream stream;
        QVariantMap properties;
        argument.beginStructure();
        argument >> stream.node >> properties;
        argument.endStructure();
        // Later entries are still read, since reading is what moves the argument forward to its
        // end.
        if (first)
            continue;
        // A stream without a position is placed at 0, 0.
        stream.position = pairOf(properties.value(QStringLiteral("position"))).value_or(QPoint());
        if (const auto size = pairOf(properties.value(QStringLiteral("size"))))
            stream.size = QSize(size->x(), size->y());
        first = stream;
    }
    argument.endArray();
    return first;
}

// Picks one mode from the portal's bit set, preferring the pointer told apart from the picture.
// Hidden and Embedded together give Hidden, Embedded alone gives Embedded, and an empty set falls
// back to Hidden.
ScreenCastSession::CursorMode ScreenCastSession::chooseCursorMode(uint available)
{
    if (available & Metadata)
        return Metadata;
    if ((available & Hidden) || !(available & Embedded))
        return Hidden;
    return Embedded;
}

bool ScreenCastSession::offersWindows(const QVariantMap &properties)
{
    // A missing property reads as 0, so a portal that tells nothing offers no windows.
    return properties.value(QStringLiteral("AvailableSourceTypes")).toUInt() & WindowSource;
}

ScreenCastSession::ScreenCastSession(const QDBusConnection &bus, QObject *parent, int timeoutMs,
                                     SourceType source)
    : QObject(parent), m_bus(bus), m_timeoutMs(timeoutMs), m_source(source)
{
}

ScreenCastSession::~ScreenCastSession()
{
    stop();
}

// Each step takes a fresh request from here and adds its own handler for success. The request must
// stay a child of this object, or stop() would miss it and its answer could carry on an ended
// share.
PortalRequest *ScreenCastSession::newRequest()
{
    auto *request = new PortalRequest(m_bus, this);
    connect(request, &PortalRequest::failed, this, &ScreenCastSession::fail);
    // A request answers once; it goes with the next turn of the event loop.
    connect(request, &PortalRequest::succeeded, request, &QObject::deleteLater);
    connect(request, &PortalRequest::failed, request, &QObject::deleteLater);
    return request;
}

void ScreenCastSession::start(const QString &restoreToken)
{
    // One object holds one share at a time, so a second start() gives up the first, even halfway
    // through its steps.
    stop();
    m_restoreToken = restoreToken;
    if (!m_bus.isConnected()) {
        // This failure is emitted from inside start(), so listeners must be connected before the
        // call.
        fail(portalCallProblem(QStringLiteral("org.freedesktop.DBus.Error.NoServer"), QString(),
                               What));
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        PortalRequest::Service, PortalRequest::Path,
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
    call << Interface;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, m_timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *done) {
                done->deleteLater();
                const QDBusPendingReply<QVariantMap> reply = *done;
                if (reply.isError()) {
                    const QDBusError error = reply.error();
                    // Silence gets the timeout text, any other error is worded by its name. The
                    // seconds are rounded down but kept at 1 or more: 30000 ms gives 30, 500 ms
                    // gives 1.
                    fail(error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout
                             ? portalTimeoutProblem(What, qMax(1, m_timeoutMs / 1000))
                             : portalCallProblem(error.name(), error.message(), What));
                    return;
                }
                readProperties(reply.value());
            });
}

void ScreenCastSession::readProperties(const QVariantMap &properties)
{
    // A portal without the interface answers with no properties rather than an error.
    if (!properties.contains(QStringLiteral("version"))) {
        fail(portalCallProblem(QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface"),
                               QString(), What));
        return;
    }
    m_version = properties.value(QStringLiteral("version")).toUInt();
    m_availableCursorModes = properties.value(QStringLiteral("AvailableCursorModes")).toUInt();
    m_cursorMode = chooseCursorMode(m_availableCursorModes);
    createSession();
}

void ScreenCastSession::createSession()
{
    auto *request = newRequest();
    connect(request, &PortalRequest::succeeded, this, &ScreenCastSession::selectSources);
    // The random number keeps apart the sessions that one bus connection may have open together,
    // such as the live view and a window grab.
    const QString token =
        QStringLiteral("lupora_session_%1").arg(QRandomGenerator::global()->generate());
    request->start(Interface, QStringLiteral("CreateSession"), {},
                   {{QStringLiteral("session_handle_token"), token}}, What, m_timeoutMs);
}

void ScreenCastSession::selectSources(const QVariantMap &results)
{
    m_sessionPath = results.value(QStringLiteral("session_handle")).toString();
    // The handle is accepted as a plain string or as a D-Bus object path; the second form is tried
    // when the first yields nothing.
    if (m_sessionPath.isEmpty())
        m_sessionPath =
            results.value(QStringLiteral("session_handle")).value<QDBusObjectPath>().path();
    if (m_sessionPath.isEmpty()) {
        // Without a handle no later step can name the session, so this counts as a failed
        // response: 2 is neither success nor cancellation.
        fail(portalResponseProblem(2, What));
        return;
    }
    // Listened for from here on, so that a session closed while the dialog is still open is
    // noticed too.
    m_bus.connect(PortalRequest::Service, m_sessionPath, SessionInterface, QStringLiteral("Closed"),
                  this, SLOT(onSessionClosed(QDBusMessage)));

    QVariantMap options{{QStringLiteral("types"), uint(m_source)},
                        {QStringLiteral("multiple"), false},
                        {QStringLiteral("cursor_mode"), uint(m_cursorMode)}};
    // Only monitor shares are remembered. Version 3 gets neither option, version 4 gets
    // persist_mode, and the token is added only if there is one.
    if (m_source == MonitorSource && m_version >= FirstVersionWithRestoreTokens) {
        options.insert(QStringLiteral("persist_mode"), PersistUntilRevoked);
        if (!m_restoreToken.isEmpty())
            options.insert(QStringLiteral("restore_token"), m_restoreToken);
    }
    auto *request = newRequest();
    connect(request, &PortalRequest::succeeded, this, &ScreenCastSession::startSession);
    request->start(Interface, QStringLiteral("SelectSources"),
                   {QVariant::fromValue(QDBusObjectPath(m_sessionPath))}, options, What,
                   m_timeoutMs);
}

// The answer comes after the user has chosen, so the time spent in the dialog counts against the
// timeout.
void ScreenCastSession::startSession()
{
    auto *request = newRequest();
    connect(request, &PortalRequest::succeeded, this, &ScreenCastSession::openRemote);
    request->start(Interface, QStringLiteral("Start"),
                   {QVariant::fromValue(QDBusObjectPath(m_sessionPath)), QString()}, {}, What,
                   m_timeoutMs);
}

void ScreenCastSession::openRemote(const QVariantMap &results)
{
    // Kept in a member because the descriptor arrives in a later reply and both are handed out
    // together.
    m_stream = firstScreenCastStream(results);
    if (!m_stream) {
        fail(m_source == WindowSource ? QStringLiteral("The desktop portal shared no window.")
                                      : QStringLiteral("The desktop portal shared no monitor."));
        return;
    }
    // A token is used once: the portal gives a new one with each start, or none at all.
    m_restoreToken = results.value(QStringLiteral("restore_token")).toString();

    QDBusMessage call =
        QDBusMessage::createMethodCall(PortalRequest::Service, PortalRequest::Path, Interface,
                                       QStringLiteral("OpenPipeWireRemote"));
    call << QVariant::fromValue(QDBusObjectPath(m_sessionPath)) << QVariantMap();
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, m_timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *done) {
                done->deleteLater();
                const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *done;
                // A reply without error may still carry no usable descriptor, so both are checked.
                if (reply.isError() || !reply.value().isValid()) {
                    fail(QStringLiteral("The desktop portal opened no connection to the screen "
                                        "share: %1")
                             .arg(reply.error().message()));
                    return;
                }
                // Set before the signal: a listener may call stop() from inside it, and the flag
                // must then stay false. It also tells onSessionClosed() that setup is over.
                m_running = true;
                emit started(reply.value(), *m_stream);
            });
}

void ScreenCastSession::fail(const QString &problem)
{
    // The session is ended first, so a listener may call start() again from inside the signal
    // without having its new share torn down.
    stop();
    emit failed(problem);
}

// Ends the share at whatever step it has reached, without emitting anything. Children are deleted
// later rather than at once, because this often runs inside a signal of one of them.
void ScreenCastSession::stop()
{
    // Answers still on their way belong to the share being ended.
    for (QObject *child : children())
        child->deleteLater();
    // Deletion waits for the event loop, so the links to this object are cut now; an answer that
    // arrives before then is not heard.
    for (QObject *child : children())
        child->disconnect(this);
    if (m_sessionPath.isEmpty())
        return;
    // The order matters: the Closed signal is let go before Close is sent, so our own ending does
    // not come back as a closed share, and the path is cleared last because both calls need it.
    m_bus.disconnect(PortalRequest::Service, m_sessionPath, SessionInterface,
                     QStringLiteral("Closed"), this, SLOT(onSessionClosed(QDBusMessage)));
    m_bus.send(QDBusMessage::createMethodCall(PortalRequest::Service, m_sessionPath,
                                              SessionInterface, QStringLiteral("Close")));
    m_sessionPath.clear();
    m_running = false;
    m_stream.reset();
}

// Handles an ending that came from the portal's side. A share already handed out reports closed();
// one still being set up reports a failure, as its steps can no longer succeed.
void ScreenCastSession::onSessionClosed(const QDBusMessage &signal)
{
    // The signal may have been on its way when this session was ended or replaced.
    if (m_sessionPath.isEmpty() || signal.path() != m_sessionPath)
        return;
    const bool wasRunning = m_running;
    m_bus.disconnect(PortalRequest::Service, m_sessionPath, SessionInterface,
                     QStringLiteral("Closed"), this, SLOT(onSessionClosed(QDBusMessage)));
    // Cleared before fail() runs, so that its stop() sends no Close to a session that is already
    // gone.
    m_sessionPath.clear();
    m_running = false;
    if (wasRunning)
        emit closed();
    else
        fail(portalResponseProblem(2, What));
}

} // namespace lupora
