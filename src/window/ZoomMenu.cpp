// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ZoomMenu.h"

#include "magnifier/ZoomSteps.h"

namespace lupora {

// Rows are built once, but each closure reads the zoom through its reference to `state` when it
// runs, so ticks follow later zoom changes without a rebuild. `state` must therefore outlive the
// rows, while `setZoom` and each `preset` are copied in. `zoomTickFor` decides both tick and
// click, so they cannot disagree.
std::vector<ActionRow> zoomMenuRows(const WindowState &state,
                                    const std::function<void(int)> &setZoom,
                                    const std::function<void()> &askCustom)
{
    std::vector<ActionRow> rows;
    for (int preset : kZoomPresets) {
        const QByteArray name = "Zoom" + QByteArray::number(preset) + "Percent1";
        rows.push_back(menuItem(
            name.constData(), zoomPresetCaption(preset),
            [&state, setZoom, preset] {
                if (zoomTickFor(state.zoomPercent).preset != preset)
                    setZoom(preset);
            },
            [&state, preset] { return zoomTickFor(state.zoomPercent).preset == preset; }));
    }
    rows.push_back(menuItem("Custom1", QStringLiteral("Custom..."), askCustom, [&state] {
        return zoomTickFor(state.zoomPercent).kind == ZoomTick::Kind::Custom;
    }));
    return rows;
}

} // namespace lupora
