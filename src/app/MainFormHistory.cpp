// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The history list: its entries rebuilt from the settings, and showing the selected entry's
// picture at the zoom and scroll position it had.
#include "app/MainForm.h"
#include "controls/FlickerlessPaintBox.h"
#include "controls/NewScrollBox.h"
#include "controls/StatusBar.h"
#include "history/TempFileNames.h"
#include "pictures/PictureStore.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSignalBlocker>

namespace lupora {

namespace {

// An entry's text, as the settings store it: the mark and the picture's full path.
constexpr QLatin1Char kHistoryEntryMark('~');

// The name AddToHistory is given for a picture without a file of its own.
constexpr char kClipboardName[] = "clipboard";

QString entryText(const QString &path)
{
    return kHistoryEntryMark + path;
}

} // namespace

void TForm1::RebuildHistory()
{
    QStringList stored;
    for (int i = 0; i < lbHistory->count(); ++i)
        stored << lbHistory->item(i)->text();
    const QSignalBlocker quiet(lbHistory);
    lbHistory->clear();
    m_history.Entries.clear();
    if (!SaveHistory1->isChecked())
        return;
    for (const QString &text : std::as_const(stored)) {
        if (!text.startsWith(kHistoryEntryMark))
            continue;
        TLBRecord record{text.mid(1), 0, 0, 0};
        if (!QFile::exists(record.FileName))
            continue;
        ReadRecordDetails(m_history.RecordDetails, record, m_state.zoomPercent);
        m_history.Entries.push_back(record);
        lbHistory->addItem(entryText(record.FileName));
    }
    m_history.publishPictures();
    // Large pictures take long to decode: their thumbnails are made on a worker while the
    // window shows, each entry showing its background until its thumbnail is there.
    QStringList pictures;
    for (const TLBRecord &record : m_history.Entries) {
        m_history.Thumbnails.markPending(record.FileName);
        pictures << record.FileName;
    }
    m_thumbnailBuilder->start(pictures, m_history.Thumbnails.folder());
    updateActions();
}

TLBRecord *TForm1::selectedRecord()
{
    const int index = lbHistory->currentRow();
    if (index < 0 || index >= int(m_history.Entries.size()))
        return nullptr;
    return &m_history.Entries[size_t(index)];
}

void TForm1::selectHistoryRow(int row)
{
    const QSignalBlocker quiet(lbHistory);
    lbHistory->setCurrentRow(row);
    actPasteImageUpdate();
}

void TForm1::lbHistoryClick()
{
    actPasteImageUpdate();
    m_state.historyIndex = lbHistory->currentRow();
    lblHistoryItemIndex->setText(QString::number(m_state.historyIndex));

    // An entry whose file is gone leaves the view as it is: switching to its source would show
    // whatever picture that source held last.
    if (const TLBRecord *record = selectedRecord(); record && !QFile::exists(record->FileName)) {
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

    UncheckGroup(2);
    actPasteImage->setChecked(true);
    chooseSource(ViewSourceKind::Paste);
    FPasteWasDown = m_state.source == ViewSourceKind::Paste;

    TLBRecord *record = selectedRecord();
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
    CheckZoomMenuItems();
}

std::optional<QString> TForm1::AddToHistory(const QImage &bitmap, const QString &name)
{
    QString path = name;
    if (name == QLatin1String(kClipboardName)) {
        // A picture without a file of its own is kept in a private file of ours.
        const HistoryFiles::KeptPicture kept = m_history.keepPicture(bitmap);
        if (!kept.error.isEmpty())
            return kept.error;
        path = kept.path;
        FSourceBitmap = bitmap;
        m_pictures->remember(path, bitmap);
        StatusBar1->setPanelText(1, QStringLiteral("Clipboard image"));
    } else {
        StatusBar1->setPanelText(1, fileStatusText(path));
    }
    const TLBRecord record{path, 100, 0, 0};
    if (std::optional<QString> error = makeThumbnailFor(bitmap, path)) {
        // No entry lists the picture written above: it goes, as if never pasted.
        m_history.releasePictures({path});
        return error;
    }
    m_history.Entries.push_back(record);
    lbHistory->addItem(entryText(path));
    AddRecordDetails(m_history.RecordDetails, record);
    m_history.publishPictures();
    selectHistoryRow(lbHistory->count() - 1);
    updateActions(); // the history column shows in window mode once it lists something
    lbHistoryClick();
    return std::nullopt;
}

bool TForm1::IsClipboardImageSelected()
{
    const TLBRecord *record = selectedRecord();
    return record && isTemporaryPicture(record->FileName);
}

void TForm1::Removefromhistory1Click()
{
    const int index = lbHistory->currentRow();
    if (index < 0 || index >= int(m_history.Entries.size()))
        return;
    const QString path = m_history.Entries[size_t(index)].FileName;
    forgetThumbnailOf(path);
    m_history.Entries.erase(m_history.Entries.begin() + index);
    {
        const QSignalBlocker quiet(lbHistory);
        delete lbHistory->takeItem(index);
    }
    m_history.releasePictures({path});
    selectHistoryRow(-1);
    updateActions();
}

void TForm1::Clearhistory1Click()
{
    if (lbHistory->count() > 3 &&
        QMessageBox::question(
            this, QStringLiteral("Confirm"),
            QStringLiteral("Are you sure that you want to clear all of the history items?\r\r"
                           "[automatically prompted when clearing more than 3 images]"),
            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    lbHistory->hide();
    const auto showAgain = qScopeGuard([this] { lbHistory->show(); });
    // This run's pictures, listed or not, and the kept pictures of earlier runs that the
    // cleared entries list.
    for (const QString &path : std::as_const(m_history.TempFiles)) {
        if (QFile::exists(path))
            QFile::remove(path);
    }
    m_history.TempFiles.clear();
    QStringList removed;
    for (const TLBRecord &record : m_history.Entries) {
        forgetThumbnailOf(record.FileName);
        removed << record.FileName;
    }
    m_history.Entries.clear();
    {
        const QSignalBlocker quiet(lbHistory);
        lbHistory->clear();
    }
    m_history.releasePictures(removed);
    actPasteImageUpdate();
    updateActions();
}

void TForm1::PopupMenu1Popup()
{
    Removefromhistory1->setEnabled(lbHistory->currentRow() >= 0);
    Clearhistory1->setEnabled(lbHistory->count() > 0);
}

void TForm1::thumbnailMade(const QString &picture, const QString &thumbnail)
{
    m_history.Thumbnails.add(picture, thumbnail);
    m_thumbnailCache.forget(picture);
    lbHistory->viewport()->update();
}

std::optional<QString> TForm1::makeThumbnailFor(const QImage &bitmap, const QString &path)
{
    return m_history.Thumbnails.MakeThumbnail(bitmap, path);
}

void TForm1::forgetThumbnailOf(const QString &path)
{
    m_history.Thumbnails.RemoveThumbnail(path);
    m_thumbnailCache.forget(path);
}

std::optional<QImage> TForm1::thumbnailToDraw(const QString &path)
{
    if (!QFile::exists(m_history.Thumbnails.ThumbnailFileFor(path)))
        return std::nullopt;
    return m_thumbnailCache.thumbnailFor(path);
}

void TForm1::setThumbnailSize(int itemHeight)
{
    m_state.historyItemHeight = itemHeight;
    updateActions();
}

} // namespace lupora
