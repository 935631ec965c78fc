// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Desktop.h"
#include "platform/loader/SessionChoice.h"

#include <memory>

namespace lupora {

// The desktop of the back end chosen for the session (see SessionChoice.h). The X11 desktop
// falls back to a null desktop that shows black when no X display can be opened.
std::unique_ptr<Desktop> createDesktop(const SessionChoice &choice);

// The same for this process's environment; the environment variable LUPORA_SCREEN=x11, portal,
// fake or null steers it (tests, and trying the program without a screen to read).
std::unique_ptr<Desktop> createDesktop();

} // namespace lupora
