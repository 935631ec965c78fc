// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace lupora {

// Panning a picture by dragging it: the scroll position that puts the pressed picture point
// back under the mouse, `position + pressedAt - mouseAt` (view coordinates, which move with the
// picture). A position at or past the view's whole length `contentLength` is a move so fast that
// it is ignored: the view stays where the last move left it. The scroll bar keeps an applied
// position within its own range.
inline std::optional<int> pannedScrollPosition(int position, int pressedAt, int mouseAt,
                                               int contentLength)
{
    const long long panned = static_cast<long long>(position) + pressedAt - mouseAt;
    if (panned >= contentLength)
        return std::nullopt;
    return static_cast<int>(panned < -0x7fffffffLL ? -0x7fffffffLL : panned);
}

} // namespace lupora
