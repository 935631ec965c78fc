// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QRegion>

namespace lupora {

// Puts frames straight on a native window, past the toolkit's repaint machinery: the frame is
// drawn into memory the display server reads, and shown with one request. The live view uses
// it for its frames; everything else (and every repaint the window system asks for) still goes
// through Qt, which paints the same pixels.
class FramePresenter
{
public:
    virtual ~FramePresenter() = default;

    // A Format_RGB32 frame of `size` device pixels to draw into; nullptr when none can be had.
    // What it holds is undefined until drawn, and it stays valid until the next call.
    virtual QImage *frame(QSize size) = 0;

    // Shows the parts `visible` (frame coordinates) of the frame drawn last at `at` (device
    // pixels) of the native window `window`. False when that window cannot be drawn on this way.
    virtual bool present(quintptr window, QPoint at, const QRegion &visible) = 0;
};

} // namespace lupora
