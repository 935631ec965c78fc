// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QVariantMap>

#include <optional>

namespace lupora {

// What the portal tells of the stream of one shared monitor.
struct ScreenCastStream
{
    quint32 node = 0;          // the PipeWire node to connect to
    QPoint position;           // of the monitor on the desktop, when the portal says
    std::optional<QSize> size; // of the monitor, when the portal says
};

// Asks the desktop portal to share a monitor or a window: the portal's own dialog lets the user
// choose it (a monitor once, when a restore token from an earlier share is accepted). The steps are
// the portal's: its properties, CreateSession, SelectSources, Start, OpenPipeWireRemote. Exactly
// one of started() and failed() follows start(); after started(), closed() tells that the portal
// ended the share. Each step is bounded in time, so nothing waits for ever.
class ScreenCastSession : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultTimeoutMs = 60000; // the user may take a while in the dialog

    // The portal's cursor modes, as bits of AvailableCursorModes.
    enum CursorMode : uint { Hidden = 1, Embedded = 2, Metadata = 4 };
    // The portal's source types, as bits of AvailableSourceTypes.
    enum SourceType : uint { MonitorSource = 1, WindowSource = 2 };

    // Metadata when offered: the pointer's position then comes with the frames. Otherwise the
    // pointer is best left out of the picture, as a reading of the screen on X11 leaves it out;
    // drawn into it only when the portal can do nothing else.
    static CursorMode chooseCursorMode(uint available);
    // Whether the portal whose ScreenCast properties are `properties` lets the user choose a
    // window; a portal too old to list its source types shares monitors only.
    static bool offersWindows(const QVariantMap &properties);

    // Shares a source of type `source`. A monitor share is kept by the portal for later starts
    // (the restore token); a window is chosen afresh each time.
    ScreenCastSession(const QDBusConnection &bus, QObject *parent, int timeoutMs = DefaultTimeoutMs,
                      SourceType source = MonitorSource);
    ~ScreenCastSession() override;

    // Starts sharing; `restoreToken` (may be empty) lets the portal skip its dialog.
    void start(const QString &restoreToken);
    // Ends the share, if one was made; no signal follows.
    void stop();

    // What was agreed: valid after started().
    CursorMode cursorMode() const { return m_cursorMode; }
    // The token that lets the next start skip the dialog: empty when the portal gave none.
    QString restoreToken() const { return m_restoreToken; }

signals:
    // `remote` is the PipeWire connection the portal opened for this share.
    void started(const QDBusUnixFileDescriptor &remote, const lupora::ScreenCastStream &stream);
    void failed(const QString &problem);
    void closed();

private slots:
    void onSessionClosed(const QDBusMessage &signal);

private:
    void readProperties(const QVariantMap &properties);
    void createSession();
    void selectSources(const QVariantMap &results);
    void startSession();
    void openRemote(const QVariantMap &results);
    void fail(const QString &problem);
    class PortalRequest *newRequest();

    QDBusConnection m_bus;
    int m_timeoutMs;
    SourceType m_source;
    QString m_sessionPath;
    QString m_restoreToken;
    uint m_version = 0;
    uint m_availableCursorModes = 0;
    CursorMode m_cursorMode = Hidden;
    std::optional<ScreenCastStream> m_stream;
    bool m_running = false;
};

// The streams of Start's results (the "streams" entry, a(ua{sv})); the first one, or
// nothing when there is none.
std::optional<ScreenCastStream> firstScreenCastStream(const QVariantMap &startResults);

} // namespace lupora

Q_DECLARE_METATYPE(lupora::ScreenCastStream)
