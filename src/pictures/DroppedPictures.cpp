// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/DroppedPictures.h"

#include "pictures/PictureFilesToOpen.h"

#include <QMimeData>
#include <QUrl>

namespace lupora {

// Narrows a drag to its local files and lets pictureFilesToOpen sort them; its messages about the
// other paths are dropped here.
QStringList droppedPictureFiles(const QMimeData &data)
{
    QStringList localFiles;
    for (const QUrl &url : data.urls()) {
        if (url.isLocalFile())
            localFiles << url.toLocalFile();
    }
    return pictureFilesToOpen(localFiles).files;
}

} // namespace lupora
