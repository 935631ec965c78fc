// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QListView;

namespace lupora {

class HistoryItemDelegate;
class HistoryListModel;
class PictureHistory;

// The history column as the user works it: the list shows the history's entries as thumbnails,
// follows the history's selection, and an entry the user picks (a click, also on the entry
// already selected, or a move with the keys) is selected in the history and reported.
class HistoryListBinding : public QObject
{
    Q_OBJECT

public:
    HistoryListBinding(PictureHistory &history, QListView &list);

    // The rows' height; the entries are drawn again when it changes.
    void setItemHeight(int height);

signals:
    // The user picked the history's selected entry.
    void picked();

private:
    void currentRowChanged(int row);
    void showSelection(int row);

    PictureHistory &m_history;
    QListView &m_list;
    HistoryListModel *m_model;
    HistoryItemDelegate *m_delegate;
};

} // namespace lupora
