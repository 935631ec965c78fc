// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "magnifier/PixelCoordinates.h"

#include <QObject>
#include <QPointF>

#include <optional>

namespace lupora {

class TFlickerlessPaintBox;
class TNewScrollBox;
class TStatusBar;
class ViewSources;
class WindowTimer;
struct WindowState;

// The pixel the user inspects, in the status bar's last panel as its coordinates and colour: on
// the live desktop the screen pixel under the crosshairs, on a still picture the picture pixel
// under the mouse while the mouse is over the view, else the one at the middle of what shows.
// The panel follows every tick, mouse move and repaint of the view.
class CoordinatesReadout : public QObject
{
public:
    CoordinatesReadout(ViewSources &sources, const WindowState &state, TFlickerlessPaintBox &view,
                       const TNewScrollBox &scrollBox, TStatusBar &statusBar,
                       const WindowTimer &timer);

    // The pixel the panel shows; nothing while the view shows nothing.
    std::optional<InspectedPixel> inspected() const;
    // Shows the pixel of now.
    void refresh();
    // Puts the pixel's coordinates on the clipboard as "x, y"; beeps when there is none.
    void copyCoordinates() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::optional<InspectedPixel> pictureAt(QPoint devicePoint) const;

    ViewSources &m_sources;
    const WindowState &m_state;
    TFlickerlessPaintBox &m_view;
    const TNewScrollBox &m_scrollBox;
    TStatusBar &m_statusBar;
    std::optional<QPointF> m_mouse; // over the view, in the scroll box's visible area's pixels
};

} // namespace lupora
