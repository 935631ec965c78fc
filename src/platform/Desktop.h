// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lupora {

class ActivityNotifier;
class FramePresenter;
class PointerSource;
class ScreenReader;
class WindowActivation;
class WindowList;

// The one seam between Lupora and the display server, as a bundle of small services so that
// each unit takes only the ones it uses. Coordinates are device pixels of the whole desktop, the
// primary monitor's top-left at 0, 0. platform/loader/DesktopLoader.h picks the implementation.
class Desktop
{
public:
    virtual ~Desktop() = default;

    virtual ScreenReader &screen() = 0;
    virtual PointerSource &pointer() = 0;
    virtual ActivityNotifier &activity() = 0;

    // Shows frames on the same display past the toolkit, when the desktop can; nullptr otherwise.
    virtual FramePresenter *framePresenter() = 0;

    // The top-level windows and bringing one to the front. By default there are none, and
    // activation fails.
    virtual WindowList &windows();
    virtual WindowActivation &windowActivation();
};

} // namespace lupora
