// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "magnifier/LiveGeometry.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstddef>
#include <optional>
#include <vector>

namespace lupora {

// What an overlay knows of the frame it draws over: the view's content in device pixels, the
// zoom, the centre cell where the source marks one (the live view), and the size of what the
// content magnifies in its own pixels (the capture or the picture), whose cells the stretch's
// nearest-pixel mapping lays out.
struct OverlayFrame
{
    QSize size;
    int zoomPercent = 100;
    std::optional<CenterCellGeometry> centerCell;
    QSize sourceSize = {};
    // Whether the source's pixels were recoloured before their stretch (ViewOverlay::recolored),
    // so that the overlays that recolour each pixel have nothing left to do.
    bool pixelsRecolored = false;
};

// Something drawn over what the view shows, after the source has drawn it, on every path a frame
// takes to the screen. It is never part of what is sampled, copied, saved or grabbed.
class ViewOverlay
{
public:
    virtual ~ViewOverlay() = default;

    // Whether it draws anything over `frame`.
    virtual bool drawsOver(const OverlayFrame &frame) const = 0;
    // Draws over `image`, whose pixel `origin` + p shows the content's pixel p, within `clip`
    // (image coordinates; the whole image when empty).
    virtual void drawOver(QImage &image, const OverlayFrame &frame, QPoint origin,
                          QRect clip) const = 0;

    // Whether what it draws is each pixel recoloured by its colour alone, which a source that
    // stretches few pixels into many (the live view) does to its pixels before the stretch
    // instead, a zoom squared less work: it shows recolored(pixels) and tells drawOver so.
    virtual bool recolorsEachPixel() const { return false; }
    // `pixels` recoloured, valid until the next call; for overlays that recolour each pixel.
    virtual const QImage &recolored(const QImage &pixels) const { return pixels; }
};

// Where an overlay stands among the others: the ones that change the picture's colours come
// first, so that marks drawn after them (crosshairs, grid) keep their own colours.
enum class OverlayLayer { Colors, Marks };

// The overlays in the order they are drawn: the colour layer, then the marks, each in the order
// they were added.
class ViewOverlays
{
public:
    void add(const ViewOverlay &overlay, OverlayLayer layer = OverlayLayer::Marks)
    {
        m_overlays.insert(layer == OverlayLayer::Colors ? m_overlays.begin() + m_colorLayers
                                                        : m_overlays.end(),
                          &overlay);
        if (layer == OverlayLayer::Colors)
            ++m_colorLayers;
    }

    bool recolorsEachPixel() const
    {
        for (const ViewOverlay *overlay : m_overlays) {
            if (overlay->recolorsEachPixel())
                return true;
        }
        return false;
    }
    // `pixels` as every overlay that recolours each pixel recolours it, one after another.
    const QImage &recolored(const QImage &pixels) const
    {
        const QImage *result = &pixels;
        for (const ViewOverlay *overlay : m_overlays) {
            if (overlay->recolorsEachPixel())
                result = &overlay->recolored(*result);
        }
        return *result;
    }

    bool drawsOver(const OverlayFrame &frame) const
    {
        for (const ViewOverlay *overlay : m_overlays) {
            if (overlay->drawsOver(frame))
                return true;
        }
        return false;
    }
    void drawOver(QImage &image, const OverlayFrame &frame, QPoint origin = {},
                  QRect clip = {}) const
    {
        for (const ViewOverlay *overlay : m_overlays) {
            if (overlay->drawsOver(frame))
                overlay->drawOver(image, frame, origin, clip);
        }
    }

private:
    std::vector<const ViewOverlay *> m_overlays;
    std::ptrdiff_t m_colorLayers = 0; // the first ones in m_overlays
};

} // namespace lupora
