// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Desktop.h"

#include <memory>

namespace lupora {

// Picks the implementation: LUPORA_SCREEN=x11, fake or null steers it (tests); by default the
// X11 desktop when an X display can be opened, otherwise a null desktop that shows black.
std::unique_ptr<Desktop> createDesktop();

} // namespace lupora
