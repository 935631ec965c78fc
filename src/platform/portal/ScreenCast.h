// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/portal/ScreenCastSession.h"
#include "platform/portal/StreamFrame.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <memory>

namespace lupora {

class PipeWireStream;

// The live view's source on a Wayland session: a monitor shared through the portal, its stream
// read into `frame`. Every way it can go wrong (the dialog cancelled, the portal missing or
// failing, the stream failing or ending) gives one problem() and leaves the frame showing
// nothing, so that no picture of an ended share passes for the screen.
class ScreenCast : public QObject
{
    Q_OBJECT

public:
    ScreenCast(const QDBusConnection &bus, StreamFrame &frame, QObject *parent = nullptr,
               int requestTimeoutMs = ScreenCastSession::DefaultTimeoutMs);
    ~ScreenCast() override;

    // Asks the portal for a monitor (its dialog shows unless the restore token is accepted).
    void start();
    // Ends the share; no problem() follows.
    void stop();

    // Whether a stream gives pictures now.
    bool isRunning() const;
    // What the running stream tells besides its pictures.
    bool tellsDamage() const;
    bool tellsPointer() const;

    // The token that lets the next start skip the portal's dialog; empty when there is none.
    QString restoreToken() const { return m_restoreToken; }
    void setRestoreToken(const QString &token) { m_restoreToken = token; }

signals:
    // The first picture of a share came; from now on the frame shows the monitor.
    void started();
    // A picture or a pointer position came.
    void frameArrived();
    // The share could not start, or it ended; the words are for the person at the screen.
    void problem(const QString &text);
    // The portal gave a new token (empty: it gave none, and the old one is spent).
    void restoreTokenChanged(const QString &token);

private:
    void onSessionStarted(const QDBusUnixFileDescriptor &remote, const ScreenCastStream &stream);
    void end(const QString &text);

    StreamFrame &m_frame;
    ScreenCastSession m_session;
    std::unique_ptr<PipeWireStream> m_stream;
    QString m_restoreToken;
    bool m_running = false;
};

} // namespace lupora
