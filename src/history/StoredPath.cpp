// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/StoredPath.h"

#include <QByteArray>

#include <algorithm>

namespace lupora {
namespace {

// Turns paths and details lines into a form that survives a file of one value a line, and back
// again. A leading '%' is the only sign of an escaped text: writing adds it when the plain text
// would not survive, and reading decodes only what begins with it. The two line functions cut the
// path off its numbers and leave its escaping to the two path functions, so both kinds of value
// follow the same rules.
constexpr QLatin1Char kEscapedMark('%');

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

bool needsEscape(const QString &path)
{
    return (!path.isEmpty() && path.back() == QLatin1Char(' ')) ||
           std::any_of(path.begin(), path.end(), isControl);
}

QString percentEscaped(QChar c)
{
    QString escaped;
    // A line feed becomes "%0A": two hexadecimal digits, zero-padded and in capitals, for each
    // UTF-8 byte.
    for (const char byte : QString(c).toUtf8())
        escaped += QStringLiteral("%%1").arg(uint(uchar(byte)), 2, 16, QLatin1Char('0')).toUpper();
    return escaped;
}

} // namespace

QString storedPath(const QString &path)
{
    if (!needsEscape(path))
        return path;
    // Only the last run of spaces is escaped, as inner ones survive: "/a b" followed by a line
    // feed and a space is stored as "%/a b%0A%20".
    qsizetype end = path.size();
    while (end > 0 && path.at(end - 1) == QLatin1Char(' '))
        --end;
    QString stored(kEscapedMark);
    for (qsizetype i = 0; i < path.size(); ++i) {
        const QChar c = path.at(i);
        const bool escape = i >= end || isControl(c) || c == kEscapedMark || c == QLatin1Char(',');
        stored += escape ? percentEscaped(c) : QString(c);
    }
    return stored;
}

QString pathFromStored(const QString &stored)
{
    if (!stored.startsWith(kEscapedMark))
        return stored;
    return QString::fromUtf8(QByteArray::fromPercentEncoding(stored.mid(1).toUtf8()));
}

QString storedDetailsLine(const QString &line)
{
    // The numbers end the line: only a control character in the path needs the escape.
    const qsizetype zoom = line.indexOf(QLatin1StringView(",Z="));
    if (zoom < 0 || std::none_of(line.begin(), line.end(), isControl))
        return line;
    return storedPath(line.first(zoom)) + line.mid(zoom);
}

QString detailsLineFromStored(const QString &stored)
{
    if (!stored.startsWith(kEscapedMark))
        return stored;
    // An escaped path holds no comma: the first one ends it.
    const qsizetype comma = stored.indexOf(QLatin1Char(','));
    // Without a comma the whole text is taken as the path.
    const qsizetype end = comma < 0 ? stored.size() : comma;
    return pathFromStored(stored.first(end)) + stored.mid(end);
}

} // namespace lupora
