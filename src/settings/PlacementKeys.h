// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QString>

#include <optional>

namespace lupora {

class IniFile;
class PlacementTarget;

// The placement keys of a window's section: "Flags", "ShowCmd", "PixelsPerInch", "MinMaxPos",
// "NormPos" and "Visible". Each position is kept twice: under the key tagged with the primary
// screen's size ("NormPos(1024x768)"), so that each screen size finds its own, and plain, the
// last of all.

// Stored coordinates are bounded by this, far beyond any desktop, so that the target can take
// differences and sums of the edges it is handed without overflowing.
inline constexpr int kMaxStoredCoordinate = 1 << 24;

// Reads the placement and hands it to the target when one was stored at the target's current
// resolution.
void restorePlacement(const IniFile &ini, const QString &section, PlacementTarget &target);

// Writes the target's placement; `maximizedPosition`, when given, replaces the one the target
// reports. "Visible" is "1" when the window is being destroyed.
void storePlacement(IniFile &ini, const QString &section, const PlacementTarget &target,
                    std::optional<QPoint> maximizedPosition, bool destroying);

} // namespace lupora
