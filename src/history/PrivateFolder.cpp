// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/PrivateFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

namespace lupora {
namespace {

// Checks a folder once and then does all later work through the descriptor that was checked. The
// constructor ends in one of three states: open, missing, or refused with a reason. Listing,
// creating, removing, renaming and syncing first test isOpen() and give an empty or failed result
// otherwise. They pass the held descriptor to the system calls with a bare entry name, so the path
// is not resolved again.
constexpr mode_t kPrivateFolderMode = 0700;
constexpr mode_t kPrivateFileMode = 0600;

QString systemReason()
{
    // Reads errno, so call it before another library call can replace the value.
    return QString::fromLocal8Bit(std::strerror(errno));
}

struct DirectoryCloser
{
    void operator()(DIR *directory) const { ::closedir(directory); }
};

} // namespace

PrivateFolder::PrivateFolder(const QString &path, LooserMode looserMode)
    : m_path(QDir::cleanPath(path))
{
    // cleanPath() has dropped a trailing slash, with which the open below would follow a link
    // despite O_NOFOLLOW.
    const QByteArray encoded = QFile::encodeName(m_path);
    FileDescriptor folder(
        ::open(encoded.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.isValid()) {
        // Saved first because the lstat() below may overwrite errno. The link test precedes the
        // ENOTDIR one because opening a link with these flags can report ENOTDIR too.
        const int error = errno;
        struct stat link
        {
        };
        if (error == ENOENT)
            m_missing = true;
        else if (::lstat(encoded.constData(), &link) == 0 && S_ISLNK(link.st_mode))
            m_refusal = QStringLiteral("%1 is a symbolic link").arg(m_path);
        else if (error == ENOTDIR)
            m_refusal = QStringLiteral("%1 is not a folder").arg(m_path);
        else
            m_refusal = QStringLiteral("%1 cannot be opened: %2")
                            .arg(m_path, QString::fromLocal8Bit(std::strerror(error)));
        return;
    }
    struct stat info
    {
    };
    if (::fstat(folder.get(), &info) != 0) {
        m_refusal = QStringLiteral("%1 cannot be examined: %2").arg(m_path, systemReason());
        return;
    }
    if (info.st_uid != ::geteuid()) {
        m_refusal = QStringLiteral("%1 belongs to another user").arg(m_path);
        return;
    }
    // The mask keeps the set-ID and sticky bits as well, so 02700 differs from 0700 and is refused
    // or tightened just like 0755.
    const mode_t mode = info.st_mode & 07777;
    if (mode != kPrivateFolderMode) {
        if (looserMode == LooserMode::Refuse) {
            m_refusal = QStringLiteral("%1 is open to other users (mode %2)")
                            .arg(m_path, QString::number(mode, 8));
            return;
        }
        if (::fchmod(folder.get(), kPrivateFolderMode) != 0) {
            m_refusal = QStringLiteral("%1 cannot be made private: %2").arg(m_path, systemReason());
            return;
        }
    }
    // Reached only when every check has passed, which is what lets isOpen() stand for a checked
    // folder.
    m_folder = std::move(folder);
}

QString PrivateFolder::pathOf(const QByteArray &name) const
{
    return m_path + QLatin1Char('/') + QFile::decodeName(name);
}

QList<QByteArray> PrivateFolder::names() const
{
    QList<QByteArray> found;
    if (!isOpen())
        return found;
    // The listing reads through a copy of the descriptor, which closedir() closes.
    const int copy = ::fcntl(m_folder.get(), F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return found;
    // The copy shares its read position with m_folder, so without the rewind below a second
    // listing would start where the previous one ended.
    const std::unique_ptr<DIR, DirectoryCloser> directory(::fdopendir(copy));
    // No stream took ownership of the copy, so it is closed by hand.
    if (!directory) {
        ::close(copy);
        return found;
    }
    ::rewinddir(directory.get());
    while (const dirent *entry = ::readdir(directory.get())) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            found << name;
    }
    return found;
}

bool PrivateFolder::removeOwnFile(const QByteArray &name) const
{
    // A slash would let the name lead out of the folder, and an absolute name would ignore the
    // descriptor altogether.
    if (!isOpen() || name.isEmpty() || name.contains('/'))
        return false;
    struct stat info
    {
    };
    if (::fstatat(m_folder.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    return ::unlinkat(m_folder.get(), name.constData(), 0) == 0;
}

FileDescriptor PrivateFolder::createFile(const QByteArray &name) const
{
    if (!isOpen() || name.isEmpty() || name.contains('/'))
        return FileDescriptor();
    return FileDescriptor(::openat(m_folder.get(), name.constData(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                   kPrivateFileMode));
}

bool PrivateFolder::renameToNew(const QByteArray &from, const QByteArray &to) const
{
    if (!isOpen() || from.contains('/') || to.contains('/'))
        return false;
    if (::renameat2(m_folder.get(), from.constData(), m_folder.get(), to.constData(),
                    RENAME_NOREPLACE) == 0)
        return true;
    // Only these two errors lead to the fallback; others, such as EEXIST for a taken name, end
    // here.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without that rename: a second name, which fails when `to` exists, then the
    // first goes.
    if (::linkat(m_folder.get(), from.constData(), m_folder.get(), to.constData(), 0) != 0)
        return false;
    ::unlinkat(m_folder.get(), from.constData(), 0);
    return true;
}

bool PrivateFolder::sync() const
{
    // Syncs the directory itself, not the contents of the files in it.
    return isOpen() && ::fsync(m_folder.get()) == 0;
}

} // namespace lupora
