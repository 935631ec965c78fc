// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/StatusPanelWidths.h"

#include <algorithm>

namespace lupora {

namespace {
constexpr int kLines = 2;
} // namespace

StatusPanelWidths statusPanelWidths(int barWidth, const StatusPanelNeeds &needs)
{
    StatusPanelWidths widths;
    const int room = std::max(0, barWidth - kLines);
    widths.pixel = std::min(needs.pixel, room);
    const int shared = room - widths.pixel;
    if (needs.first + needs.notice <= shared) {
        // With 400 to share, needs of 150 and 230 and a designed 200, the first panel gets
        // max(150, min(200, 170)) = 170 and the notice its 230.
        widths.first = std::max(needs.first, std::min(needs.firstDesigned, shared - needs.notice));
    } else {
        const int half = shared / 2;
        if (needs.first <= half)
            widths.first = needs.first;
        else if (needs.notice <= shared - half)
            widths.first = shared - needs.notice;
        else
            widths.first = half;
    }
    // The remainder, not the need, so that the three widths add up to exactly the room beside the
    // lines.
    widths.notice = shared - widths.first;
    return widths;
}

} // namespace lupora
