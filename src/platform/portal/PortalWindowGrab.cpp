// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/portal/PortalWindowGrab.h"

#include "platform/portal/PipeWireStream.h"

#include <QTimer>

namespace lupora {

PortalWindowGrab::PortalWindowGrab(const QDBusConnection &bus, QObject *parent,
                                   int requestTimeoutMs)
    : OneShotGrab(parent), m_session(bus, this, requestTimeoutMs, ScreenCastSession::WindowSource)
{
    connect(&m_session, &ScreenCastSession::started, this, &PortalWindowGrab::onSessionStarted);
    connect(&m_session, &ScreenCastSession::failed, this, [this](const QString &problem) {
        end();
        fail(problem);
    });
    connect(&m_session, &ScreenCastSession::closed, this, [this] {
        end();
        fail(QStringLiteral("The window share was stopped before it showed the window."));
    });
    // The caller connects to this grab after it is made: the share starts from the event loop.
    QTimer::singleShot(0, this, [this] { m_session.start(QString()); });
}

PortalWindowGrab::~PortalWindowGrab()
{
    end();
}

void PortalWindowGrab::onSessionStarted(const QDBusUnixFileDescriptor &remote,
                                        const ScreenCastStream &stream)
{
    QString problem;
    m_stream = PipeWireStream::open(remote, stream.node, m_frame, problem);
    if (!m_stream) {
        end();
        fail(problem);
        return;
    }
    connect(m_stream.get(), &PipeWireStream::ended, this, [this](const QString &problem) {
        letStreamGo();
        end();
        fail(problem);
    });
    connect(m_stream.get(), &PipeWireStream::frameArrived, this, &PortalWindowGrab::takeFrame);
}

void PortalWindowGrab::takeFrame()
{
    if (!m_frame.hasFrame())
        return; // a pointer position alone
    const QRect area = m_frame.area();
    const ScreenCapture capture = m_frame.grabVisible(area);
    // The stream's buffer goes back with the share: the picture gets pixels of its own.
    const QImage picture =
        capture.pixels && capture.held == area ? capture.pixels->copy() : QImage();
    letStreamGo();
    end();
    if (picture.isNull())
        fail(QStringLiteral("Not enough memory to capture %1 x %2 pixels.")
                 .arg(area.width())
                 .arg(area.height()));
    else
        finish(picture);
}

void PortalWindowGrab::letStreamGo()
{
    // It is still emitting: it goes from the event loop, before this grab does (whose frame it
    // reads into), and tells nothing more.
    m_stream->disconnect(this);
    m_stream.release()->deleteLater();
}

void PortalWindowGrab::end()
{
    m_stream.reset();
    m_session.stop();
    m_frame.clear();
}

} // namespace lupora
