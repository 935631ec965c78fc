// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ActivityNotifier.h"
#include "platform/Desktop.h"
#include "platform/DeviceMonitorSource.h"
#include "platform/PointerMover.h"
#include "platform/PointerSource.h"
#include "platform/ScreenReader.h"
#include "platform/x11/ShmSegment.h"
#include "platform/x11/X11ActivityWatch.h"
#include "platform/x11/X11DamageTracker.h"
#include "platform/x11/X11FramePresenter.h"
#include "platform/x11/X11Monitors.h"
#include "platform/x11/X11PointerWatch.h"
#include "platform/x11/X11Windows.h"
#include "platform/x11/XcbReply.h"

#include <QImage>

#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace lupora {

// The X11 screen, read over a connection of its own (so that its events never reach Qt's).
// Pixels come from GetImage of the root window: through MIT-SHM into one reused shared segment
// when the server offers it, by plain GetImage otherwise. An area inside one monitor is handed
// out without a copy, straight from the segment; other areas are assembled monitor by monitor in
// a reused black buffer. Only the part of an area that meets a monitor is ever read or held. The
// root must be 24- or 32-bit TrueColor with 32-bit little-endian pixels; on any other the capture
// is black (with one warning).
class X11Desktop : public Desktop,
                   public ScreenReader,
                   public PointerSource,
                   public PointerMover,
                   public ActivityNotifier
{
public:
    // Connects to $DISPLAY; nullptr when no display can be opened. Setting the environment
    // variable LUPORA_NO_SHM to a non-empty value turns MIT-SHM off (tests of the plain path).
    static std::unique_ptr<X11Desktop> open();

    // Reading needs a pixel format the capture understands; changes are known only with DAMAGE,
    // and frames are presented directly only through MIT-SHM (which a remote display refuses).
    DesktopCapabilities capabilities() const override;
    ScreenReader &screen() override { return *this; }
    PointerSource &pointer() override { return *this; }
    ActivityNotifier &activity() override { return *this; }

    // Reads only the on-screen part: straight from the shared segment, without a copy, when it
    // lies inside one monitor; else monitor by monitor into a reused black buffer.
    ScreenCapture grabVisible(const QRect &area) override;
    QPoint cursorPos() override;
    // Answers from the DAMAGE events received so far, without a round trip; true on the first
    // call, after a monitor change (what lies on no monitor reads black, so the same area shows
    // other pixels without any drawing) and always when DAMAGE is missing.
    bool contentsChanged(const QRect &area) override;
    // Wakes on raw motion, on damage inside the area last asked about by contentsChanged() (less
    // our own window), on a monitor change, or when the pointer, asked every `checkMs`, is found
    // elsewhere (a program warped it); needs DAMAGE, XInput 2 and a running event loop.
    bool wakeOnActivity(std::function<void()> wake, int checkMs) override;
    // Over this desktop's connection, so that each capture's reply also tells that the frame
    // shown before has been read. Needs MIT-SHM and the pixel format the capture reads.
    FramePresenter *framePresenter() override;
    void setOwnWindow(const QRect &area) override { m_damage.setOwnWindow(area); }
    WindowList &windows() override { return x11Windows(); }
    WindowActivation &windowActivation() override { return x11Windows(); }
    WindowPlacer &windowPlacer() override { return x11Windows(); }
    PointerMover &pointerMover() override { return *this; }
    // Warps the pointer to the point on a monitor nearest to where the offset takes it.
    bool movePointerBy(QPoint offset) override;
    QPoint nearestOnScreen(QPoint point) override;

    // Whether captures go through MIT-SHM (it is dropped for good when the server refuses it).
    bool usesSharedMemory() const { return m_shm != nullptr; }

private:
    struct Disconnect
    {
        void operator()(xcb_connection_t *connection) const { xcb_disconnect(connection); }
    };
    using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

    X11Desktop(Connection connection, const xcb_screen_t &screen);

    // Reads every event queued; true when one of them was not damage (motion, a monitor change,
    // an error).
    bool drainEvents();
    // Reads every event queued; true when the pointer or the watched area may have changed.
    bool readNews();
    // Asks where the pointer is, then reads as readNews() does; true also when the pointer is
    // found elsewhere than last asked.
    bool checkNews();
    bool readIntoSharedMemory(const QRect &part);
    void pasteIntoBuffer(const QRect &part, QPoint at);
    std::optional<XcbOwned<xcb_get_image_reply_t>> readPlainly(const QRect &part);
    const QImage &sharedView(QSize size);
    X11Windows &x11Windows();

    // Declared first so that it closes last, after the segment has been detached.
    Connection m_connection;
    // Plain GetImage goes over a connection that receives no events: a server may send an event
    // raised while it reads the screen (a damage notice when it lifts a software cursor) in the
    // middle of the reply's pixel data, which would wreck the stream. Opened when first needed.
    Connection m_plainConnection;
    const xcb_screen_t *m_screen; // in the connection's setup data
    xcb_window_t m_root;
    bool m_formatSupported;
    X11Monitors m_monitors;
    X11DamageTracker m_damage;
    X11PointerWatch m_pointer;
    std::unique_ptr<X11ActivityWatch> m_activity;   // made at the first rest
    std::unique_ptr<X11FramePresenter> m_presenter; // made when first asked for
    std::unique_ptr<X11Windows> m_windows;          // made when first asked for
    std::unique_ptr<ShmSegment> m_shm;
    QImage m_sharedView;
    QImage m_buffer;
    QPoint m_lastCursor;
    bool m_monitorsChanged = false; // since the last contentsChanged()
    // Tells MonitorGeometry the monitors' exact device rectangles while this desktop lives;
    // declared last so that it is withdrawn before what it reads goes.
    DeviceMonitorSource m_monitorSource;
};

} // namespace lupora
