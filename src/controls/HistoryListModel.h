// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace lupora {

class PictureHistory;

// The history as a list view sees it: one row per entry, its text the entry's stored form
// ("~path"), which HistoryItemDelegate draws as the entry's thumbnail. It follows the history's
// signals; nothing is written back through it.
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
    // The rows as the views know them: the history has changed already when it tells, while
    // views must still read the old rows until they are told.
    QStringList m_rows;
    bool m_changingRows = false;
};

} // namespace lupora
