// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/WindowingFeatures.h"

namespace lupora {

WindowingFeatures WindowingFeatures::of(QStringView platformName)
{
    if (platformName.startsWith(u"wayland"))
        return {.docking = false, .stayOnTop = false};
    return {};
}

} // namespace lupora
