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

// `path` ending in the format's extension: added when the name does not already end in it
// (whatever its case), so that the chosen format, not a name typed out of habit, decides.
QString pathWithExtension(const QString &path, SaveFormat format);

} // namespace lupora
