// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ActivityNotifier.h"
#include "platform/Desktop.h"
#include "platform/PointerSource.h"
#include "platform/ScreenReader.h"
#include "platform/portal/PortalScreenshot.h"
#include "platform/portal/StreamFrame.h"

#include <QDBusConnection>

namespace lupora {

// The desktop of a Wayland session, read through the desktop portal: a Wayland program may read
// neither the screen nor the pointer by itself. A command's reading (Paste From > Entire Desktop,
// the colour grab) is a portal screenshot. The live view reads the frame of a screen-cast stream
// when one runs; until then there is none and the screen reads black. There is no window list
// (the portal's own chooser stands for it) and no pointer position unless a stream tells it.
class PortalDesktop : public Desktop,
                      public ScreenReader,
                      public PointerSource,
                      public ActivityNotifier
{
public:
    explicit PortalDesktop(const QDBusConnection &bus = QDBusConnection::sessionBus(),
                           int requestTimeoutMs = PortalScreenshot::DefaultTimeoutMs);

    DesktopCapabilities capabilities() const override;
    ScreenReader &screen() override { return *this; }
    PointerSource &pointer() override { return *this; }
    ActivityNotifier &activity() override { return *this; }
    FramePresenter *framePresenter() override { return nullptr; }
    void setOwnWindow(const QRect &area) override { m_frame.setOwnWindow(area); }
    OneShotGrab *grabOnce(const QRect &area, QObject *parent) override;

    ScreenCapture grabVisible(const QRect &area) override { return m_frame.grabVisible(area); }
    bool contentsChanged(const QRect &area) override { return m_frame.contentsChanged(area); }
    // Where the stream last told; 0, 0 when no stream tells it.
    QPoint cursorPos() override { return m_frame.pointer().value_or(QPoint(0, 0)); }
    // No notices come from here yet: the caller goes on polling.
    bool wakeOnActivity(std::function<void()>) override { return false; }

private:
    QDBusConnection m_bus;
    int m_requestTimeoutMs;
    StreamFrame m_frame;
};

} // namespace lupora
