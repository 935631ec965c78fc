// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

namespace lupora::testing {

// Moves the X pointer to `root` (device pixels of the root window) as a mouse does, through
// XTEST, and returns once the server has done it. Unlike a warp (QCursor::setPos), this motion
// raises the raw-motion events that the live view listens to.
void moveMouseTo(QPoint root);

} // namespace lupora::testing
