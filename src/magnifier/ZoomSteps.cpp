// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "magnifier/ZoomSteps.h"

#include <algorithm>

namespace lupora {

namespace {

// 5 % of the zoom, rounded down: below 20 % the step is 0 and the zoom stays.
int fivePercentOf(int zoom)
{
    return zoom / 20;
}

} // namespace

bool isZoomPreset(int percent)
{
    return std::find(kZoomPresets.begin(), kZoomPresets.end(), percent) != kZoomPresets.end();
}

QString zoomPresetCaption(int percent)
{
    return QString::number(percent) + QStringLiteral(" %");
}

// The step starts from the ticked preset, not from `zoom`, which counts only where 5 % is added or
// nothing is ticked.
int zoomStepUp(int zoom, ZoomTick tick)
{
    switch (tick.kind) {
    case ZoomTick::Kind::None:
        return zoom;
    case ZoomTick::Kind::Custom:
        return zoom + fivePercentOf(zoom);
    case ZoomTick::Kind::Preset:
        break;
    }
    // The search relies on kZoomPresets being in ascending order. It finds the first preset
    // strictly above the tick, so 200 leads to 250.
    const auto next = std::upper_bound(kZoomPresets.begin(), kZoomPresets.end(), tick.preset);
    return next == kZoomPresets.end() ? zoom + fivePercentOf(zoom) : *next;
}

int zoomStepDown(int zoom, ZoomTick tick)
{
    switch (tick.kind) {
    case ZoomTick::Kind::None:
        return zoom;
    case ZoomTick::Kind::Custom:
        // Up and down need not cancel, as each takes 5 % of its own start: 210 goes up to 220, and
        // 220 down to 209.
        return zoom - fivePercentOf(zoom);
    case ZoomTick::Kind::Preset:
        break;
    }
    const auto at = std::lower_bound(kZoomPresets.begin(), kZoomPresets.end(), tick.preset);
    // The bottom preset has nothing before it for std::prev to reach, so 100 goes to 95.
    return at == kZoomPresets.begin() ? zoom - fivePercentOf(zoom) : *std::prev(at);
}

ZoomTick zoomTickFor(int zoom)
{
    // Tested first, since 0 is no preset and would otherwise tick the custom item.
    if (zoom == 0)
        return ZoomTick::onPreset(kDefaultZoomPercent);
    return isZoomPreset(zoom) ? ZoomTick::onPreset(zoom) : ZoomTick::custom();
}

} // namespace lupora
