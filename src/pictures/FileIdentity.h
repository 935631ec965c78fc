// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

namespace lupora {

// A file as it is now: a picture decoded from it is still its picture while its path, size and
// modification time stay the same.
struct FileIdentity
{
    QString path;
    qint64 size = -1;
    QDateTime modified;

    static FileIdentity of(const QString &path);
    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

} // namespace lupora
