// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/WindowOffer.h"

namespace lupora {

// A window list wins when both capabilities are present; the desktop's chooser is offered only
// without one.
WindowOffer windowOfferFor(const DesktopCapabilities &can)
{
    if (can.windowList)
        return WindowOffer::Listed;
    if (can.chosenWindow)
        return WindowOffer::ChosenInDesktopDialog;
    return WindowOffer::None;
}

} // namespace lupora
