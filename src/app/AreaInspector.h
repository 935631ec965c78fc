// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/AreaOverlay.h"

#include <QObject>

#include <functional>

namespace lupora {

class AreaStatisticsPanel;
class TFlickerlessPaintBox;
class ViewOverlays;
class ViewSource;
class ColorRef;

// Area statistics: Shift+drag over the view marks an area of what it shows (outlined while it
// is marked), and the Area Statistics panel shows what the area holds, in the pixels of the
// picture or of the screen (a frozen view's frame, or the one on show). The outline goes when the
// panel closes.
class AreaInspector : public QObject
{
public:
    using ChosenSource = std::function<ViewSource &()>;
    using GrabColor = std::function<void(ColorRef colour)>;

    AreaInspector(TFlickerlessPaintBox &view, ViewOverlays &overlays, ChosenSource chosen,
                  GrabColor grab);

    // The view shows something else (another source, picture or zoom): the outline, drawn in
    // the view's pixels, would mark pixels that were never measured, and goes.
    void forgetArea();

private:
    void mark(const QRect &area);
    void measure(const QRect &area);

    TFlickerlessPaintBox &m_view;
    ChosenSource m_chosen;
    GrabColor m_grab;
    AreaOverlay m_outline;
    AreaStatisticsPanel *m_panel = nullptr; // made at the first area marked
};

} // namespace lupora
