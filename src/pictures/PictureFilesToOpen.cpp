// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/PictureFilesToOpen.h"

#include "codecs/PictureFile.h"

#include <QFileInfo>

namespace lupora {

namespace {

// Why `path` is not a picture file to open (a folder or a pipe is "not a file"); empty when it
// is one.
QString problemOf(const QString &path)
{
    // Qt reads each byte of a name that is not valid UTF-8 as U+FFFD, which spells no file on
    // disk: the file is there, under a name that cannot be given back.
    if (path.contains(QChar::ReplacementCharacter) && !QFileInfo::exists(path))
        return QStringLiteral("its name is not valid UTF-8, and Lupora can open only files whose "
                              "names are; rename it");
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

QString problemsMessage(const QStringList &problems)
{
    constexpr qsizetype kNamed = 5;
    // "and 1 more" would take the line the one more needs.
    if (problems.size() <= kNamed + 1)
        return problems.join(u'\n');
    return problems.first(kNamed).join(u'\n') +
           QStringLiteral("\nand %1 more.").arg(problems.size() - kNamed);
}

} // namespace lupora
