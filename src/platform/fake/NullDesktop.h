// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ActivityNotifier.h"
#include "platform/Desktop.h"
#include "platform/PointerSource.h"
#include "platform/ScreenReader.h"

namespace lupora {

// The screen where no display can be read: all black, the pointer at 0, 0. It never changes, so
// contentsChanged() is true on the first call only (the live view then draws its black frame
// once and skips every later tick).
class NullDesktop : public Desktop,
                    public ScreenReader,
                    public PointerSource,
                    public ActivityNotifier
{
public:
    // Nothing at all: the screen is black and the pointer stays at 0, 0.
    DesktopCapabilities capabilities() const override { return {}; }
    ScreenReader &screen() override { return *this; }
    PointerSource &pointer() override { return *this; }
    ActivityNotifier &activity() override { return *this; }
    FramePresenter *framePresenter() override { return nullptr; }

    // Nothing is held: every pixel is black.
    ScreenCapture grabVisible(const QRect &area) override { return {area, QRect(), nullptr}; }
    QPoint cursorPos() override { return QPoint(0, 0); }
    bool contentsChanged(const QRect &area) override;
    // Nothing ever happens here, so there is nothing to wait for: the caller goes on polling.
    bool wakeOnActivity(std::function<void()>, int) override { return false; }

private:
    bool m_firstQuery = true;
};

} // namespace lupora
