// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "graphics/NearestStretcher.h"
#include "view/ViewOverlay.h"
#include "view/ViewSource.h"

#include <QImage>

namespace lupora {

class ColorReadout;
class TFlickerlessPaintBox;

// A still picture as the view's source: a picture file, or a picture taken from the clipboard, a
// window or the desktop. The view is the picture times the zoom, and only the part of it that is
// painted is ever stretched, so a large picture at a high zoom costs the memory of the picture,
// not of its zoomed copy.
class StillPictureView : public ViewSource
{
public:
    // What viewBitmap() gives: the picture as it is (a file) or stretched by the zoom (a pasted
    // picture, which is saved and copied as the view shows it).
    enum class SavedAs { Picture, Zoomed };

    StillPictureView(TFlickerlessPaintBox &view, SavedAs savedAs, const ViewOverlays &overlays);

    // Shows `picture` (32 bits per pixel) as a picture of `size` (its own when not valid),
    // stretched to it when smaller; a null picture shows nothing.
    void setPicture(QImage picture, QSize size = {});
    const QImage &picture() const { return m_picture; }

    bool isLive() const override { return false; }
    void setChosen(bool) override {}
    void setZoom(int percent) override;
    QSize contentSize(int zoomPercent, QSize viewport) const override;
    void paint(QPainter &painter, const QRect &dirty) override;
    std::optional<ColorRef> colorAt(QPoint point) override;
    void tick() override {}
    // For a pasted picture the zoomed picture is made here on demand; it is null when it would
    // exceed the pixel limit of renderZoomedPicture.
    const QImage &viewBitmap() override;
    ViewSnapshot snapshot() override;
    Pixels pixelsIn(const QRect &viewArea) override;

protected:
    TFlickerlessPaintBox &view() const { return m_view; }

private:
    QSize zoomedSize() const;
    bool isStretched() const { return m_size != m_picture.size(); }
    const QImage &wholePicture();

    TFlickerlessPaintBox &m_view;
    SavedAs m_savedAs;
    const ViewOverlays &m_overlays;
    QImage m_picture;
    QSize m_size; // what m_picture stands for
    int m_zoomPercent = 100;
    NearestStretcher m_stretcher;
    QImage m_stretched; // wholePicture() of a stretched picture, made when asked for
    QImage m_zoomed;    // viewBitmap() of a pasted picture, made when asked for
};

} // namespace lupora
