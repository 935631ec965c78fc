// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/ActionTable.h"

#include <functional>
#include <vector>

class QListView;
class QWidget;

namespace lupora {

class PictureHistory;
struct WindowState;

// The history column's commands: whether the history is kept from one start to the next, the
// thumbnails' size, and removing entries (the selected one, or all of them after asking when
// there are more than three), with the column's context menu ("PopupMenu1").
class HistoryMenu
{
public:
    // `entriesChanged` runs after entries were removed, `lookChanged` after the thumbnails' size
    // changed: the window shows what follows from them.
    HistoryMenu(PictureHistory &history, WindowState &state, QListView &list, QWidget &window,
                std::function<void()> entriesChanged, std::function<void()> lookChanged);

    // The commands, as rows of the window's command table.
    std::vector<ActionRow> rows();
    // Makes the column's context menu from the rows in `table`.
    void createMenu(ActionTable &table);

private:
    void clear();

    PictureHistory &m_history;
    WindowState &m_state;
    QListView &m_list;
    QWidget &m_window; // the confirmation's parent
    std::function<void()> m_entriesChanged;
    std::function<void()> m_lookChanged;
};

} // namespace lupora
