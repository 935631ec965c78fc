// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QVariantMap>

namespace lupora::testing {

// The ScreenCast interface of a desktop portal, registered on `bus` under the portal's name. It
// answers through the caller's request objects as a portal does; `answerAtStart` is what the
// user did in its dialog (a failure closes the session too). Its session objects count the Close
// calls they get.
class FakeScreenCastPortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.ScreenCast")
    Q_PROPERTY(uint version MEMBER version)
    Q_PROPERTY(uint AvailableCursorModes MEMBER availableCursorModes)
    Q_PROPERTY(uint AvailableSourceTypes MEMBER availableSourceTypes)

public:
    enum class Answer { Share, Cancel, Fail, Never };

    FakeScreenCastPortal(const QDBusConnection &bus, Answer answerAtStart);

    uint version = 4;
    uint availableCursorModes = 3;
    uint availableSourceTypes = 1; // monitors only, as the wlroots portal
    // The restore token Start gives.
    QString newRestoreToken = QStringLiteral("token-2");
    // The descriptor OpenPipeWireRemote gives.
    QDBusUnixFileDescriptor remote;

    QVariantMap selectOptions; // of the last SelectSources
    QString sessionPath;
    int sessionCloses = 0;

    // The portal ends the share, as when the user stops it.
    void closeSession();

public slots:
    QDBusObjectPath CreateSession(const QVariantMap &options);
    QDBusObjectPath SelectSources(const QDBusObjectPath &session, const QVariantMap &options);
    QDBusObjectPath Start(const QDBusObjectPath &session, const QString &parentWindow,
                          const QVariantMap &options);
    QDBusUnixFileDescriptor OpenPipeWireRemote(const QDBusObjectPath &session,
                                               const QVariantMap &options);

private:
    QDBusObjectPath answer(const QVariantMap &options, uint response, const QVariantMap &results);
    QString callerPathPart() const;

    QDBusConnection m_bus;
    Answer m_answerAtStart;
};

} // namespace lupora::testing
