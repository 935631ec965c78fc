// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace lupora {

// Keeps `window` above other windows or lets it go behind them, in place: the window keeps its
// position and size.
void setStaysOnTop(QWidget &window, bool onTop);

} // namespace lupora
