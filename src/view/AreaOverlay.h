// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/ViewOverlay.h"

#include <QRect>

#include <optional>

namespace lupora {

// The outline of the area marked for its statistics (Shift+drag), drawn by inverting the pixels
// along its border so that it shows on any picture.
class AreaOverlay : public ViewOverlay
{
public:
    // The marked area in the view's content (device pixels); nothing for none.
    void setArea(std::optional<QRect> area) { m_area = area; }
    const std::optional<QRect> &area() const { return m_area; }

    bool drawsOver(const OverlayFrame &) const override { return m_area.has_value(); }
    void drawOver(QImage &image, const OverlayFrame &frame, QPoint origin,
                  QRect clip) const override;

private:
    std::optional<QRect> m_area;
};

} // namespace lupora
