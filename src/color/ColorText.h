// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace lupora {

// A channel value 0..255 right-aligned in three characters: "  5", " 42", "200".
QString PadDecimal3(int value);

// A channel readout: the prefix, the padded decimal, one space and two upper-case hex digits,
// for example "R:  5 05" or "R:200 C8".
QString channelReadout(const QString &prefix, int value);

} // namespace lupora
