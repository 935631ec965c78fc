// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ActivityNotifier.h"
#include "platform/Desktop.h"
#include "platform/PointerSource.h"
#include "platform/ScreenReader.h"
#include "platform/portal/PortalScreenshot.h"
#include "platform/portal/ScreenCast.h"
#include "platform/portal/StreamFrame.h"

#include <QDBusConnection>
#include <QVariantMap>

#include <functional>

namespace lupora {

// The desktop of a Wayland session, read through the desktop portal: a Wayland program may read
// neither the screen nor the pointer by itself. A command's reading (Paste From > Entire Desktop,
// the colour grab) is a portal screenshot. The live view reads the frame of a screen-cast stream
// once screenShare() is started and while it runs; otherwise there is none and the screen reads
// black. There is no window list: where the portal shares windows, its own chooser stands for it.
// There is no pointer position unless the stream tells it.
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
    // A window share of one frame, where the portal offers windows.
    OneShotGrab *grabChosenWindow(QObject *parent) override;
    // The portal's colour picker, where it has one.
    OneShotGrab *pickColorOnce(const QRect &area, QObject *parent) override;

    ScreenCapture grabVisible(const QRect &area) override { return m_frame.grabVisible(area); }
    bool contentsChanged(const QRect &area) override { return m_frame.contentsChanged(area); }
    // Where the stream last told; 0, 0 when no stream tells it.
    QPoint cursorPos() override { return m_frame.pointer().value_or(QPoint(0, 0)); }
    // Woken by the stream's next picture or pointer position, or by its end (the stream tells
    // every position, so nothing needs checking); without a running stream there is nothing to
    // wait for.
    bool wakeOnActivity(std::function<void()> wake, int checkMs) override;

    // The monitor share the live view reads: its start, its problems and its end.
    ScreenShare *screenShare() override { return &m_cast; }

private:
    void wakeUp();
    void askWhatThePortalOffers();
    void askProperties(const QString &interface,
                       const std::function<void(const QVariantMap &)> &answered);

    QDBusConnection m_bus;
    int m_requestTimeoutMs;
    StreamFrame m_frame;
    ScreenCast m_cast; // reads into m_frame
    std::function<void()> m_wake;
    // Known once the portal answered.
    bool m_offersWindows = false;
    bool m_offersColorPicker = false;
};

} // namespace lupora
