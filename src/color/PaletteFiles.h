// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "color/FavoriteList.h"
#include "pixels/ColorRef.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace lupora {

// The favourites as palette files other programs read: a GIMP palette (.gpl, read by GIMP,
// Inkscape, Krita and most palette tools), CSS custom properties and JSON; and a GIMP palette
// read back into the favourites.

enum class PaletteFormat { Gimp, Css, Json };

// The file's contents. Entries without a readable colour are left out.
QByteArray paletteText(const FavoriteList &favorites, PaletteFormat format);

// A name made into a CSS identifier for `--name`: every run of characters other than letters,
// digits, "-" and "_" becomes one "-", and a name left empty becomes "color".
QString cssIdentifier(const QString &name);

// Writes the palette to `path` whole or not at all; the reason, in words, when it cannot.
std::optional<QString> writePalette(const QString &path, const FavoriteList &favorites,
                                    PaletteFormat format);

struct PaletteEntry
{
    QString name;
    ColorRef color;
    friend bool operator==(const PaletteEntry &, const PaletteEntry &) = default;
};

// A limit that keeps a hostile or mistaken file from swamping the favourites (which stay at most
// kMaxFavorites): the file is not read past this size (real palettes are a few kilobytes).
inline constexpr qint64 kMaxPaletteFileSize = 4 * 1024 * 1024;
// Longer names are cut: a favourite's name is a label, and the settings file keeps a value of
// at most 2,047 characters.
inline constexpr int kMaxFavoriteNameLength = 100;

// The colours of a GIMP palette, or why the text is none, naming every malformed line. Names
// are made fit for the settings file (see favoriteNameFromPalette).
std::variant<QList<PaletteEntry>, QString> parseGimpPalette(const QByteArray &contents);

// A palette entry's name as a favourite's: the settings file keeps one line per name and trims
// the blanks around it, so line breaks, tabs and other control characters become spaces and
// the ends are trimmed; an "=" is kept (a value is all that follows the key's "="). A name left
// empty, or "-" (which the Color Info dialog draws as a separator), becomes the colour's
// "#RRGGBB".
QString favoriteNameFromPalette(const QString &name, ColorRef color);

// Reads and parses the GIMP palette at `path`; the reason, naming the file, when it cannot.
std::variant<QList<PaletteEntry>, QString> readGimpPalette(const QString &path);

// Appends the entries to the favourites in their order, skipping each that is already there
// (same colour, and same name without regard to letter case), from before or earlier in the
// file. Either all the new ones fit under kMaxFavorites and are added, or nothing changes and
// the reason is returned.
struct PaletteMerge
{
    int added = 0;
    int skipped = 0;
};
std::variant<PaletteMerge, QString> mergePalette(FavoriteList &favorites,
                                                 const QList<PaletteEntry> &entries);

} // namespace lupora
