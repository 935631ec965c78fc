// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graphics/NearestStretcher.h"
#include "graphics/Rect.h"

#include <QImage>
#include <QSize>

namespace lupora {

class ScreenSource;

// The live view's capture of one tick: the screen rectangle around the pointer, stretched to the
// frame's size. It reuses the caller's frame and its own column table, so a tick allocates
// nothing, and it skips the capture altogether while neither the rectangle nor the screen inside
// it changed.
class LiveFrameGrabber
{
public:
    explicit LiveFrameGrabber(ScreenSource &screen);

    // Captures `source` (capW x capH screen pixels) for a frame of `frameSize`. Returns the
    // captured pixels, which stay valid until the screen source's next grab, or nullptr when
    // `source` and the frame size equal those of the previous capture and the screen reports no
    // change inside `source`. An empty `source` gives one black pixel. The pixels' top byte is
    // left as the screen gave it: stretch them with NearestStretcher, which makes them opaque.
    const QImage *grab(const Rect &source, QSize frameSize);

    // Captures `source` (capW x capH screen pixels) and stretches it to exactly the size of
    // `frame`, which the caller owns and has sized in Format_RGB32. Returns false and leaves
    // `frame` untouched when `source` and the frame size equal those of the previous capture and
    // the screen reports no change inside `source`; true after a capture. An empty `source`
    // paints the frame black.
    bool grabInto(const Rect &source, QImage &frame);

    // Forces the next grabInto() to capture, for when the frame's content was replaced.
    void invalidate();

private:
    ScreenSource &m_screen;
    NearestStretcher m_stretcher;
    Rect m_lastSource;
    QSize m_lastFrameSize;
    bool m_hasFrame = false;
    QImage m_black;
};

} // namespace lupora
