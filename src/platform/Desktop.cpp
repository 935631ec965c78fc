// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Desktop.h"

#include "platform/WindowActivation.h"
#include "platform/WindowList.h"

namespace lupora {

WindowList &Desktop::windows()
{
    static NoWindowList none;
    return none;
}

WindowActivation &Desktop::windowActivation()
{
    static NoWindowActivation none;
    return none;
}

} // namespace lupora
