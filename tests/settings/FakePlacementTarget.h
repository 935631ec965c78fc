// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/PlacementTarget.h"

#include <optional>
#include <ostream>

namespace lupora {

inline void PrintTo(const WindowPlacement &p, std::ostream *out)
{
    *out << "{flags " << p.flags << ", showCmd " << p.showCmd << ", min " << p.minPosition.x()
         << "," << p.minPosition.y() << ", max " << p.maxPosition.x() << "," << p.maxPosition.y()
         << ", normal " << p.left << "," << p.top << "," << p.right << "," << p.bottom << "}";
}

inline WindowPlacement normalRect(int left, int top, int right, int bottom)
{
    WindowPlacement placement;
    placement.left = left;
    placement.top = top;
    placement.right = right;
    placement.bottom = bottom;
    return placement;
}

// A window as the storage sees it: a 400 x 300 window at the origin of a 1024 x 768 screen at
// 96 dots per inch, with a 4-pixel sizing border, not shown yet.
class FakePlacementTarget : public PlacementTarget
{
public:
    WindowPlacement current = normalRect(0, 0, 400, 300);
    std::optional<WindowPlacement> applied; // the last placement handed over
    QSize screen{1024, 768};
    int dotsPerInch = 96;
    bool visible = false;
    bool resizable = true;
    bool minimized = false;
    QSize frame{4, 4};

    WindowPlacement placement() const override { return current; }
    void setPlacement(const WindowPlacement &placement) override
    {
        applied = placement;
        current = placement;
    }
    QSize primaryScreenSize() const override { return screen; }
    int pixelsPerInch() const override { return dotsPerInch; }
    bool isVisible() const override { return visible; }
    bool isResizable() const override { return resizable; }
    bool isMinimized() const override { return minimized; }
    QSize frameSize() const override { return frame; }

    // What showing the window does to its placement.
    void show()
    {
        visible = true;
        current.showCmd = 1;
    }
};

} // namespace lupora
