// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/OpenPictureDialog.h"

#include "codecs/PictureFormat.h"
#include "dialogs/PicturePreview.h"

#include <QFileDialog>

namespace lupora {

QStringList askPictureFiles(QWidget *parent, const QString &folder)
{
    QFileDialog dialog(parent, QStringLiteral("Open"), folder, openDialogFilter());
    dialog.setObjectName(QStringLiteral("OpenPictureDialog1"));
    dialog.setFileMode(QFileDialog::ExistingFiles);
    // Each choice shows its caption, not the longer list of patterns it matches.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    PicturePreview::attachTo(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

} // namespace lupora
