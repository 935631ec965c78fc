// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace lupora {

// The ending that marks a pasted or captured picture kept in a temporary file.
inline constexpr char kTempPictureEnding[] = "~Lupora_Temp.BMP";
// The ending of such a picture while it is being written, renamed to kTempPictureEnding once it
// is whole: a paste cut short leaves this name, never a picture that is empty or half there.
inline constexpr char kTempPictureWritingEnding[] = "~Lupora_Temp.part";

// Whether `path` names such a picture: it contains the ending anywhere (case-sensitive).
bool isTemporaryPicture(const QString &path);

// The user's cache folder: $XDG_CACHE_HOME, or ~/.cache when XDG_CACHE_HOME is unset, empty or
// relative.
QString CacheHome();

// The private folder of temporary pictures: $XDG_CACHE_HOME/Lupora, or
// ~/.cache/Lupora when XDG_CACHE_HOME is unset, empty or relative. It lives in the user's cache
// rather than /tmp so that a saved history still finds its pictures after a reboot.
QString TempFolder();

// Makes `folder` ready for private files: creates it (and its parents) when missing, with mode
// 0700; refuses a folder that is a symbolic link, not a directory or owned by someone else; and
// tightens a looser mode to 0700. Returns whether the folder can be used.
bool EnsurePrivateFolder(const QString &folder);

// A new, empty file in `folder` (which EnsurePrivateFolder prepares first) named "TMP", a random
// part and `ending` (for example "TMPa1B2c3~Lupora_Temp.BMP"): created exclusively, mode 0600, so
// that nobody else can have made or replaced it first. Returns its full path, or an empty string
// when no file could be made. The file is the caller's: it writes into it and deletes it.
QString MakeTempFileNameIn(const QString &folder, const QString &ending);

} // namespace lupora
