// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/WindowList.h"

namespace lupora {

// Brings top-level windows (Lupora's own or another program's) to the screen and to the front.
class WindowActivation
{
public:
    virtual ~WindowActivation() = default;

    // Shows a hidden or minimised window; false when it no longer exists. The window may reach
    // the screen a moment later: callers that read the screen wait first.
    virtual bool showWindow(WindowId id) = 0;

    // Makes the window the active one, in front of the others, restoring it first when it is
    // minimised. True when it is the active window afterwards (at once when it already was).
    virtual bool activate(WindowId id) = 0;
};

// Activation where there are no windows to activate: it always fails.
class NoWindowActivation : public WindowActivation
{
public:
    bool showWindow(WindowId) override { return false; }
    bool activate(WindowId) override { return false; }
};

} // namespace lupora
