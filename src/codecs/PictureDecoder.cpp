// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/PictureDecoder.h"

#include "codecs/BmpDecoder.h"
#include "codecs/GifDecoder.h"
#include "codecs/JpegDecoder.h"
#include "codecs/PngDecoder.h"

#include <QFile>

#include <algorithm>

namespace lupora {

DecodedPicture decodePicture(QByteArrayView data, PictureFormat format,
                             const DecodeOptions &options)
{
    switch (format) {
    case PictureFormat::Bmp:
        return decodeBmp(data, options);
    case PictureFormat::Png:
        return decodePng(data, options);
    case PictureFormat::Gif:
        return decodeGif(data, options);
    case PictureFormat::Jpeg:
        break;
    }
    return decodeJpeg(data, options);
}

DecodedPicture decodePictureFile(const QString &path, const DecodeOptions &options)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        DecodedPicture result;
        result.format = formatFromPath(path);
        result.error = QStringLiteral("Cannot open %1: %2").arg(path, file.errorString());
        return result;
    }
    // Read whole rather than mapped: a file shortened by another program while mapped would
    // end this one with SIGBUS.
    const QByteArray data = file.readAll();
    DecodedPicture result = decodePicture(data, choosePictureFormat(data.first(std::min<qsizetype>(data.size(), 8)), path), options);
    if (result.image.isNull() && result.error.isEmpty())
        result.error = QStringLiteral("The file holds no picture");
    return result;
}

DecodedPicture decodeJpegForHeight(const QString &path, int minHeight)
{
    DecodeOptions options;
    options.minHeight = minHeight;
    return decodePictureFile(path, options);
}

} // namespace lupora
