// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/SaveFormat.h"

#include "codecs/PictureFormat.h"

#include <QFileInfo>

namespace lupora {

namespace {

// Settles the path and format of a saved picture from the typed name and the dialog choice. The
// same PNG filter text is offered and later compared, so both uses must stay identical. Extensions
// come from the reading table, whose first entry is the one appended.
const QString &pngFilter()
{
    static const QString filter = QStringLiteral("PNG Image (*.png)");
    return filter;
}

// The extensions the format's files are known by: those of the format as Lupora reads it.
const QStringList &extensionsOf(SaveFormat format)
{
    // Both ids need a row in that table, because the pointer is dereferenced directly.
    const PictureFormat *read =
        pictureFormat(QLatin1StringView(format == SaveFormat::Png ? "png" : "bmp"));
    return read->extensions;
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
    return extensionsOf(format).constFirst();
}

SaveTarget saveTarget(const QString &typed, SaveFormat chosen)
{
    const QString extension = QFileInfo(typed).suffix().toLower();
    for (const SaveFormat format : {SaveFormat::Bmp, SaveFormat::Png}) {
        // A known extension outranks the dialog choice: "a.DIB" stays as typed and is written as
        // BMP even under PNG.
        if (!extension.isEmpty() && extensionsOf(format).contains(extension))
            return {typed, format};
    }
    // An unknown suffix is kept, so "plot.v2" under PNG becomes "plot.v2.png".
    return {typed + u'.' + saveExtension(chosen), chosen};
}

} // namespace lupora
