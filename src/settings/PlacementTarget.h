// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/WindowPlacement.h"

#include <QSize>

namespace lupora {

// What a form storage needs of the window whose placement it keeps. The window's own adapter
// implements it, so that the storage's rules can be run and tested without widgets.
class PlacementTarget
{
public:
    virtual ~PlacementTarget() = default;

    virtual WindowPlacement placement() const = 0;
    // Applies a placement read from the file; the adapter keeps the window reachable (whole,
    // on a monitor).
    virtual void setPlacement(const WindowPlacement &placement) = 0;
    virtual QSize primaryScreenSize() const = 0;
    virtual int pixelsPerInch() const = 0;
    virtual bool isVisible() const = 0;
    virtual bool isResizable() const = 0;
    // True when the window (for the main window: the program) is minimized.
    virtual bool isMinimized() const = 0;
    // Width and height of the window's border; the storage keeps their negation as the
    // maximized position.
    virtual QSize frameSize() const = 0;

protected:
    PlacementTarget() = default;
    PlacementTarget(const PlacementTarget &) = default;
    PlacementTarget &operator=(const PlacementTarget &) = default;
};

} // namespace lupora
