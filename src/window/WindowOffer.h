// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DesktopCapabilities.h"

namespace lupora {

// How "Paste From..." offers windows on a desktop: one item per window where the desktop lists
// them; one item that opens the desktop's own chooser where only that can pick a window (a
// Wayland desktop's portal that shares windows); none where neither can (a portal that shares
// monitors only).
enum class WindowOffer { Listed, ChosenInDesktopDialog, None };

WindowOffer windowOfferFor(const DesktopCapabilities &can);

} // namespace lupora
