// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "magnifier/LiveGeometry.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

namespace lupora {

// What an overlay knows of the frame it draws over: the view's content in device pixels, the
// zoom, and the centre cell where the source marks one (the live view).
struct OverlayFrame
{
    QSize size;
    int zoomPercent = 100;
    std::optional<CenterCellGeometry> centerCell;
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
};

// The overlays in the order they are drawn.
class ViewOverlays
{
public:
    void add(const ViewOverlay &overlay) { m_overlays.push_back(&overlay); }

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
};

} // namespace lupora
