// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DesktopCapabilities.h"

class QObject;
class QRect;

namespace lupora {

class ActivityNotifier;
class OneShotGrab;
class FramePresenter;
class PointerMover;
class PointerSource;
class ScreenReader;
class ScreenShare;
class WindowActivation;
class WindowList;
class WindowPlacer;

// The one seam between Lupora and the display server, as a bundle of small services so that
// each unit takes only the ones it uses. Coordinates are device pixels of the whole desktop, the
// primary monitor's top-left at 0, 0. platform/loader/DesktopLoader.h picks the implementation.
class Desktop
{
public:
    virtual ~Desktop() = default;

    // What this desktop can do. A service it lacks still answers, emptily (no windows, a black
    // screen, the pointer at 0, 0): callers that would offer it ask here first.
    virtual DesktopCapabilities capabilities() const = 0;

    virtual ScreenReader &screen() = 0;
    virtual PointerSource &pointer() = 0;
    virtual ActivityNotifier &activity() = 0;

    // Shows frames on the same display past the toolkit, when the desktop can; nullptr otherwise.
    virtual FramePresenter *framePresenter() = 0;

    // Where Lupora's own window is, in device pixels. Drawing there counts neither as a change
    // (ScreenReader::contentsChanged) nor as activity: when the captured area holds the window,
    // the window's own repaint must not keep the live view busy. By default nothing is left out.
    virtual void setOwnWindow(const QRect &area) { (void)area; }

    // The share the user must grant before the screen can be read (see ScreenShare); nullptr
    // for a desktop whose screen a program reads by itself.
    virtual ScreenShare *screenShare() { return nullptr; }

    // The top-level windows and bringing one to the front. By default there are none, and
    // activation fails.
    virtual WindowList &windows();
    virtual WindowActivation &windowActivation();

    // Placing Lupora's own windows in device pixels. By default it cannot be done.
    virtual WindowPlacer &windowPlacer();

    // Moving the pointer by a few pixels from the keyboard. By default the pointer stays where
    // it is.
    virtual PointerMover &pointerMover();

    // Reads `area` once, for a command; the grab belongs to `parent` until it answers. By default
    // the screen is read at once and the answer given from the event loop; the picture is
    // refused when memory for area's size cannot be had.
    virtual OneShotGrab *grabOnce(const QRect &area, QObject *parent);
    // Reads once a window the user chooses in the desktop's own dialog, where the desktop lets a
    // program read no window it picks itself (capabilities().chosenWindow). By default refused.
    virtual OneShotGrab *grabChosenWindow(QObject *parent);
    // The colour of a pixel the user picks with the desktop's own picker, as a picture of
    // `area`'s size in that one colour (capabilities().colorPicker). By default refused.
    virtual OneShotGrab *pickColorOnce(const QRect &area, QObject *parent);
};

} // namespace lupora
