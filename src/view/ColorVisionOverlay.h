// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "color/VisionSimulation.h"
#include "view/ViewOverlay.h"

namespace lupora {

// Shows the view's picture as a person with another colour vision sees it ("Simulate Color
// Vision"): the part being drawn is recoloured after it has been stretched, so a frame costs
// the conversion of what is on screen only; the live view recolours its capture before the
// stretch instead, and only the pixels that changed since its previous frame. It stands in the
// colour layer, under the marks. Like every overlay it is never part of what is sampled, copied,
// saved or grabbed.
class ColorVisionOverlay : public ViewOverlay
{
public:
    void setVision(ColorVision vision)
    {
        if (vision == m_simulation.vision())
            return;
        m_simulation = VisionSimulation(vision);
        m_before = QImage(); // converted by another vision
    }
    const VisionSimulation &simulation() const { return m_simulation; }

    bool drawsOver(const OverlayFrame &frame) const override
    {
        return m_simulation.changesColors() && !frame.pixelsRecolored;
    }
    void drawOver(QImage &image, const OverlayFrame &frame, QPoint origin,
                  QRect clip) const override
    {
        const QRect content(origin, frame.size);
        m_simulation.simulate(image, clip.isEmpty() ? content : clip & content);
    }

    bool recolorsEachPixel() const override { return m_simulation.changesColors(); }
    const QImage &recolored(const QImage &pixels) const override
    {
        m_simulation.simulateChanges(pixels, m_before, m_recolored);
        return m_recolored;
    }

private:
    VisionSimulation m_simulation;
    mutable QImage m_before;    // the pixels recoloured last, as they were
    mutable QImage m_recolored; // and recoloured
};

} // namespace lupora
