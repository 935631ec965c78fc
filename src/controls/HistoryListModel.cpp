// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/HistoryListModel.h"

#include "history/PictureHistory.h"

#include <QScopedValueRollback>

namespace lupora {

// Keeps a text copy of the history's entries and serves it to views through rowCount and data. The
// history's signals drive it: a handler raises the changing flag, announces the change, edits the
// copy and closes the announcement, so views see rows move in step with their notices.
HistoryListModel::HistoryListModel(const PictureHistory &history, QObject *parent)
    : QAbstractListModel(parent), m_history(history)
{
    entriesReset();
    connect(&history, &PictureHistory::entryAdded, this, &HistoryListModel::entryAdded);
    connect(&history, &PictureHistory::entryRemoved, this, &HistoryListModel::entryRemoved);
    connect(&history, &PictureHistory::entriesReset, this, &HistoryListModel::entriesReset);
    connect(&history, &PictureHistory::entryChanged, this, [this](int row) {
        const QModelIndex changed = index(row);
        emit dataChanged(changed, changed);
    });
}

int HistoryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant HistoryListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows.size())
        return {};
    return m_rows[index.row()];
}

void HistoryListModel::entryAdded(int row)
{
    // The flag drops when the function returns, after endInsertRows, so it is still up while views
    // react to the new row.
    const QScopedValueRollback changing(m_changingRows, true);
    beginInsertRows({}, row, row);
    m_rows.insert(row, PictureHistory::entryText(m_history.entry(row).FileName));
    endInsertRows();
}

void HistoryListModel::entryRemoved(int row)
{
    const QScopedValueRollback changing(m_changingRows, true);
    // Views are told first, while the copy still holds the row they may read.
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

void HistoryListModel::entriesReset()
{
    const QScopedValueRollback changing(m_changingRows, true);
    beginResetModel();
    // The copy is rebuilt from the history's paths in their order, since a reset names no rows.
    m_rows.clear();
    for (const QString &path : m_history.paths())
        m_rows << PictureHistory::entryText(path);
    endResetModel();
}

} // namespace lupora
