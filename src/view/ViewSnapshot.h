// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graphics/ZoomedPicture.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class QIODevice;

namespace lupora {

// What the view shows at the moment it is taken, without overlays: what Save Viewport writes
// and Copy puts on the clipboard, even if the view goes on changing. A picture stretched by a
// zoom is kept as the picture and the zoom: its rows are made band by band while a file is
// written, so the zoomed picture is never held whole there.
class ViewSnapshot
{
public:
    // The view's pixels as they are (a live frame, a picture file at its own size).
    static ViewSnapshot asIs(QImage picture);
    // `picture` (32 bits per pixel) stretched by `zoomPercent`, as the view shows it.
    static ViewSnapshot zoomed(QImage picture, int zoomPercent);

    // The same snapshot with its colours changed by `recolor`, which changes a picture in place.
    // A colour change commutes with the nearest-pixel stretch, so only the picture at its own
    // size is recoloured.
    ViewSnapshot recolored(const std::function<void(QImage &)> &recolor) const;

    bool isNull() const { return m_picture.isNull(); }
    QSize size() const;
    // Writes the snapshot as a 24-bit BMP; false with the reason on failure.
    bool writeBmp24(QIODevice &file, QString *reason) const;
    // Writes the snapshot as an RGB PNG; false with the reason on failure.
    bool writePng(QIODevice &file, QString *reason) const;
    // The snapshot whole, or a null image and the reason (a zoomed picture too large).
    ZoomedPicture image() const;

private:
    ViewSnapshot(QImage picture, int zoomPercent);
    // The snapshot's rows from `firstRow` into `band`, made at the zoom as a writer asks.
    bool rowsInto(int firstRow, QImage &band) const;

    QImage m_picture;
    int m_zoomPercent; // 100 for a snapshot as it is
};

} // namespace lupora
