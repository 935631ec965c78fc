// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/SaveFormat.h"

namespace lupora {

namespace {

// The list offered and the test in saveFormatOfFilter share this one string, so the dialog's
// choice compares equal exactly.
const QString &pngFilter()
{
    static const QString filter = QStringLiteral("PNG Image (*.png)");
    return filter;
}

} // namespace

QStringList saveDialogFilters()
{
    return {QStringLiteral("Bitmaps (*.bmp)"), pngFilter()};
}

SaveFormat saveFormatOfFilter(const QString &filter)
{
    return filter == pngFilter() ? SaveFormat::Png : SaveFormat::Bmp;
}

QString saveExtension(SaveFormat format)
{
    return format == SaveFormat::Png ? QStringLiteral("png") : QStringLiteral("bmp");
}

QString pathWithExtension(const QString &path, SaveFormat format)
{
    const QString ending = u'.' + saveExtension(format);
    // For PNG, "a.PNG" stays as it is, while "a.bmp" becomes "a.bmp.png": another format's ending
    // is kept, not replaced.
    return path.endsWith(ending, Qt::CaseInsensitive) ? path : path + ending;
}

} // namespace lupora
