// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/ColorVisionOverlay.h"
#include "view/PixelGridOverlay.h"
#include "view/ViewSnapshot.h"
#include "window/WindowState.h"

#include <QString>

#include <vector>

class QMenu;

namespace lupora {

class ActionTable;
struct ActionRow;

// The "&View" menu: what is drawn over the view rather than what it shows. It holds the pixel
// grid ("Pixel Grid", key "G") and the colour vision simulation ("Simulate Color Vision") as
// overlays of the view, and decides what Save Viewport and Copy Viewport give while a simulation
// is on. Its last items choose how picture files are read: "Use colour profiles" and "Apply
// orientation".
class ViewMenu
{
public:
    // Adds its overlays to `overlays`, which the view draws.
    ViewMenu(WindowState &state, ViewOverlays &overlays);

    // Adds the menu's rows to `table` and makes the menu ("View1") with its submenu.
    QMenu *create(ActionTable &table);

    // Shows the state: the overlays draw as it says, and an item that does not apply is greyed.
    // True when what the view draws has changed.
    bool showState(ActionTable &table);

    // What the status bar adds to the zoom while a simulation is on (" - Simulating
    // protanopia"); empty otherwise.
    QString statusNote() const;

    // What Save Viewport and Copy Viewport give of `snapshot`: the true colours, or the simulated
    // ones when the user asked for them.
    ViewSnapshot exported(ViewSnapshot snapshot) const;

private:
    std::vector<ActionRow> rows();

    WindowState &m_state;
    PixelGridOverlay m_grid;
    ColorVisionOverlay m_vision;
};

} // namespace lupora
