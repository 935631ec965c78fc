// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeScreenshotPortal.h"

#include "PrivateBus.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QUrl>

namespace lupora::testing {

// Plays the Screenshot side of a desktop portal on a D-Bus connection. Both calls prepare the
// result of a success and pass it to `answer`, which records the call, works out the request path
// and, depending on the Answer given at construction, hands over that result, an empty refusal or
// nothing. The caller gets the path in each case and learns the outcome only through the request.
// The object is exported before the name is taken, so a client that sees the name finds it ready.
FakeScreenshotPortal::FakeScreenshotPortal(const QDBusConnection &bus, Answer answer,
                                           const QString &file)
    : m_bus(bus), m_answer(answer), m_file(file)
{
    m_bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                         QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties);
    m_bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
}

QDBusObjectPath FakeScreenshotPortal::Screenshot(const QString &, const QVariantMap &options)
{
    return answer(options, {{QStringLiteral("uri"), QUrl::fromLocalFile(m_file).toString()}});
}

QDBusObjectPath FakeScreenshotPortal::PickColor(const QString &, const QVariantMap &options)
{
    // Written by hand as one structure of three doubles, so no type has to be registered for it.
    QDBusArgument colour;
    colour.beginStructure();
    colour << pickedColor[0] << pickedColor[1] << pickedColor[2];
    colour.endStructure();
    return answer(options, {{QStringLiteral("color"), QVariant::fromValue(colour)}});
}

QDBusObjectPath FakeScreenshotPortal::answer(const QVariantMap &options, const QVariantMap &results)
{
    // Counted and recorded before the outcome is chosen, so calls that get no answer show up too.
    ++calls;
    lastOptions = options;
    // A unique bus name such as :1.7 becomes 1_7 in the request path. It is known only while the
    // D-Bus call is being handled.
    QString sender = message().service().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                             .arg(sender, options.value(QStringLiteral("handle_token")).toString());
    if (m_answer != Answer::Never) {
        // 0 is success, 1 a cancellation and 2 another failure. Results go along with 0 only, so a
        // refused call carries neither file nor colour.
        const uint response = m_answer == Answer::File ? 0 : m_answer == Answer::Cancel ? 1 : 2;
        answerRequestLater(this, m_bus, path, response,
                           m_answer == Answer::File ? results : QVariantMap());
    }
    return QDBusObjectPath(path);
}

} // namespace lupora::testing
