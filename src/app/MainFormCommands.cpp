// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The commands that bring a still picture in: opening picture files and pasting the clipboard's
// picture (captures of a window or of the desktop go through the same paste steps).
#include "app/MainForm.h"
#include "codecs/ClipboardPicture.h"
#include "controls/NewScrollBox.h"
#include "controls/StatusBar.h"
#include "controls/ToggleSpeedButton.h"
#include "dialogs/ErrorBox.h"
#include "dialogs/PicturePreview.h"
#include "view/AnimatedPictureView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListView>
#include <QMimeData>
#include <QScopeGuard>
#include <QScrollBar>

namespace lupora {

namespace {

// The open dialog's choices, in this order. The dialog reads the patterns between the
// parentheses split at spaces (and matches them without regard to case), so the first choice
// lists its four patterns with spaces, not semicolons, which would match no file at all.
QString openPictureFilter()
{
    return QStringLiteral("All (*.jpg *.bmp *.png *.gif);;JPEG Image File (*.jpg);;"
                          "Bitmaps (*.bmp);;Portable Network Graphic (*.PNG);;GIF (*.gif)");
}

} // namespace

bool TForm1::clipboardHoldsPicture()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && (data->hasImage() || offersDecodablePicture(*data));
}

DecodedPicture TForm1::clipboardPicture()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return {};
    // PNG, BMP, GIF and JPEG through our own decoders, held to the memory budget; any other
    // type the owner offers (or a picture Lupora itself copied) through Qt.
    DecodedPicture picture = decodeClipboardPicture(*data);
    if (picture.image.isNull() && picture.error.isEmpty())
        picture.image = QGuiApplication::clipboard()->image();
    return picture;
}

void TForm1::actPasteImageUpdate()
{
    const bool available = clipboardHoldsPicture() || IsClipboardImageSelected();
    m_actions.action("actPasteImage")->setEnabled(available);
    btnPasteImage->setEnabled(available);
}

QStringList TForm1::askPictureFiles()
{
    QFileDialog dialog(this, QStringLiteral("Open"), m_openFolder, openPictureFilter());
    dialog.setObjectName(QStringLiteral("OpenPictureDialog1"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    PicturePreview::attachTo(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

void TForm1::actOpenFileExecute()
{
    // What was on show before the command: a cancelled dialog goes back to it. (The saved
    // toggle states are not enough: the desktop's stays set from start-up after a paste.)
    const ViewSourceKind before = m_state.source;
    const QStringList files = askPictureFiles();
    if (files.isEmpty()) {
        chooseSource(before); // cancelled: the toggles go back to what they were
        return;
    }
    m_openFolder = QFileInfo(files.first()).absolutePath();
    selectHistoryRow(m_history.count() - 1);
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        if (files.size() == 1) {
            LoadImageFile(files.first());
            // A file chosen on its own that shows nothing is worth a message; one that shows
            // in part says so in the status bar.
            if (m_fileView->picture().isNull())
                showErrorBox(this, QStringLiteral("Cannot show \"%1\": %2.")
                                       .arg(files.first(), m_loadedFileProblem));
            if (std::optional<QString> error = AddToHistory(m_fileView->picture(), files.first()))
                showErrorBox(this, *error);
        } else {
            // Several files: one that fails is passed over and the next one opened.
            lbHistory->hide();
            const auto showAgain = qScopeGuard([this] { lbHistory->show(); });
            for (const QString &file : files) {
                LoadImageFile(file);
                AddToHistory(m_fileView->picture(), file);
            }
        }
    }
    SetZoom(100, -1);
    chooseSource(ViewSourceKind::File);
    StatusBar1->setColor(palette().color(QPalette::Button));
}

void TForm1::actPasteImageExecute()
{
    // A selected pasted picture is pasted again as the view shows it, at its zoom.
    QImage picture;
    QString problem = QStringLiteral("The clipboard holds no picture.");
    if (IsClipboardImageSelected()) {
        picture = m_source->viewBitmap();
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
    FSourceBitmap = picture.convertToFormat(QImage::Format_RGB32);
    if (std::optional<QString> error = AddToHistory(FSourceBitmap, QStringLiteral("clipboard"))) {
        showErrorBox(this, *error);
        return;
    }
    ScrollBox1->horizontalScrollBar()->setValue(0);
    ScrollBox1->verticalScrollBar()->setValue(0);
    StatusBar1->setColor(palette().color(QPalette::Button));
}

} // namespace lupora
