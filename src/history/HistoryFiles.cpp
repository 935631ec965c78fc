// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/HistoryFiles.h"

#include <QFile>

namespace lupora {

void HistoryFiles::removeAtShutDown(bool keepPictures)
{
    for (const QString &path : std::as_const(TempFiles)) {
        if (!keepPictures && QFile::exists(path))
            QFile::remove(path);
    }
    TempFiles.clear();
    Thumbnails.removeAll();
}

} // namespace lupora
