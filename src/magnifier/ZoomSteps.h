// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

namespace lupora {

inline constexpr int kMinZoomPercent = 5;
inline constexpr int kMaxZoomPercent = 3200;
inline constexpr int kDefaultZoomPercent = 200;
inline constexpr std::array<int, 11> kZoomPresets{100, 125, 150, 175, 200, 250,
                                                  300, 400, 500, 750, 1000};

// Which item of the Zoom menu carries the tick; the "+" and "-" keys step from it.
struct ZoomTick
{
    enum class Kind { None, Preset, Custom };
    Kind kind = Kind::None;
    int preset = 0; // the ticked preset's percent when kind is Preset

    static ZoomTick none() { return {}; }
    static ZoomTick custom() { return {Kind::Custom, 0}; }
    static ZoomTick onPreset(int percent) { return {Kind::Preset, percent}; }
};

// The item that carries the tick at `zoom`: its preset, or "Custom..." for any other zoom; the
// default preset before any zoom is set (0).
ZoomTick zoomTickFor(int zoom);

// True when `percent` is one of the Zoom menu's presets.
bool isZoomPreset(int percent);

// The menu caption of a preset: the number, one space, a percent sign ("200 %").
QString zoomPresetCaption(int percent);

// The zoom the "+" key leads to from `zoom` with `tick` in the Zoom menu: the next preset up,
// or 5 % more (rounded down) from a custom zoom or from the top preset. Not clamped.
int zoomStepUp(int zoom, ZoomTick tick);

// The zoom the "-" key leads to: the next preset down, or 5 % less (the step rounded down)
// from a custom zoom or from the bottom preset. Not clamped.
int zoomStepDown(int zoom, ZoomTick tick);

} // namespace lupora
