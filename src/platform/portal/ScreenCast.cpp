// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/portal/ScreenCast.h"

#include "platform/portal/PipeWireStream.h"

namespace lupora {

// Runs a monitor share from the portal's session to the pictures in the frame. start() opens the
// session, onSessionStarted() opens the stream on it, and arriving frames are passed on as
// signals. Failures of the session or the stream meet in end(), which tears the share down before
// it reports.
ScreenCast::ScreenCast(const QDBusConnection &bus, StreamFrame &frame, QObject *parent,
                       int requestTimeoutMs)
    : ScreenShare(parent), m_frame(frame), m_session(bus, this, requestTimeoutMs)
{
    connect(&m_session, &ScreenCastSession::started, this, &ScreenCast::onSessionStarted);
    connect(&m_session, &ScreenCastSession::failed, this, &ScreenCast::end);
    connect(&m_session, &ScreenCastSession::closed, this,
            [this] { end(QStringLiteral("The screen share was stopped.")); });
}

ScreenCast::~ScreenCast()
{
    endShare();
}

void ScreenCast::start()
{
    endShare();
    m_session.start(m_restoreToken);
}

void ScreenCast::stop()
{
    endShare();
}

// The stream goes first because it writes into m_frame; the frame is cleared once nothing can fill
// it again. With no share open this changes nothing of note, so start() calls it every time.
void ScreenCast::endShare()
{
    m_stream.reset();
    m_session.stop();
    m_frame.clear();
    m_running = false;
}

bool ScreenCast::isRunning() const
{
    return m_running && m_frame.hasFrame();
}

bool ScreenCast::tellsDamage() const
{
    // The check comes first because m_stream is null without a running share.
    return isRunning() && m_stream->feed().toldDamage();
}

bool ScreenCast::tellsPointer() const
{
    return isRunning() && m_stream->feed().toldPointer();
}

void ScreenCast::onSessionStarted(const QDBusUnixFileDescriptor &remote,
                                  const ScreenCastStream &stream)
{
    // Announced before the stream is opened, since the old token is spent even if opening fails.
    // An empty new token counts as a change too.
    if (m_session.restoreToken() != m_restoreToken) {
        m_restoreToken = m_session.restoreToken();
        emit restoreTokenChanged(m_restoreToken);
    }
    m_frame.clear();
    m_frame.setOrigin(stream.position);
    QString problem;
    m_stream = PipeWireStream::open(remote, stream.node, m_frame, problem);
    if (!m_stream) {
        end(problem);
        return;
    }
    connect(m_stream.get(), &PipeWireStream::ended, this, [this](const QString &problem) {
        // It is still emitting: it goes from the event loop, and no longer touches the frame.
        m_stream.release()->deleteLater();
        end(problem);
    });
    connect(m_stream.get(), &PipeWireStream::frameArrived, this, [this] {
        // started() comes once per share, with the first real picture; a pointer position alone
        // does not count.
        if (!m_running && m_frame.hasFrame()) {
            m_running = true;
            emit started();
        }
        emit frameArrived();
    });
}

void ScreenCast::end(const QString &text)
{
    // Stopped before the signal, so a listener that asks isRunning() gets false and may start
    // anew.
    stop();
    emit problem(text);
}

} // namespace lupora
