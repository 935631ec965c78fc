// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "color/VisionSimulation.h"
#include "view/ViewOverlay.h"

namespace lupora {

// Shows the view's picture as a person with another colour vision sees it ("Simulate Color
// Vision"): the part being drawn is recoloured after it has been stretched, so a frame costs
// the conversion of what is on screen only. It stands in the colour layer, under the marks.
// Like every overlay it is never part of what is sampled, copied, saved or grabbed.
class ColorVisionOverlay : public ViewOverlay
{
public:
    void setVision(ColorVision vision)
    {
        if (vision != m_simulation.vision())
            m_simulation = VisionSimulation(vision);
    }
    const VisionSimulation &simulation() const { return m_simulation; }

    bool drawsOver(const OverlayFrame &) const override { return m_simulation.changesColors(); }
    void drawOver(QImage &image, const OverlayFrame &frame, QPoint origin,
                  QRect clip) const override
    {
        const QRect content(origin, frame.size);
        m_simulation.simulate(image, clip.isEmpty() ? content : clip & content);
    }

private:
    VisionSimulation m_simulation;
};

} // namespace lupora
