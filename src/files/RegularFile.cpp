// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lupora {

namespace {

QString cannotOpen(int error)
{
    return QStringLiteral("cannot be opened (%1)")
        .arg(QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

std::optional<QString> openRegularFile(QFile &file, const QString &path, FinalLink finalLink)
{
    // O_NONBLOCK: opening a pipe for reading would otherwise wait for a writer. It changes
    // nothing for a regular file, whose reads never wait that way.
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
    if (finalLink == FinalLink::Refuse)
        flags |= O_NOFOLLOW;
    const int descriptor = ::open(QFile::encodeName(path).constData(), flags);
    if (descriptor < 0) {
        // What O_NOFOLLOW gives for a link.
        if (errno == ELOOP && finalLink == FinalLink::Refuse)
            return QStringLiteral("not a file");
        return cannotOpen(errno);
    }
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0) {
        const int error = errno;
        ::close(descriptor);
        return cannotOpen(error);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return QStringLiteral("not a file");
    }
    // The file owns the descriptor from here on, and closes it.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return cannotOpen(EBADF);
    }
    return std::nullopt;
}

} // namespace lupora
