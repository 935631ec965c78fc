// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

#include <optional>

namespace lupora {

enum class PictureFormat { Bmp, Png, Gif, Jpeg };

// The format the first bytes of a file show: JPEG (FF D8 FF), PNG (its eight-byte signature),
// GIF ("GIF87a" or "GIF89a") or BMP ("BM"). Nothing when the bytes are none of these: the
// file's name is never asked, since a file that is no picture we know is not a damaged one of
// the format its name suggests.
std::optional<PictureFormat> formatFromSignature(QByteArrayView head);

} // namespace lupora
