// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class QFile;

namespace lupora {

// Whether a symbolic link that the path ends in is followed (a picture the user links to) or
// refused (a file of a cache, which is never a link).
enum class FinalLink { Follow, Refuse };

// Opens the file at `path` for reading into `file`, but only when it is a regular file, and
// returns why not otherwise, in words that fit after the file's name: "not a file" (a folder, a
// pipe, a device, a socket) or "cannot be opened (reason)".
//
// The file is opened without waiting and checked on its descriptor, so that a pipe (or a link
// to one) never blocks the caller until some writer comes, and a file swapped for a pipe
// between a check and the open cannot slip through.
std::optional<QString> openRegularFile(QFile &file, const QString &path,
                                       FinalLink finalLink = FinalLink::Follow);

} // namespace lupora
