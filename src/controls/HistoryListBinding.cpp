// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/HistoryListBinding.h"

#include "controls/HistoryItemDelegate.h"
#include "controls/HistoryListModel.h"
#include "history/PictureHistory.h"

#include <QListView>

namespace lupora {

HistoryListBinding::HistoryListBinding(PictureHistory &history, QListView &list)
    : QObject(&list), m_history(history), m_list(list),
      m_model(new HistoryListModel(history, &list)),
      m_delegate(new HistoryItemDelegate(
          [&history](const QString &path) { return history.thumbnailToDraw(path); }, &list))
{
    list.setModel(m_model);
    list.setItemDelegate(m_delegate);
    connect(&history, &PictureHistory::selectionChanged, this, &HistoryListBinding::showSelection);
    connect(list.selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { currentRowChanged(current.row()); });
    connect(&list, &QListView::clicked, this, [this](const QModelIndex &index) {
        m_history.select(index.row());
        emit picked();
    });
}

void HistoryListBinding::setItemHeight(int height)
{
    if (m_delegate->itemHeight() == height)
        return;
    m_delegate->setItemHeight(height);
    m_list.doItemsLayout(); // every entry drawn again at the new height
}

void HistoryListBinding::currentRowChanged(int row)
{
    // Rows coming and going move the current row by themselves, and the list following the
    // history's own selection reports it back: neither is the user's choice.
    if (m_model->isChangingRows() || row == m_history.selectedRow())
        return;
    m_history.select(row);
    emit picked();
}

void HistoryListBinding::showSelection(int row)
{
    m_list.selectionModel()->setCurrentIndex(m_model->index(row),
                                             QItemSelectionModel::ClearAndSelect);
}

} // namespace lupora
