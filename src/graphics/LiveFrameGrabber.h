// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graphics/NearestStretcher.h"
#include "graphics/Rect.h"
#include "platform/ScreenReader.h"

#include <QImage>
#include <QSize>

namespace lupora {

// The live view's capture of one tick: the screen rectangle around the pointer, stretched to the
// frame's size. It reuses the caller's frame and its own column table, so a tick allocates
// nothing, and it skips the capture altogether while neither the rectangle nor the screen inside
// it changed.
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

    // Captures `source` (capW x capH screen pixels) and stretches it to exactly the size of
    // `frame`, which the caller owns and has sized in Format_RGB32. Returns false and leaves
    // `frame` untouched when `source` and the frame size equal those of the previous capture and
    // the screen reports no change inside `source`; true after a capture. An empty `source`
    // paints the frame black.
    bool grabInto(const Rect &source, QImage &frame);

    // Forces the next grabInto() to capture, for when the frame's content was replaced.
    void invalidate();

private:
    ScreenReader &m_screen;
    NearestStretcher m_stretcher;
    Rect m_lastSource;
    QSize m_lastFrameSize;
    bool m_hasFrame = false;
    ScreenCapture m_capture;
};

} // namespace lupora
