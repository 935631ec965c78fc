// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/WholeFile.h"

#include "files/DescriptorDevice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lupora {
namespace {

QString failure(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot write the file \"%1\": %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString lastSystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The permissions of the file a write replaces (behind a symbolic link, its target's).
std::optional<mode_t> permissionsOf(const QString &path)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return status.st_mode & ALLPERMS;
}

// Syncs the folder that holds the file (behind a symbolic link, its target's), so that the
// rename which put the file in place survives a crash as well as its contents do.
bool syncFolderOf(const QString &path)
{
    const QString folder = QFileInfo(QFileInfo(path).canonicalFilePath()).absolutePath();
    const int descriptor =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

} // namespace

std::optional<QString> writeWholeFile(const QString &path, const FileContentWriter &write)
{
    // QSaveFile gives the new file the old one's permissions but makes a read-only file
    // writable, so they are set here exactly.
    const std::optional<mode_t> permissions = permissionsOf(path);
    // Written past QSaveFile's buffer, whose final flush this Qt's commit() does not check (a
    // full disk then yields an empty file in place of the old one), and synced, which commit()
    // does not do and where a full disk may show first.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(path, file.errorString());
    // Until commit() the file is discarded by the destructor, whatever goes wrong below.
    if (permissions && ::fchmod(file.handle(), *permissions) != 0)
        return failure(path, lastSystemError());
    DescriptorDevice device(file.handle());
    QString error;
    if (!write(device, &error))
        return failure(path, error.isEmpty() ? device.errorString() : error);
    if (::fsync(file.handle()) != 0)
        return failure(path, lastSystemError());
    if (!file.commit())
        return failure(path, file.errorString());
    if (!syncFolderOf(path))
        return failure(path,
                       QStringLiteral("its folder could not be synced: %1").arg(lastSystemError()));
    return std::nullopt;
}

std::optional<QString> writeWholeFile(const QString &path, const QByteArray &contents)
{
    return writeWholeFile(path, [&contents](QIODevice &device, QString *) {
        return device.write(contents) == contents.size();
    });
}

} // namespace lupora
