// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pixels/ColorRef.h"
#include "view/ViewSnapshot.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QPainter;

namespace lupora {

// What the magnified view shows: the live desktop, a still picture or an animated one. The main
// window asks its current source for everything that depends on what is shown, so a new kind of
// picture is a new source rather than an edit in every handler. Sizes and points are device
// pixels of the view.
class ViewSource
{
public:
    virtual ~ViewSource() = default;

    // Whether it shows the live desktop around the pointer: it ticks with the window's timer,
    // freezes and locks ("F" and "L"), fills the visible area whatever the zoom, and the colour
    // grab works wherever the pointer is (over a picture, only over the view).
    virtual bool isLive() const = 0;

    // Chosen to be shown, or another source is: a source not chosen rests (the live desktop
    // idles, an animation stops).
    virtual void setChosen(bool chosen) = 0;

    virtual void setZoom(int percent) = 0;

    // The size of the view's content at `zoomPercent` in a scroll box whose visible area is
    // `viewport`: the live desktop fills the viewport, a picture is its own size times the zoom.
    virtual QSize contentSize(int zoomPercent, QSize viewport) const = 0;

    // Paints the part `dirty` of the view (device pixels) with `painter`, which paints the view.
    virtual void paint(QPainter &painter, const QRect &dirty) = 0;

    // The colour the view shows at `point`; nothing where it shows nothing.
    virtual std::optional<ColorRef> colorAt(QPoint point) = 0;

    // One tick of the main window's timer.
    virtual void tick() = 0;

    // The picture the view shows, without overlays (FViewBitmap).
    virtual const QImage &viewBitmap() = 0;

    // What Save Viewport writes and Copy puts on the clipboard, as the view shows it now.
    virtual ViewSnapshot snapshot() = 0;

    // The pixels of what is shown that the part `viewArea` of the view shows, whole or in part:
    // a picture and the part of it, in the picture's own pixels (empty where the view shows
    // nothing), and the part of the view that shows exactly those. The picture may be the
    // screen's buffer: it holds until the next tick.
    struct Pixels
    {
        QImage picture;
        QRect area;
        QRect shownAt;
        QPoint origin; // where the picture's top-left pixel is, in the screen's or picture's pixels
    };
    virtual Pixels pixelsIn(const QRect &viewArea) = 0;
};

} // namespace lupora
