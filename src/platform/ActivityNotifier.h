// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace lupora {

// Tells a caller with nothing to do when the pointer or the screen may have changed, so that it
// rests instead of polling.
class ActivityNotifier
{
public:
    virtual ~ActivityNotifier() = default;

    // Calls `wake` once, from the event loop, when something may have happened that cursorPos()
    // or contentsChanged() would report: pointer motion or drawing, as the source hears of it,
    // and what no event tells (a pointer warped by a program), which the source asks itself
    // every `checkMs`: the caller's own period, as cheaply as the source can. A caller with
    // nothing to do then rests until woken instead of polling. False (and `wake` is dropped)
    // when the source cannot tell, or when something has already happened: the caller must go
    // on polling.
    virtual bool wakeOnActivity(std::function<void()> wake, int checkMs) = 0;
};

} // namespace lupora
