// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/PictureFilesToOpen.h"

#include "codecs/PictureFile.h"

namespace lupora {

namespace {

// Why `path` is not a picture file to open (a folder or a pipe is "not a file"); empty when it
// is one.
QString problemOf(const QString &path)
{
    return PictureFile(path).error();
}

} // namespace

PictureFilesToOpen pictureFilesToOpen(const QStringList &paths)
{
    PictureFilesToOpen sorted;
    for (const QString &path : paths) {
        if (const QString problem = problemOf(path); problem.isEmpty())
            sorted.files << path;
        else
            sorted.problems << QStringLiteral("Cannot show \"%1\": %2.").arg(path, problem);
    }
    return sorted;
}

} // namespace lupora
