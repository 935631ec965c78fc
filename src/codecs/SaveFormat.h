// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace lupora {

// The formats Save Viewport writes. BMP comes first: it is what the save dialog offers first.
enum class SaveFormat { Bmp, Png };

// The save dialog's choices, one per format, BMP first.
QStringList saveDialogFilters();

// The format of the dialog choice `filter`; BMP for a choice that is none of ours.
SaveFormat saveFormatOfFilter(const QString &filter);

// The file name extension of `format`, without the dot ("bmp").
QString saveExtension(SaveFormat format);

// Where Save Viewport writes, and in which format.
struct SaveTarget
{
    QString path;
    SaveFormat format;
};

// The file for the name `typed` under the dialog choice `chosen`: a name that ends in an
// extension of a format Lupora writes (whatever its case) is written as it is, in that format;
// any other name is given the chosen format's extension.
SaveTarget saveTarget(const QString &typed, SaveFormat chosen);

} // namespace lupora
