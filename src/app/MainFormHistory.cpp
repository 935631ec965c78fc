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

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QScopeGuard>
#include <QScrollBar>

namespace lupora {

namespace {

// An entry's text, as the settings store it: the mark and the picture's full path.
constexpr QLatin1Char kHistoryEntryMark('~');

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
    updateActions();
}

TLBRecord *TForm1::selectedRecord()
{
    const int index = lbHistory->currentRow();
    if (index < 0 || index >= int(m_history.Entries.size()))
        return nullptr;
    return &m_history.Entries[size_t(index)];
}

void TForm1::lbHistoryClick()
{
    m_state.historyIndex = lbHistory->currentRow();
    lblHistoryItemIndex->setText(QString::number(m_state.historyIndex));

    // The view is hidden while the picture changes, and the entry's scroll position is put back
    // once it shows again at its new size.
    PaintBox1->hide();
    const TLBRecord *shown = nullptr;
    const auto showAgain = qScopeGuard([this, &shown] {
        PaintBox1->show();
        if (shown) {
            ScrollBox1->verticalScrollBar()->setValue(shown->VScroll);
            ScrollBox1->horizontalScrollBar()->setValue(shown->HScroll);
        }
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
    if (!QFile::exists(path))
        return;
    if (isTemporaryPicture(path)) {
        showPastedPicture(loadPicture(path));
        SetZoom(record->Zoom, m_state.historyIndex);
        StatusBar1->setPanelText(1, QStringLiteral("Clipboard image"));
    } else {
        LoadImageFile(path);
        SetZoom(record->Zoom, m_state.historyIndex);
        StatusBar1->setPanelText(1, QStringLiteral("File: \"%1\"").arg(path));
    }
    CheckZoomMenuItems();
}

} // namespace lupora
