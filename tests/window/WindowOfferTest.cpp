// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/WindowOffer.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

// Runs windowOfferFor over a table of capabilities: a window list gives Listed even beside a
// chooser, a chooser without a list gives the desktop's dialog, and live frames alone give None.
TEST(WindowOffer, ListsWhatItCanElseOffersTheDesktopsChooser)
{
    struct Case
    {
        const char *what;
        DesktopCapabilities can;
        WindowOffer offer;
    };
    const Case cases[] = {
        {"an X11 desktop", {.windowList = true, .windowCapture = true}, WindowOffer::Listed},
        {"a list wins over a chooser",
         {.windowList = true, .chosenWindow = true},
         WindowOffer::Listed},
        {"a portal that shares windows",
         {.liveFrames = true, .chosenWindow = true},
         WindowOffer::ChosenInDesktopDialog},
        {"a portal that shares monitors only", {.liveFrames = true}, WindowOffer::None},
        {"no desktop", {}, WindowOffer::None},
    };
    for (const Case &c : cases) {
        // Names the row in a failure message, as the rows share one check.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(windowOfferFor(c.can), c.offer);
    }
}

} // namespace
} // namespace lupora
