// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ViewportExport.h"

#include "codecs/BmpWriter.h"
#include "codecs/SaveFormat.h"
#include "dialogs/ErrorBox.h"
#include "files/WholeFile.h"
#include "view/ViewSnapshot.h"

#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>

namespace lupora {

void ViewportExport::save(const ViewSnapshot &snapshot)
{
    // Checked before the dialog opens, so nobody picks a name for a picture that is then refused.
    // The format is not chosen yet at this point, so the 24-bit BMP limit holds for a PNG too.
    if (const QString problem = Bmp24SizeProblem(snapshot.size()); !problem.isEmpty()) {
        showErrorBox(&m_window, problem);
        return;
    }

    QFileDialog dialog(&m_window, QStringLiteral("Save Viewport"), m_saveFolder);
    dialog.setObjectName(QStringLiteral("SavePictureDialog1"));
    dialog.setNameFilters(saveDialogFilters());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(saveExtension(SaveFormat::Bmp));
    // The dialog adds the default suffix to a name typed without one, so the suffix has to follow
    // the filter while the dialog is open; BMP is only the starting value.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString &filter) {
                         dialog.setDefaultSuffix(saveExtension(saveFormatOfFilter(filter)));
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const SaveTarget target = saveTarget(dialog.selectedFiles().constFirst(),
                                         saveFormatOfFilter(dialog.selectedNameFilter()));
    // Remembered before the write, so the next dialog opens in this folder even if writing fails;
    // a cancelled dialog leaves the old folder in place.
    m_saveFolder = QFileInfo(target.path).absolutePath();

    const std::optional<QString> error =
        writeWholeFile(target.path, [&](QIODevice &file, QString *reason) {
            return target.format == SaveFormat::Png ? snapshot.writePng(file, reason)
                                                    : snapshot.writeBmp24(file, reason);
        });
    if (error)
        showErrorBox(&m_window, *error);
}

void ViewportExport::copy(const ViewSnapshot &snapshot)
{
    const ZoomedPicture picture = snapshot.image();
    // Refused only when the image is null and a problem text says why; in every other case the
    // image goes to the clipboard.
    if (picture.image.isNull() && !picture.problem.isEmpty()) {
        showErrorBox(&m_window, picture.problem);
        return;
    }
    QGuiApplication::clipboard()->setImage(picture.image);
}

} // namespace lupora
