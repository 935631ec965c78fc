// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The commands that bring a still picture in: opening picture files and pasting the clipboard's
// picture (captures of a window or of the desktop go through the same paste steps).
#include "app/MainForm.h"
#include "controls/NewScrollBox.h"
#include "controls/StatusBar.h"
#include "controls/ToggleSpeedButton.h"
#include "dialogs/ErrorBox.h"
#include "dialogs/OpenPictureDialog.h"
#include "pictures/ClipboardPictures.h"
#include "pictures/PictureFilesToOpen.h"
#include "pictures/StoredPicture.h"
#include "view/ViewSources.h"

#include <QAction>
#include <QFileInfo>
#include <QListView>
#include <QScrollBar>

namespace lupora {

void TForm1::actPasteImageUpdate()
{
    const bool available = m_history.isTemporaryPictureSelected() || m_clipboard->holdsPicture();
    m_actions.action("actPasteImage")->setEnabled(available);
    btnPasteImage->setEnabled(available);
}

void TForm1::actOpenFileExecute()
{
    // What was on show before the command: a cancelled dialog goes back to it. (The saved
    // toggle states are not enough: the desktop's stays set from start-up after a paste.)
    const ViewSourceKind before = m_state.source;
    const QStringList files = askPictureFiles(this, m_openFolder);
    if (files.isEmpty()) {
        chooseSource(before); // cancelled: the toggles go back to what they were
        return;
    }
    m_openFolder = QFileInfo(files.first()).absolutePath();
    openFiles(files);
}

void TForm1::openPictureFiles(const QStringList &paths)
{
    const PictureFilesToOpen sorted = pictureFilesToOpen(paths);
    if (!sorted.files.isEmpty())
        openFiles(sorted.files);
    if (!sorted.problems.isEmpty())
        showErrorBox(this, problemsMessage(sorted.problems));
}

void TForm1::openFiles(const QStringList &files)
{
    m_history.select(m_history.count() - 1);
    // Several files: the list shows again once they are all in, or once another picture is
    // asked for before that.
    std::shared_ptr<QListView> listHidden;
    if (files.size() > 1) {
        lbHistory->hide();
        listHidden.reset(lbHistory, [](QListView *list) { list->show(); });
    }
    openFilesFrom(files, 0, std::move(listHidden));
}

void TForm1::openFilesFrom(const QStringList &files, int first,
                           const std::shared_ptr<void> &untilDone)
{
    LoadImageFile(files.at(first), [this, files, first, untilDone](const StoredPicture &picture) {
        const QString &file = files.at(first);
        // A file chosen on its own that shows nothing is worth a message (one that shows in
        // part says so in the status bar); of several, one that fails is passed over. Either
        // way it is listed: a file's entry always goes in.
        if (files.size() == 1 && picture.image.isNull())
            showErrorBox(this,
                         QStringLiteral("Cannot show \"%1\": %2.").arg(file, picture.problem));
        AddToHistory(picture.image, file);
        if (first + 1 < files.size()) {
            openFilesFrom(files, first + 1, untilDone);
            return;
        }
        if (auto *list = static_cast<QListView *>(untilDone.get()))
            list->show();
        // The last file is on show, at 100 %.
        SetZoom(100, -1);
        chooseSource(ViewSourceKind::File);
        StatusBar1->setColor(palette().color(QPalette::Button));
    });
}

void TForm1::actPasteImageExecute()
{
    // A selected pasted picture is pasted again as the view shows it, at its zoom.
    if (m_history.isTemporaryPictureSelected()) {
        const QImage picture = m_sources->chosen().viewBitmap();
        if (picture.isNull())
            refusePaste(QStringLiteral("The picture at this zoom is too large to paste again."));
        else
            pastePicture(picture);
        return;
    }
    // The clipboard's picture comes once its owner has given it and it is decoded.
    m_clipboard->paste([this](const StoredPicture &pasted) {
        if (!pasted.image.isNull())
            pastePicture(pasted.image);
        else if (pasted.problem.isEmpty())
            refusePaste(QStringLiteral("The clipboard holds no picture."));
        else
            refusePaste(QStringLiteral("The picture on the clipboard cannot be pasted: %1.")
                            .arg(pasted.problem));
    });
}

void TForm1::refusePaste(const QString &problem)
{
    chooseSource(ViewSourceKind::Paste);
    showErrorBox(this, problem);
}

void TForm1::pastePicture(const QImage &picture)
{
    chooseSource(ViewSourceKind::Paste);
    if (std::optional<QString> error = AddToHistory(picture.convertToFormat(QImage::Format_RGB32),
                                                    QStringLiteral("clipboard"))) {
        showErrorBox(this, *error);
        return;
    }
    ScrollBox1->horizontalScrollBar()->setValue(0);
    ScrollBox1->verticalScrollBar()->setValue(0);
    StatusBar1->setColor(palette().color(QPalette::Button));
}

} // namespace lupora
