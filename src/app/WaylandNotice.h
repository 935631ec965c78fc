// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace lupora {

struct SessionChoice;

// Under Wayland the X server Lupora reads is XWayland, which holds only the windows of X11
// programs; the rest of the screen reads as black. Through the desktop portal the screen is
// read once the user shares it, and the pointer is known only where the desktop tells it. On either
// this tells the user in a non-modal note over `window` (object name "WaylandNotice") and answers
// true; otherwise it does nothing and answers false.
bool explainWaylandLimit(QWidget *window, const SessionChoice &session);

} // namespace lupora
