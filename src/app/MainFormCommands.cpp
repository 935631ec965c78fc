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
    // Asking the clipboard's owner is a round trip to another program: only when it matters.
    const bool available = m_history.isTemporaryPictureSelected() || clipboardHoldsPicture();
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
        if (files.size() == 1) {
            // A file chosen on its own that shows nothing is worth a message; one that shows
            // in part says so in the status bar.
            if (picture.image.isNull())
                showErrorBox(this,
                             QStringLiteral("Cannot show \"%1\": %2.").arg(file, picture.problem));
            if (std::optional<QString> error = AddToHistory(picture.image, file))
                showErrorBox(this, *error);
        } else {
            // Several files: one that fails is passed over and the next one opened.
            AddToHistory(picture.image, file);
        }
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
    QImage picture;
    QString problem = QStringLiteral("The clipboard holds no picture.");
    if (m_history.isTemporaryPictureSelected()) {
        picture = m_sources->chosen().viewBitmap();
        problem = QStringLiteral("The picture at this zoom is too large to paste again.");
    } else {
        const DecodedPicture pasted = clipboardPicture();
        picture = pasted.image;
        if (!pasted.error.isEmpty())
            problem = QStringLiteral("The picture on the clipboard cannot be pasted: %1.")
                          .arg(pasted.error);
    }
    if (picture.isNull()) {
        chooseSource(ViewSourceKind::Paste);
        showErrorBox(this, problem);
        return;
    }
    pastePicture(picture);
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
