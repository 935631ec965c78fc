// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/BmpDecoder.h"

#include "codecs/DrawOnWhite.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <climits>

namespace lupora {

DecodedPicture decodeBmp(QByteArrayView data, const DecodeOptions &options)
{
    DecodedPicture result;
    result.format = PictureFormat::Bmp;
    // QBuffer wants a QByteArray; fromRawData wraps the bytes without copying them.
    const QByteArray bytes = QByteArray::fromRawData(data.data(), data.size());
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("Not a readable BMP file");
        return result;
    }
    QImageReader reader(&buffer, "bmp");
    const QSize size = reader.size();
    if (!size.isValid()) {
        result.error = QStringLiteral("Not a readable BMP file: %1").arg(reader.errorString());
        return result;
    }
    result.fileSize = size;
    const qint64 pixels = qint64(size.width()) * size.height();
    if (pixels > options.maxPixels) {
        result.error = QStringLiteral("The BMP picture is too large: %1 x %2 pixels")
                           .arg(size.width())
                           .arg(size.height());
        return result;
    }
    // Qt's reader refuses pictures above its own allocation limit (256 MB by default): raise it
    // for this read to what our pixel limit allows, and put it back after.
    const int limitBefore = QImageReader::allocationLimit();
    const qint64 neededMb = pixels * 4 / (1024 * 1024) + 1;
    if (limitBefore != 0 && neededMb > limitBefore)
        QImageReader::setAllocationLimit(int(std::min<qint64>(neededMb, INT_MAX)));
    QImage image;
    const bool ok = reader.read(&image);
    QImageReader::setAllocationLimit(limitBefore);
    if (!ok || image.isNull()) {
        result.error = QStringLiteral("The BMP file is damaged: %1").arg(reader.errorString());
        return result;
    }
    if (image.hasAlphaChannel()) {
        // Drawn on white, as the other formats' transparency is.
        image = image.convertToFormat(QImage::Format_ARGB32);
        drawOnWhite(image);
    } else {
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    result.image = std::move(image);
    return result;
}

} // namespace lupora
