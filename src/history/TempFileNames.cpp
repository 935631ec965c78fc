// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/TempFileNames.h"

#include "history/FileDescriptor.h"
#include "history/PrivateFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace lupora {

bool isTemporaryPicture(const QString &path)
{
    return path.contains(QLatin1StringView(kTempPictureEnding), Qt::CaseSensitive);
}

QString CacheHome()
{
    // The base directory specification asks for relative values to be ignored.
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cache.isEmpty() || QDir::isRelativePath(cache))
        return QDir::homePath() + QStringLiteral("/.cache");
    return cache;
}

QString TempFolder()
{
    return CacheHome() + QStringLiteral("/Lupora");
}

bool EnsurePrivateFolder(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    // Parents are made with the usual mode: only the folder itself has to be private.
    const QString parent = QDir::cleanPath(folder + QStringLiteral("/.."));
    if (!QDir().mkpath(parent))
        return false;
    if (::mkdir(QFile::encodeName(QDir::cleanPath(folder)).constData(), 0700) != 0 &&
        errno != EEXIST)
        return false;
    return PrivateFolder(folder, PrivateFolder::LooserMode::Tighten).isOpen();
}

QString MakeTempFileNameIn(const QString &folder, const QString &ending)
{
    // The ending is a name's tail, never a way into another folder.
    if (ending.contains(QLatin1Char('/')) || ending.contains(QChar(u'\0')))
        return {};
    if (!EnsurePrivateFolder(folder))
        return {};
    const QByteArray suffix = QFile::encodeName(ending);
    QByteArray name = QFile::encodeName(QDir::cleanPath(folder)) + "/TMPXXXXXX" + suffix;
    // mkstemps creates the file with O_EXCL and mode 0600 and replaces the X's in place.
    const FileDescriptor file(::mkstemps(name.data(), static_cast<int>(suffix.size())));
    if (file.get() < 0)
        return {};
    return QFile::decodeName(name);
}

} // namespace lupora
