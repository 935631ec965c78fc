// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>

namespace lupora {

class PictureHistory;

// The history as a list view sees it: one row per entry, its text the entry's stored form
// ("~path"), which HistoryItemDelegate draws as the entry's thumbnail. It follows the history's
// signals; the entries stay the history's, and nothing is written back through it.
class HistoryListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit HistoryListModel(const PictureHistory &history, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Whether rows are being added or removed right now: a view's current row moves by itself
    // then, which is no choice of the user's.
    bool isChangingRows() const { return m_changingRows; }

private:
    void entryAdded(int row);
    void entryRemoved(int row);
    void entriesReset();

    const PictureHistory &m_history;
    // The rows the views know of: the history has changed already when it tells, and views are
    // told of a change before it counts.
    int m_rows = 0;
    bool m_changingRows = false;
};

} // namespace lupora
