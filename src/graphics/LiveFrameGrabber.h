// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graphics/Rect.h"
#include "platform/ScreenReader.h"

#include <QImage>
#include <QSize>

namespace lupora {

// The live view's capture of one tick: the screen rectangle around the pointer, for a frame of a
// given size. It skips the capture altogether while neither the rectangle, the frame size nor
// the screen inside the rectangle changed; the capture's memory is the screen's, reused.
class LiveFrameGrabber
{
public:
    explicit LiveFrameGrabber(ScreenReader &screen);

    // Captures the on-screen part of `source` (capW x capH screen pixels) for a frame of
    // `frameSize`. Returns the capture, whose pixels stay valid until the screen source's next
    // grab, or nullptr when `source` and the frame size equal those of the previous capture and
    // the screen reports no change inside `source`. Stretch it with stretchCapture(), which makes
    // the pixels opaque and the rest black.
    const ScreenCapture *grab(const Rect &source, QSize frameSize);

    // Forces the next grab() to capture, for when the frame's content was replaced.
    void invalidate();

private:
    ScreenReader &m_screen;
    Rect m_lastSource;
    QSize m_lastFrameSize;
    bool m_hasFrame = false;
    ScreenCapture m_capture;
};

} // namespace lupora
