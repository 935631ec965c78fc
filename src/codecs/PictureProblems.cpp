// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/PictureProblems.h"

#include <QLocale>

namespace lupora::pictureProblem {

// Turns a failure and its numbers into one finished English message, with the text fixed here and
// the caller's values put in through numbered placeholders. Nothing is stored between calls.
QString notAPicture()
{
    return QStringLiteral("not a picture Lupora can read");
}

QString unsupportedKind(const QString &what)
{
    return QStringLiteral("a kind of picture Lupora cannot read (%1)").arg(what);
}

QString endsEarly()
{
    return QStringLiteral("picture data ends early");
}

QString damaged(const QString &what)
{
    return QStringLiteral("picture data is damaged (%1)").arg(what);
}

QString tooLarge(QSize size)
{
    return QStringLiteral("too large for the memory available: %1 x %2")
        .arg(size.width())
        .arg(size.height());
}

QString fileTooLarge(qint64 bytes)
{
    // The C locale keeps the number's form the same on every machine. The traditional format
    // counts in steps of 1024, so 1610612736 bytes reads "1.5 GB".
    return QStringLiteral("the file is too large for the memory available: %1")
        .arg(QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat));
}

QString framesDropped(int shown)
{
    return QStringLiteral("only the first %1 frames fit in the memory available").arg(shown);
}

} // namespace lupora::pictureProblem
