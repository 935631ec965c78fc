// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/ProcessLock.h"

namespace lupora {

std::unique_ptr<QLockFile> processLockFor(const QString &path)
{
    auto lock = std::make_unique<QLockFile>(path + QLatin1StringView(kProcessLockEnding));
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace lupora
