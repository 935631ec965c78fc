// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace lupora {

enum class PictureFormat { Bmp, Png, Gif, Jpeg };

// The format the first bytes of a file show: JPEG (FF D8 FF), PNG (its eight-byte signature),
// GIF ("GIF87a" or "GIF89a") or BMP ("BM"). Nothing when the bytes are none of these.
std::optional<PictureFormat> formatFromSignature(QByteArrayView head);

// The format a path names, by the old rule on the upper-cased path: it contains ".BMP"
// anywhere -> BMP, else ".PNG" -> PNG, else ".GIF" -> GIF, else JPEG.
PictureFormat formatFromPath(const QString &path);

// The decoder for a file: its content decides, and the path only when the content is not a
// known signature (an empty or unreadable file, or one of a format we do not know).
PictureFormat choosePictureFormat(QByteArrayView head, const QString &path);

// The same for a file on disk, reading its first bytes.
PictureFormat choosePictureFormat(const QString &path);

} // namespace lupora
