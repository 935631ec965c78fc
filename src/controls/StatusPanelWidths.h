// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lupora {

// The widths of the status bar's three panels; a one-pixel line stands between each two.
struct StatusPanelWidths
{
    int first = 0;
    int notice = 0;
    int pixel = 0;

    friend bool operator==(const StatusPanelWidths &, const StatusPanelWidths &) = default;
};

// What each panel's text needs, its insets included (0 for no text), and the first panel's
// designed width.
struct StatusPanelNeeds
{
    int firstDesigned = 0;
    int first = 0;
    int notice = 0;
    int pixel = 0;
};

// How a bar `barWidth` wide shares its room. The pixel's panel comes first and whole: a colour
// cut short reads as another colour. The first panel has its designed width while the notice
// still fits beside it, and no less than its text needs. Where the two texts cannot both be
// whole, one that needs no more than half of their room keeps it, and the other has the rest
// (its text is then shortened).
StatusPanelWidths statusPanelWidths(int barWidth, const StatusPanelNeeds &needs);

} // namespace lupora
