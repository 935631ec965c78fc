// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lupora {

// What a desktop can do, so that the program offers only what works there instead of meeting an
// empty answer or a black picture.
struct DesktopCapabilities
{
    bool liveFrames = false;      // the screen can be read again and again, for the live view
    bool pointerPosition = false; // the pointer's position on the desktop can be asked
    bool windowList = false;      // the top-level windows can be listed ("Paste From...")
    bool windowCapture = false;   // a listed window can be brought to the front and read
    bool damage = false;          // the desktop says when the screen changed, so an idle view rests
    bool directPresent = false;   // frames can be put on a window past the toolkit
    bool pointerMoves = false;    // a program may move the pointer (the arrow keys' nudge)
    bool chosenWindow = false;    // a window the user chooses in the desktop's own dialog can be
                                  // read once (Desktop::grabChosenWindow)
    bool colorPicker = false;     // the desktop's own colour picker can be asked for a pixel's
                                  // colour (Desktop::pickColorOnce)

    friend bool operator==(const DesktopCapabilities &, const DesktopCapabilities &) = default;
};

} // namespace lupora
