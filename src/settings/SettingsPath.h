// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace lupora {

inline constexpr char kSettingsFileName[] = "Lupora.ini";

// The one settings file of every window: "Lupora.ini" in $XDG_CONFIG_HOME, or in ~/.config when
// that variable is unset, empty or not an absolute path.
QString settingsFilePath();

} // namespace lupora
