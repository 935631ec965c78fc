// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/FileIdentity.h"

#include <QFileInfo>

namespace lupora {

FileIdentity FileIdentity::of(const QString &path)
{
    const QFileInfo file(path);
    return {path, file.size(), file.lastModified()};
}

} // namespace lupora
