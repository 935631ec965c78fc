// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/ActionTable.h"
#include "window/WindowState.h"

#include <functional>
#include <vector>

namespace lupora {

// The zoom menu's items: one per preset ("Zoom200Percent1"), ticked while the zoom is that
// preset, where a click on the ticked one changes nothing; then "Custom1", ticked for any other
// zoom, which runs `askCustom`. A preset clicked calls `setZoom` with its percent.
std::vector<ActionRow> zoomMenuRows(const WindowState &state,
                                    const std::function<void(int)> &setZoom,
                                    const std::function<void()> &askCustom);

} // namespace lupora
