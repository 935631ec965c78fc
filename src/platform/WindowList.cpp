// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowList.h"

namespace lupora {

namespace {

// The first `length` characters, never splitting a character that takes two UTF-16 units.
QString cutTitle(const QString &title, int length)
{
    if (title.size() <= length)
        return title;
    if (length > 0 && title.at(length - 1).isHighSurrogate())
        --length;
    return title.left(length);
}

} // namespace

std::vector<PasteFromEntry> PasteFromEntries(const std::vector<TopLevelWindow> &windows,
                                             const QString &ownCaption)
{
    std::vector<PasteFromEntry> entries;
    for (const TopLevelWindow &window : windows) {
        if (!window.visible && !window.minimised)
            continue;
        const QString title = cutTitle(window.title, kMaxListedTitleLength);
        if (title == ownCaption || title.isEmpty() || window.desktopShell || window.ownWindow)
            continue;
        entries.push_back({title, window.id});
    }
    return entries;
}

} // namespace lupora
