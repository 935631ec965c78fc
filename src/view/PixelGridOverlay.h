// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/ViewOverlay.h"

#include <QRgb>

#include <vector>

namespace lupora {

// The pixel grid ("Pixel Grid"): a line one device pixel wide along the first row and the first
// column of every magnified pixel but the top and left ones, from a zoom where a cell is wide
// enough that the line leaves most of it to the picture. Each line pixel is the pixel under it
// with every channel moved half the range (128) towards the far end, so the line shows on any
// colour, and a grid over a flat area still lets its colour be told.
class PixelGridOverlay : public ViewOverlay
{
public:
    static constexpr int kFromZoomPercent = 600;
    static bool appliesAt(int zoomPercent) { return zoomPercent >= kFromZoomPercent; }
    // What a line makes of the pixel under it.
    static QRgb lineColor(QRgb under) { return under ^ 0x808080U; }

    void setShown(bool shown) { m_shown = shown; }
    bool isShown() const { return m_shown; }

    bool drawsOver(const OverlayFrame &frame) const override;
    void drawOver(QImage &image, const OverlayFrame &frame, QPoint origin,
                  QRect clip) const override;

private:
    bool m_shown = false;
    mutable std::vector<int> m_columns; // the line columns in the area drawn, kept for the next
};

} // namespace lupora
