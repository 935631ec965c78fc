// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ScreenShare.h"
#include "platform/portal/ScreenCastSession.h"
#include "platform/portal/StreamFrame.h"

#include <QDBusConnection>

#include <memory>

namespace lupora {

class PipeWireStream;

// The live view's source on a Wayland session: a monitor shared through the portal, its stream
// read into `frame`. Every way it can go wrong (the dialog cancelled, the portal missing or
// failing, the stream failing or ending) gives one problem() and leaves the frame showing
// nothing, so that no picture of an ended share passes for the screen.
class ScreenCast : public ScreenShare
{
    Q_OBJECT

public:
    ScreenCast(const QDBusConnection &bus, StreamFrame &frame, QObject *parent = nullptr,
               int requestTimeoutMs = ScreenCastSession::DefaultTimeoutMs);
    ~ScreenCast() override;

    // Asks the portal for a monitor (its dialog shows unless the restore token is accepted).
    void start() override;
    void stop() override;
    bool isRunning() const override;
    // What the running stream tells besides its pictures.
    bool tellsDamage() const;
    bool tellsPointer() const;

    QString restoreToken() const override { return m_restoreToken; }
    void setRestoreToken(const QString &token) override { m_restoreToken = token; }

signals:
    // A picture or a pointer position came.
    void frameArrived();

private:
    // What stop() does; the destructor calls it too, where no override may run.
    void endShare();
    void onSessionStarted(const QDBusUnixFileDescriptor &remote, const ScreenCastStream &stream);
    void end(const QString &text);

    StreamFrame &m_frame;
    ScreenCastSession m_session;
    std::unique_ptr<PipeWireStream> m_stream;
    QString m_restoreToken;
    bool m_running = false;
};

} // namespace lupora
