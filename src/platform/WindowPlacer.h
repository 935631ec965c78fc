// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/WindowList.h"

#include <QMargins>
#include <QRect>

#include <optional>

namespace lupora {

// Puts one of Lupora's own top-level windows in device pixels, past the toolkit: the toolkit
// places a window in its logical coordinates only, which at a scale of 2 or 1.5 reach only some
// of the device pixels (a frame one device pixel wide could never meet a screen edge).
class WindowPlacer
{
public:
    virtual ~WindowPlacer() = default;

    // The window manager's frame around the window's client area, in device pixels; nothing
    // when it is not known (no window manager, or the window not framed yet).
    virtual std::optional<QMargins> frameExtents(WindowId id) = 0;

    // Asks for the client area at `client`, in device pixels of the desktop; false when this
    // desktop cannot place windows so.
    virtual bool placeClient(WindowId id, const QRect &client) = 0;
};

// Where windows cannot be placed past the toolkit.
class NoWindowPlacer : public WindowPlacer
{
public:
    std::optional<QMargins> frameExtents(WindowId) override { return std::nullopt; }
    bool placeClient(WindowId, const QRect &) override { return false; }
};

} // namespace lupora
