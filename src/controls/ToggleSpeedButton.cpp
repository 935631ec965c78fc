// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ToggleSpeedButton.h"

namespace lupora {

ToggleSpeedButton::ToggleSpeedButton(QWidget *parent) : QToolButton(parent)
{
    setCheckable(true);
    setAutoRaise(true);
}

} // namespace lupora
