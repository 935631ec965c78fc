// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

namespace lupora {

// A capture of a screen area that holds only the part of it on some monitor: what lies outside
// every monitor is black and takes no memory, so a capture far larger than the screen (a low
// zoom on a large view) costs no more than the screen itself.
struct ScreenCapture
{
    QRect area;                     // the area asked for, in screen coordinates
    QRect held;                     // the bounding box of its parts on a monitor (inside area)
    const QImage *pixels = nullptr; // held's pixels (Format_RGB32); null when nothing is held

    // The colour of the area's pixel `p` (counted from area's top-left): black outside `held`.
    QRgb pixelAt(QPoint p) const;
};

} // namespace lupora
