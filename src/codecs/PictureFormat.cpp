// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/PictureFormat.h"

namespace lupora {

std::optional<PictureFormat> formatFromSignature(QByteArrayView head)
{
    static constexpr char png[] = "\x89PNG\r\n\x1a\n";
    if (head.startsWith(QByteArrayView("\xff\xd8\xff", 3)))
        return PictureFormat::Jpeg;
    if (head.startsWith(QByteArrayView(png, 8)))
        return PictureFormat::Png;
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return PictureFormat::Gif;
    if (head.startsWith("BM"))
        return PictureFormat::Bmp;
    return std::nullopt;
}

} // namespace lupora
