// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "color/VisionSimulation.h"
#include "magnifier/DockGeometry.h"

#include <QString>

#include <cstdint>

namespace lupora {

// What the view shows; the three source toggles of the tool bar show it, at most one down.
enum class ViewSourceKind { None, File, Paste, Desktop };

// The main window's state as its handlers change it and its settings store it. The widgets only
// show it: the window derives every toggle, tick, label and visibility from it in one place
// (TForm1::updateActions), and nothing reads a widget back into it.
struct WindowState
{
    ViewSourceKind source = ViewSourceKind::None;
    // Shown by the pin buttons (btnPin while on top, btnUnPin otherwise) and the menu's tick;
    // the window's style follows from the first tick on.
    bool stayOnTop = true;
    // Viewport mode (the view alone under the menu) or window mode; the two menu items show it.
    bool viewportMode = false;
    // Whether closing the window hides it in the notification area ("Close minimizes to tray").
    bool closeToTray = false;
    // The screen edge the window is docked to, if any.
    DockEdge dockEdge = DockEdge::None;
    // The selected history entry (lblHistoryItemIndex shows it); -1 for none.
    int historyIndex = 0;
    // The zoom in percent (lblZoomPercent, the status bar and the zoom menus show it); 0 until
    // the stored settings are applied.
    int zoomPercent = 0;
    // The live view stands still ("F"): the timer stops until it is pressed again.
    bool frozen = false;
    // The history list's row height, which is the thumbnail size (24, 64 or 128), and the
    // width of the history column.
    int historyItemHeight = 64;
    int historyColumnWidth = 113;
    // Whether the history is kept for the next start.
    bool saveHistory = true;
    bool statusBarShown = true;
    bool crosshairsShown = false;
    // The timer's period in milliseconds (a typed negative period is kept as its unsigned value,
    // which stops the view).
    std::uint32_t refreshRate = 80;
    // The ticks of the small, medium and large thumbnail items: stored, never set by the
    // program (choosing a size leaves them as they are).
    bool smallThumbnailsTicked = false;
    bool mediumThumbnailsTicked = false;
    bool largeThumbnailsTicked = false;
    // Lets the desktop share the same screen again without its dialog, where the screen is
    // read only through a share the user grants (a Wayland session); empty for none.
    QString screenShareToken;
    // Lines between the magnified pixels ("Pixel Grid"), drawn from the zoom that leaves room.
    bool pixelGridShown = false;
    // How the view shows colours ("Simulate Color Vision"); the true colours are still what is
    // grabbed, copied and saved.
    ColorVision colorVision = ColorVision::None;
    // Whether Save Viewport and Copy Viewport give the simulated colours ("Save as Simulated");
    // for this run only, so a simulated file is never written by surprise after a restart.
    bool saveAsSimulated = false;
    // Whether pictures are decoded to the sRGB colours their colour profile says ("Use colour
    // profiles"), and turned as their metadata says ("Apply orientation"); off, they show their
    // stored numbers and layout.
    bool useColorProfiles = true;
    bool applyOrientation = true;
};

} // namespace lupora
