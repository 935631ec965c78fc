// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/OneShotGrab.h"
#include "platform/portal/ScreenCastSession.h"
#include "platform/portal/StreamFrame.h"

#include <QDBusConnection>

#include <memory>

namespace lupora {

class PipeWireStream;

// One picture of a window the user chooses in the desktop portal's own dialog: a window share
// whose first frame is the answer, ended as soon as it came. A cancelled dialog, a portal that
// cannot share windows and a stream that ends without a frame each give the problem instead.
class PortalWindowGrab : public OneShotGrab
{
public:
    PortalWindowGrab(const QDBusConnection &bus, QObject *parent,
                     int requestTimeoutMs = ScreenCastSession::DefaultTimeoutMs);
    ~PortalWindowGrab() override;

private:
    void onSessionStarted(const QDBusUnixFileDescriptor &remote, const ScreenCastStream &stream);
    void takeFrame();
    void letStreamGo();
    void end();

    StreamFrame m_frame;
    ScreenCastSession m_session;
    std::unique_ptr<PipeWireStream> m_stream;
};

} // namespace lupora
