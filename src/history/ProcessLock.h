// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace lupora {

// What a lock file's name adds to the path of the file or folder it guards.
inline constexpr char kProcessLockEnding[] = ".lock";

// The lock beside `path` (its name is `path` and kProcessLockEnding), held as long as the
// process that took it runs, however old it is: what tells the files of a running instance from
// those a finished or killed one left.
std::unique_ptr<QLockFile> processLockFor(const QString &path);

} // namespace lupora
