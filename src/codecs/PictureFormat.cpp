// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/PictureFormat.h"

#include <QFile>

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

PictureFormat formatFromPath(const QString &path)
{
    const QString upper = path.toUpper();
    if (upper.contains(QLatin1String(".BMP")))
        return PictureFormat::Bmp;
    if (upper.contains(QLatin1String(".PNG")))
        return PictureFormat::Png;
    if (upper.contains(QLatin1String(".GIF")))
        return PictureFormat::Gif;
    return PictureFormat::Jpeg;
}

PictureFormat choosePictureFormat(QByteArrayView head, const QString &path)
{
    return formatFromSignature(head).value_or(formatFromPath(path));
}

PictureFormat choosePictureFormat(const QString &path)
{
    QFile file(path);
    QByteArray head;
    if (file.open(QIODevice::ReadOnly))
        head = file.read(8);
    return choosePictureFormat(head, path);
}

} // namespace lupora
