// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/HistoryListModel.h"

#include "history/PictureHistory.h"

#include <QScopedValueRollback>

namespace lupora {

HistoryListModel::HistoryListModel(const PictureHistory &history, QObject *parent)
    : QAbstractListModel(parent), m_history(history), m_rows(history.count())
{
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
    return parent.isValid() ? 0 : m_rows;
}

QVariant HistoryListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_history.count())
        return {};
    return PictureHistory::entryText(m_history.entry(index.row()).FileName);
}

void HistoryListModel::entryAdded(int row)
{
    const QScopedValueRollback changing(m_changingRows, true);
    beginInsertRows({}, row, row);
    ++m_rows;
    endInsertRows();
}

void HistoryListModel::entryRemoved(int row)
{
    const QScopedValueRollback changing(m_changingRows, true);
    beginRemoveRows({}, row, row);
    --m_rows;
    endRemoveRows();
}

void HistoryListModel::entriesReset()
{
    const QScopedValueRollback changing(m_changingRows, true);
    beginResetModel();
    m_rows = m_history.count();
    endResetModel();
}

} // namespace lupora
