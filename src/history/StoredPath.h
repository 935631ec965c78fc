// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace lupora {

// A picture's path as the settings file keeps it in a history entry or a record-details line.
// The file holds one value a line and trims its ends, so a path with a line break (or another
// control character) or one that ends in a space would come back as another path. Such a path is
// kept escaped: a leading '%', which no absolute path begins with, then the path with '%', ',',
// control characters and the trailing spaces as "%XX" of their UTF-8 bytes. Every other path is
// kept as it is, as earlier files hold it, so what they stored keeps its meaning.
QString storedPath(const QString &path);
// The path a stored text names: the escaped form decoded, any other text as it is.
QString pathFromStored(const QString &stored);

// The same for a record-details line "path,Z=zoom,H=h,V=v": its path in the stored form when
// the line would not come back as it is, and back.
QString storedDetailsLine(const QString &line);
QString detailsLineFromStored(const QString &stored);

} // namespace lupora
