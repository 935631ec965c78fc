// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "magnifier/EdgeSnap.h"

#include <cstdlib>

namespace lupora {

namespace {

// The snapped start of a window span in one direction; ends are exclusive.
int snappedStart(int start, int length, int areaStart, int areaLength, int distance)
{
    if (std::abs(start - areaStart) <= distance)
        return areaStart;
    const int areaEnd = areaStart + areaLength;
    if (std::abs(start + length - areaEnd) <= distance)
        return areaEnd - length;
    return start;
}

} // namespace

QPoint snappedToEdges(const QRect &window, const QRect &workArea, int distance)
{
    return {snappedStart(window.x(), window.width(), workArea.x(), workArea.width(), distance),
            snappedStart(window.y(), window.height(), workArea.y(), workArea.height(), distance)};
}

} // namespace lupora
