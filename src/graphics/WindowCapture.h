// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/WindowList.h"

#include <QRect>

#include <functional>

class QObject;

namespace lupora {

class Desktop;
class OneShotGrab;

// The part of a window's frame that a capture reads: the frame intersected with the virtual
// desktop (all monitors' bounding box), so that a window hanging over any edge is captured as
// the part of it on the desktop. Empty when the window lies wholly off the desktop.
QRect CaptureRange(const QRect &frame, const QRect &virtualDesktop);

struct WindowCaptureOptions
{
    // How long a window that had to be shown is given to reach the screen.
    int showDelayMs = 2000;
    // How long a window brought to the front is given to draw what was covered.
    int settleMs = 200;
    // Waits that many milliseconds; the program keeps drawing its own windows meanwhile.
    std::function<void(int ms)> wait;
};

struct WindowCapture
{
    OneShotGrab *grab = nullptr; // answers with the picture, or with why there is none
    bool broughtToFront = false; // false: the window could not be activated (the caller beeps)
};

// The screen's area of one top-level window: a hidden or minimised window is shown first and
// given options.showDelayMs, the window is brought to the front, and its frame, cut to the
// virtual desktop, is read from the screen with whatever lies in front of it. A window that
// no longer exists, or lies wholly off the desktop, is refused with the reason. The grab belongs
// to `parent` until it answers.
WindowCapture CaptureWindow(Desktop &desktop, WindowId id, const QRect &virtualDesktop,
                            const WindowCaptureOptions &options, QObject *parent);

// The pixels of the whole desktop (`virtualDesktop`: the bounding box of every monitor), black
// where no monitor shows it; refused with the reason when there is no screen or no memory.
OneShotGrab *CaptureDesktop(Desktop &desktop, const QRect &virtualDesktop, QObject *parent);

} // namespace lupora
