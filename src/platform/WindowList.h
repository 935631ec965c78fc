// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace lupora {

// A top-level window of the desktop, as the display server names it; 0 names no window.
using WindowId = quint32;

// What Lupora needs to know of a top-level window to offer it for capture.
struct TopLevelWindow
{
    WindowId id = 0;
    QString title;             // the whole title, as the window's owner set it
    bool visible = false;      // shown on the screen now
    bool minimised = false;    // iconified: neither shown nor closed
    QRect frame;               // the window with its decorations, in screen coordinates
    bool ownWindow = false;    // one of Lupora's own windows
    bool desktopShell = false; // the desktop shell's own: its background or one of its panels
};

// The top-level windows of the desktop. Coordinates are device pixels of the whole desktop, the
// primary monitor's top-left at 0, 0.
class WindowList
{
public:
    virtual ~WindowList() = default;

    // Every top-level client window, front to back (the topmost first).
    virtual std::vector<TopLevelWindow> topLevelWindows() = 0;

    // A fresh look at one window; nothing when it no longer exists.
    virtual std::optional<TopLevelWindow> window(WindowId id) = 0;
};

// Titles longer than this are offered cut to their first this many characters.
inline constexpr int kMaxListedTitleLength = 200;

// One window offered by "Paste From...".
struct PasteFromEntry
{
    QString caption;
    WindowId id = 0;
    friend bool operator==(const PasteFromEntry &, const PasteFromEntry &) = default;
};

// The windows offered for capture, in the order given (front to back): each visible or
// minimised, with a title once cut to kMaxListedTitleLength characters that is neither empty nor
// `ownCaption` (another copy of Lupora's main window), and neither one of Lupora's own windows
// nor one of the desktop shell's.
std::vector<PasteFromEntry> PasteFromEntries(const std::vector<TopLevelWindow> &windows,
                                             const QString &ownCaption);

// A window list with no windows, for a desktop that cannot list any.
class NoWindowList : public WindowList
{
public:
    std::vector<TopLevelWindow> topLevelWindows() override { return {}; }
    std::optional<TopLevelWindow> window(WindowId) override { return std::nullopt; }
};

} // namespace lupora
