// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/TempFileNames.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lupora {
namespace {

// Owns a file descriptor: closed however the function leaves.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }

private:
    int m_fd;
};

constexpr mode_t kPrivateFolderMode = 0700;

} // namespace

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
    const QByteArray path = QFile::encodeName(QDir::cleanPath(folder));
    // Parents are made with the usual mode: only the folder itself has to be private.
    const QString parent = QDir::cleanPath(folder + QStringLiteral("/.."));
    if (!QDir().mkpath(parent))
        return false;
    if (::mkdir(path.constData(), kPrivateFolderMode) != 0 && errno != EEXIST)
        return false;
    // Opened without following a link, the checks and the mode change apply to the very folder
    // the files will go into, not to whatever a path might be swapped for in between.
    const FileDescriptor dir(
        ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (dir.get() < 0)
        return false;
    struct stat info
    {
    };
    if (::fstat(dir.get(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    if ((info.st_mode & 07777) != kPrivateFolderMode &&
        ::fchmod(dir.get(), kPrivateFolderMode) != 0)
        return false;
    return true;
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
