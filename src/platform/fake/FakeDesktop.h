// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ActivityNotifier.h"
#include "platform/Desktop.h"
#include "platform/MonitorLayout.h"
#include "platform/PointerMover.h"
#include "platform/PointerSource.h"
#include "platform/ScreenReader.h"
#include "platform/fake/FakeWindows.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>

namespace lupora {

// A desktop held in memory, for tests and benchmarks. The desktop picture lies with its top-left
// at `origin` in screen coordinates; the monitors default to that picture's rectangle and can be
// set apart from it (a gap between monitors, or a monitor reaching past the picture: both grab
// black). The pointer position is set by hand, and contentsChanged() answers a flag that
// markChanged() raises, true at first.
class FakeDesktop : public Desktop,
                    public ScreenReader,
                    public PointerSource,
                    public PointerMover,
                    public ActivityNotifier
{
public:
    explicit FakeDesktop(const QImage &desktop, QPoint origin = QPoint(0, 0));

    // Everything but direct presenting; changes are known from markChanged().
    DesktopCapabilities capabilities() const override;
    ScreenReader &screen() override { return *this; }
    PointerSource &pointer() override { return *this; }
    ActivityNotifier &activity() override { return *this; }
    FramePresenter *framePresenter() override { return nullptr; }
    WindowList &windows() override { return m_windows; }
    WindowActivation &windowActivation() override { return m_windows; }
    PointerMover &pointerMover() override { return *this; }

    ScreenCapture grabVisible(const QRect &area) override;
    QPoint cursorPos() override { return m_cursor; }
    // Moves the pointer as a display would: it stops at the monitors' edges.
    bool movePointerBy(QPoint offset) override;
    QPoint nearestOnScreen(QPoint point) override { return m_layout.nearestPoint(point); }
    // Returns the flag and clears it.
    bool contentsChanged(const QRect &area) override;
    // Only after allowRest(): keeps `wake` for wakeUp() while nothing has changed (its pointer
    // moves only by hand: nothing to check).
    bool wakeOnActivity(std::function<void()> wake, int checkMs) override;

    void setMonitors(const QList<QRect> &monitors) { m_layout.setMonitors(monitors); }
    void setCursorPos(QPoint position) { m_cursor = position; }
    void markChanged() { m_changed = true; }
    // Lets the live view rest on this screen, as it does on a display that reports activity.
    void allowRest() { m_restAllowed = true; }
    // Reports activity to a resting caller, as motion or drawing on a display would.
    void wakeUp();
    // The desktop picture itself, to paint on between grabs (call markChanged() after).
    QImage &desktop() { return m_desktop; }
    // How many grabs were made: lets a test tell a skipped capture from a repeated one.
    int grabCount() const { return m_grabCount; }
    // The top-level windows this desktop lists (none at first).
    FakeWindows &fakeWindows() { return m_windows; }

    // The desktop that LUPORA_SCREEN=fake shows: pixel x, y is red x % 256, green y % 256 and
    // blue 255 on the 256-pixel tiles whose column and row numbers have an odd sum, else 0.
    static QImage testPattern(QSize size);

private:
    QImage m_desktop;
    QPoint m_origin;
    MonitorLayout m_layout;
    QImage m_buffer;
    QPoint m_cursor;
    bool m_changed = true;
    bool m_restAllowed = false;
    std::function<void()> m_wake;
    int m_grabCount = 0;
    FakeWindows m_windows;
};

} // namespace lupora
