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
    for (const QString &entry : std::as_const(Thumbnails)) {
        const QString path = entry.section(QLatin1Char('='), 1);
        if (QFile::exists(path))
            QFile::remove(path);
    }
    Thumbnails.clear();
}

} // namespace lupora
