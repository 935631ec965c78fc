// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/ViewOverlay.h"

namespace lupora {

// The crosshairs around the live view's centre cell ("View Crosshairs"), inverted with the
// silver pen so that they show on any colour.
class CrosshairsOverlay : public ViewOverlay
{
public:
    void setShown(bool shown) { m_shown = shown; }
    bool isShown() const { return m_shown; }

    bool drawsOver(const OverlayFrame &frame) const override
    {
        return m_shown && frame.centerCell.has_value();
    }
    void drawOver(QImage &image, const OverlayFrame &frame, QPoint origin,
                  QRect clip) const override
    {
        xorCrosshairs(image, crosshairsFor(*frame.centerCell), origin, clip);
    }

private:
    bool m_shown = false;
};

} // namespace lupora
