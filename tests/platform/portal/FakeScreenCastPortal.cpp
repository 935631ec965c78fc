// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeScreenCastPortal.h"

#include "PrivateBus.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QPoint>
#include <QSize>
#include <QTimer>

namespace lupora::testing {

namespace {

// Plays the ScreenCast side of a desktop portal on a D-Bus connection, so that a client can be
// tested without a real one. Most calls work in two steps: they return the path of a request
// object, built from the caller's bus name and its token, and hand the result over to be sent on
// that path. CreateSession also exports a session object and remembers its path, which
// `closeSession` needs, so a session has to be created first. How Start ends is settled at
// construction, while the session and source calls succeed.
const QString Desktop = QStringLiteral("/org/freedesktop/portal/desktop");

// A session object: Close is all a client calls on it.
class FakeSession : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Session")

public:
    // Counts into the portal's own field through a reference, so it must not outlive the portal,
    // which is also its QObject parent.
    explicit FakeSession(int &closes, QObject *parent) : QObject(parent), m_closes(closes) {}

public slots:
    // Exported under its slot name, so the capital letter is part of the D-Bus method name. It
    // only counts; the object stays on the bus.
    void Close() { ++m_closes; }

private:
    int &m_closes;
};

// One monitor's stream as Start describes it: node 42 at 1920, 0, of 1280 x 1024.
struct FakeStream
{
    uint node = 42;
    // QtDBus writes QPoint and QSize as structures of two integers, the form in which a portal
    // gives position and size.
    QVariantMap properties{{QStringLiteral("position"), QPoint(1920, 0)},
                           {QStringLiteral("size"), QSize(1280, 1024)},
                           {QStringLiteral("source_type"), 1u}};
};

// The order and types of the fields make the wire signature (ua{sv}), one structure per stream, so
// the reading operator must take them in the same order.
QDBusArgument &operator<<(QDBusArgument &argument, const FakeStream &stream)
{
    argument.beginStructure();
    argument << stream.node << stream.properties;
    argument.endStructure();
    return argument;
}

// This fake only sends streams, but qDBusRegisterMetaType needs both directions to compile.
const QDBusArgument &operator>>(const QDBusArgument &argument, FakeStream &stream)
{
    argument.beginStructure();
    argument >> stream.node >> stream.properties;
    argument.endStructure();
    return argument;
}

} // namespace

} // namespace lupora::testing

// The macro specialises a Qt template and has to stand at global scope, which is why the namespace
// is closed and opened again. It must also come before the first QVariant::fromValue with this
// type.
Q_DECLARE_METATYPE(lupora::testing::FakeStream)

namespace lupora::testing {

FakeScreenCastPortal::FakeScreenCastPortal(const QDBusConnection &bus, Answer answerAtStart)
    : m_bus(bus), m_answerAtStart(answerAtStart)
{
    // Without both registrations QtDBus could not write the stream list that Start puts into its
    // answer.
    qDBusRegisterMetaType<FakeStream>();
    qDBusRegisterMetaType<QList<FakeStream>>();
    // The object is exported before the name is taken, so a client that sees the name appear finds
    // the object already there.
    m_bus.registerObject(Desktop, this,
                         QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties);
    m_bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
}

QString FakeScreenCastPortal::callerPathPart() const
{
    // A unique bus name such as :1.42 becomes 1_42, the form portals use in object paths.
    // `message()` is valid only while a D-Bus call is being handled, so this cannot be used from a
    // timer.
    QString sender = message().service().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return sender;
}

QDBusObjectPath FakeScreenCastPortal::answer(const QVariantMap &options, uint response,
                                             const QVariantMap &results)
{
    // The client can work out the same path from its own name and token, and so can listen on it
    // before it calls. For :1.42 and token abc it ends in request/1_42/abc.
    const QString path = QStringLiteral("%1/request/%2/%3")
                             .arg(Desktop, callerPathPart(),
                                  options.value(QStringLiteral("handle_token")).toString());
    answerRequestLater(this, m_bus, path, response, results);
    return QDBusObjectPath(path);
}

QDBusObjectPath FakeScreenCastPortal::CreateSession(const QVariantMap &options)
{
    // The session has a token of its own, separate from the `handle_token` that names the request.
    // A second call overwrites the path, so `closeSession` reaches only the latest session.
    sessionPath = QStringLiteral("%1/session/%2/%3")
                      .arg(Desktop, callerPathPart(),
                           options.value(QStringLiteral("session_handle_token")).toString());
    m_bus.registerObject(sessionPath, new FakeSession(sessionCloses, this),
                         QDBusConnection::ExportAllSlots);
    // The session handle goes out as a string, not as an object path.
    return answer(options, 0, {{QStringLiteral("session_handle"), sessionPath}});
}

QDBusObjectPath FakeScreenCastPortal::SelectSources(const QDBusObjectPath &,
                                                    const QVariantMap &options)
{
    selectOptions = options;
    return answer(options, 0, {});
}

QDBusObjectPath FakeScreenCastPortal::Start(const QDBusObjectPath &, const QString &,
                                            const QVariantMap &options)
{
    // The response codes are those of the portal interface: 0 for success, 1 for a cancellation by
    // the user, 2 for any other end.
    switch (m_answerAtStart) {
    case Answer::Share:
        // The inner braces are one default FakeStream, so the list holds one monitor and is not
        // empty.
        return answer(options, 0,
                      {{QStringLiteral("streams"), QVariant::fromValue(QList<FakeStream>{{}})},
                       {QStringLiteral("restore_token"), newRestoreToken}});
    case Answer::Cancel:
        return answer(options, 1, {});
    case Answer::Fail:
        // As a portal whose compositor cannot stream does: the session goes first, in the same
        // breath as the answer.
        QTimer::singleShot(10, this, [this] { closeSession(); });
        // The timer can fire only once control is back in the event loop, so the session closes
        // after this call has returned.
        return answer(options, 2, {});
    case Answer::Never:
        break;
    }
    // The call itself still succeeds with a proper request path, but nothing is ever sent on it,
    // so only the client's own time limit can end the wait.
    return QDBusObjectPath(QStringLiteral("%1/request/%2/%3")
                               .arg(Desktop, callerPathPart(),
                                    options.value(QStringLiteral("handle_token")).toString()));
}

// Replies directly with the descriptor and no request object, unlike the other calls.
QDBusUnixFileDescriptor FakeScreenCastPortal::OpenPipeWireRemote(const QDBusObjectPath &,
                                                                 const QVariantMap &)
{
    return remote;
}

void FakeScreenCastPortal::closeSession()
{
    // Sent from the session's path and the Session interface, as clients listen there and not on
    // the portal object.
    QDBusMessage signal = QDBusMessage::createSignal(
        sessionPath, QStringLiteral("org.freedesktop.portal.Session"), QStringLiteral("Closed"));
    signal << QVariantMap();
    m_bus.send(signal);
}

} // namespace lupora::testing

#include "FakeScreenCastPortal.moc"
