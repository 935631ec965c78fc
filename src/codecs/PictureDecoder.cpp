// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/PictureDecoder.h"

#include "codecs/BmpDecoder.h"
#include "codecs/GifDecoder.h"
#include "codecs/JpegDecoder.h"
#include "codecs/PictureProblems.h"
#include "codecs/PngDecoder.h"

#include <QFile>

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

DecodedPicture decodePictureData(QByteArrayView data, const DecodeOptions &options)
{
    const std::optional<PictureFormat> format = formatFromSignature(data);
    if (!format) {
        DecodedPicture result;
        result.error = pictureProblem::notAPicture();
        return result;
    }
    DecodedPicture result = decodePicture(data, *format, options);
    if (result.image.isNull() && result.error.isEmpty())
        result.error = pictureProblem::notAPicture();
    return result;
}

DecodedPicture decodePictureFile(const QString &path, const DecodeOptions &options)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        DecodedPicture result;
        result.error = QStringLiteral("cannot be opened (%1)").arg(file.errorString());
        return result;
    }
    // Read whole rather than mapped: a file shortened by another program while mapped would
    // end this one with SIGBUS.
    return decodePictureData(file.readAll(), options);
}

DecodedPicture decodeJpegForHeight(const QString &path, int minHeight)
{
    DecodeOptions options;
    options.minHeight = minHeight;
    return decodePictureFile(path, options);
}

} // namespace lupora
