// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/PictureDecoder.h"

#include "codecs/PictureProblems.h"

#include <QFile>

namespace lupora {

namespace {

DecodedPicture notAPicture()
{
    DecodedPicture result;
    result.error = pictureProblem::notAPicture();
    return result;
}

} // namespace

DecodedPicture decodePicture(QByteArrayView data, const PictureFormat &format,
                             const DecodeOptions &options)
{
    DecodedPicture result = format.decode(data, options);
    result.format = &format;
    return result;
}

DecodedPicture decodePictureData(QByteArrayView data, const DecodeOptions &options)
{
    const PictureFormat *format = formatFromSignature(data);
    if (!format)
        return notAPicture();
    DecodedPicture result = decodePicture(data, *format, options);
    if (result.image.isNull() && result.error.isEmpty())
        result.error = pictureProblem::notAPicture();
    return result;
}

PictureFileData readPictureFile(const QString &path)
{
    PictureFileData data;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        data.error = QStringLiteral("cannot be opened (%1)").arg(file.errorString());
        return data;
    }
    // A file that is no picture (a film chosen by mistake) is refused by its first bytes,
    // before the whole of it is read.
    data.format = formatFromSignature(file.peek(signatureBytes()));
    if (!data.format) {
        data.error = pictureProblem::notAPicture();
        return data;
    }
    // Read whole rather than mapped: a file shortened by another program while mapped would
    // end this one with SIGBUS.
    data.bytes = file.readAll();
    return data;
}

DecodedPicture decodePictureFile(const QString &path, const DecodeOptions &options)
{
    const PictureFileData data = readPictureFile(path);
    if (!data.format) {
        DecodedPicture result;
        result.error = data.error;
        return result;
    }
    return decodePictureData(data.bytes, options);
}

DecodedPicture decodeJpegForHeight(const QString &path, int minHeight)
{
    DecodeOptions options;
    options.minHeight = minHeight;
    return decodePictureFile(path, options);
}

} // namespace lupora
