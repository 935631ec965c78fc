// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ClipboardReader.h"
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

// A reader of the clipboard that never waits for its owner, where the toolkit's own clipboard
// would: on X11 (also XWayland), whatever the screen's back end. Null elsewhere (a Wayland
// clipboard announces its types with its content, and the toolkit reads that content with a
// bound of its own), and where no X display can be opened.
std::unique_ptr<ClipboardReader> createClipboardReader();

} // namespace lupora
