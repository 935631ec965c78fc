// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Still pictures and the history: showing a file's or a pasted picture, the scroll position and
// zoom each history entry remembers, and the entries the user picks, adds and clears.
#include "app/AreaInspector.h"
#include "app/MainForm.h"
#include "controls/FlickerlessPaintBox.h"
#include "controls/NewScrollBox.h"
#include "controls/StatusBar.h"
#include "history/TempFileNames.h"
#include "pictures/PictureStore.h"
#include "view/ViewSources.h"

#include <QFile>
#include <QListView>
#include <QScopeGuard>
#include <QScrollBar>

namespace lupora {

namespace {

// The name AddToHistory is given for a picture without a file of its own.
constexpr char kClipboardName[] = "clipboard";

} // namespace

void TForm1::LoadImageFile(const QString &path,
                           const std::function<void(const StoredPicture &)> &loaded)
{
    // Until a picture that is not held yet is decoded, the view shows none (not the file
    // shown before) and the window stays usable.
    m_sources->file().stop();
    m_sources->file().setPicture(QImage());
    m_areaInspector->forgetArea();
    m_pictures->setReading(m_state.useColorProfiles, m_state.applyOrientation);
    m_pictures->request(path, [this, loaded](const StoredPicture &picture) {
        showFilePicture(picture);
        if (picture.complete && loaded)
            loaded(picture);
    });
}

void TForm1::showFilePicture(const StoredPicture &picture)
{
    // A file that cannot be decoded shows what could be read of it, or nothing; the reason
    // goes to the status bar (fileStatusText).
    AnimatedPictureView &view = m_sources->file();
    view.setPicture(picture.image, picture.size);
    view.start(picture.animation);
    PaintBox1->resizeToDevice(view.contentSize(m_state.zoomPercent, {}));
    PaintBox1->update();
    if (!picture.waitedFor)
        return;
    // Decoded after the entry was chosen: its status and scroll position were set for a view
    // without the picture.
    if (picture.complete)
        StatusBar1->setPanelText(1, fileStatusText(picture.path));
    restoreScrollPositionOf(picture.path);
}

QString TForm1::fileStatusText(const QString &path) const
{
    const QString problem = m_pictures->problemOf(path);
    const QString note = m_pictures->noteOf(path);
    const QString ending = note.isEmpty() ? QString() : QStringLiteral(" - ") + note;
    if (problem.isEmpty())
        return QStringLiteral("File: \"%1\"").arg(path) + ending;
    // The reason first: a long path would push it out of a narrow window's status bar.
    QString reason = problem;
    reason[0] = reason[0].toUpper();
    return QStringLiteral("%1: \"%2\"").arg(reason, path) + ending;
}

void TForm1::readPicturesAsChosen()
{
    m_history.setReading(m_state.useColorProfiles, m_state.applyOrientation);
    if (!m_pictures->setReading(m_state.useColorProfiles, m_state.applyOrientation))
        return;
    const TLBRecord *record = m_history.selectedEntry();
    if (m_state.source == ViewSourceKind::File && record && !isTemporaryPicture(record->FileName))
        LoadImageFile(record->FileName);
}

void TForm1::showPastedFile(const QString &path)
{
    // The picture just pasted is held already: its file is read only when another entry (or
    // a changed file) was shown in between.
    m_pictures->request(path, [this](const StoredPicture &picture) {
        m_sources->paste().setPicture(picture.image, picture.size);
        fitViewToScrollBox();
        if (picture.waitedFor)
            restoreScrollPositionOf(picture.path);
    });
}

void TForm1::restoreScrollPositionOf(const QString &path)
{
    if (const TLBRecord *record = m_history.selectedEntry(); record && record->FileName == path)
        ScrollBox1->restoreScrollPosition(record->HScroll, record->VScroll);
}

void TForm1::StoreScrollPosition()
{
    m_history.recordScroll(ScrollBox1->horizontalScrollBar()->value(),
                           ScrollBox1->verticalScrollBar()->value());
}

void TForm1::rescaleSelectedEntry(int oldZoom, int historyIndex)
{
    const int row = historyIndex == -1 ? m_history.selectedRow() : historyIndex;
    const std::optional<QPoint> position = m_history.rezoom(row, m_state.zoomPercent, oldZoom);
    if (!position)
        return;
    if (isTemporaryPicture(m_history.entry(row).FileName)) {
        fitViewToScrollBox();
    } else {
        chooseSource(ViewSourceKind::File);
        PaintBox1->resize(0, 0);
        fitViewToScrollBox();
        PaintBox1->update();
    }
    ScrollBox1->verticalScrollBar()->setValue(position->y());
    ScrollBox1->horizontalScrollBar()->setValue(position->x());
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
    const bool pasted = isTemporaryPicture(path);
    if (pasted)
        showPastedFile(path);
    else
        LoadImageFile(path);
    SetZoom(record->Zoom, m_state.historyIndex);
    StatusBar1->setPanelText(1, pasted ? QStringLiteral("Clipboard image") : fileStatusText(path));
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
        m_pictures->remember(path, bitmap);
        StatusBar1->setPanelText(1, QStringLiteral("Clipboard image"));
    } else {
        StatusBar1->setPanelText(1, fileStatusText(path));
    }
    m_history.add(path, bitmap);
    actPasteImageUpdate();
    updateActions(); // the history column shows in window mode once it lists something
    lbHistoryClick();
    return std::nullopt;
}

} // namespace lupora
