// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The history list: it shows the history's entries, tells it which one the user picks and shows
// the picked entry's picture at the zoom and scroll position it had.
#include "app/MainForm.h"
#include "controls/FlickerlessPaintBox.h"
#include "controls/HistoryItemDelegate.h"
#include "controls/HistoryListModel.h"
#include "controls/NewScrollBox.h"
#include "controls/StatusBar.h"
#include "history/TempFileNames.h"
#include "pictures/PictureStore.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QScopeGuard>

namespace lupora {

namespace {

// The name AddToHistory is given for a picture without a file of its own.
constexpr char kClipboardName[] = "clipboard";

} // namespace

void TForm1::connectHistoryList()
{
    m_historyList = new HistoryListModel(m_history, lbHistory);
    lbHistory->setModel(m_historyList);
    m_historyDelegate = new HistoryItemDelegate(
        [this](const QString &path) { return m_history.thumbnailToDraw(path); }, lbHistory);
    lbHistory->setItemDelegate(m_historyDelegate);
    connect(&m_history, &PictureHistory::selectionChanged, this, &TForm1::showHistorySelection);
    // A click shows the entry again (also the one already selected), and so does moving the
    // selection with the keys; the program's own selections call lbHistoryClick themselves.
    connect(lbHistory->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { lbHistoryCurrentChanged(current.row()); });
    connect(lbHistory, &QListView::clicked, this, [this](const QModelIndex &index) {
        m_history.select(index.row());
        lbHistoryClick();
    });
}

void TForm1::lbHistoryCurrentChanged(int row)
{
    // Rows coming and going move the current row by themselves, and the list following the
    // history's own selection reports it back: neither is the user's choice.
    if (m_historyList->isChangingRows() || row == m_history.selectedRow())
        return;
    m_history.select(row);
    lbHistoryClick();
}

void TForm1::showHistorySelection(int row)
{
    lbHistory->selectionModel()->setCurrentIndex(m_historyList->index(row),
                                                 QItemSelectionModel::ClearAndSelect);
}

void TForm1::RebuildHistory()
{
    m_history.rebuild(m_state.saveHistory, m_state.zoomPercent);
    updateActions();
}

void TForm1::selectHistoryRow(int row)
{
    m_history.select(row);
    actPasteImageUpdate();
}

void TForm1::lbHistoryClick()
{
    actPasteImageUpdate();
    m_state.historyIndex = m_history.selectedRow();
    updateActions();

    // An entry whose file is gone leaves the view as it is: switching to its source would show
    // whatever picture that source held last.
    if (const TLBRecord *record = m_history.selectedEntry();
        record && !QFile::exists(record->FileName)) {
        StatusBar1->setPanelText(1, QStringLiteral("File not found: \"%1\"").arg(record->FileName));
        return;
    }

    // The view is hidden while the picture changes, and the entry's scroll position is put back
    // once it shows again at its new size.
    PaintBox1->hide();
    const TLBRecord *shown = nullptr;
    const auto showAgain = qScopeGuard([this, &shown] {
        PaintBox1->show();
        if (shown)
            ScrollBox1->restoreScrollPosition(shown->HScroll, shown->VScroll);
    });

    chooseSource(ViewSourceKind::Paste);

    const TLBRecord *record = m_history.selectedEntry();
    if (!record)
        return;
    shown = record;
    const QString path = record->FileName;
    if (isTemporaryPicture(path)) {
        showPastedFile(path);
        SetZoom(record->Zoom, m_state.historyIndex);
        StatusBar1->setPanelText(1, QStringLiteral("Clipboard image"));
    } else {
        LoadImageFile(path);
        SetZoom(record->Zoom, m_state.historyIndex);
        StatusBar1->setPanelText(1, fileStatusText(path));
    }
}

std::optional<QString> TForm1::AddToHistory(const QImage &bitmap, const QString &name)
{
    QString path = name;
    if (name == QLatin1String(kClipboardName)) {
        // A picture without a file of its own is kept in a private file of ours.
        const TemporaryPictures::Kept kept = m_history.keepPicture(bitmap);
        if (!kept.error.isEmpty())
            return kept.error;
        path = kept.path;
        FSourceBitmap = bitmap;
        m_pictures->remember(path, bitmap);
        StatusBar1->setPanelText(1, QStringLiteral("Clipboard image"));
    } else {
        StatusBar1->setPanelText(1, fileStatusText(path));
    }
    if (std::optional<QString> error = m_history.add(path, bitmap))
        return error;
    actPasteImageUpdate();
    updateActions(); // the history column shows in window mode once it lists something
    lbHistoryClick();
    return std::nullopt;
}

bool TForm1::IsClipboardImageSelected()
{
    return m_history.isTemporaryPictureSelected();
}

void TForm1::Removefromhistory1Click()
{
    if (m_history.selectedRow() < 0)
        return;
    m_history.removeSelected();
    actPasteImageUpdate();
    updateActions();
}

void TForm1::Clearhistory1Click()
{
    if (m_history.count() > 3 &&
        QMessageBox::question(
            this, QStringLiteral("Confirm"),
            QStringLiteral("Are you sure that you want to clear all of the history items?\r\r"
                           "[automatically prompted when clearing more than 3 images]"),
            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    lbHistory->hide();
    const auto showAgain = qScopeGuard([this] { lbHistory->show(); });
    m_history.clear();
    actPasteImageUpdate();
    updateActions();
}

void TForm1::PopupMenu1Popup()
{
    m_actions.action("Removefromhistory1")->setEnabled(m_history.selectedRow() >= 0);
    m_actions.action("Clearhistory1")->setEnabled(m_history.count() > 0);
}

void TForm1::setThumbnailSize(int itemHeight)
{
    m_state.historyItemHeight = itemHeight;
    updateActions();
}

} // namespace lupora
