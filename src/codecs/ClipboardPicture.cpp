// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/ClipboardPicture.h"

#include "codecs/DecodeReservation.h"
#include "codecs/DrawOnWhite.h"
#include "codecs/MemoryBudget.h"
#include "codecs/PictureDecoder.h"
#include "codecs/PictureFormat.h"
#include "codecs/PictureProblems.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace lupora {

namespace {

// The types of every format, in the order of the formats' clipboard ranks.
const QStringList &clipboardTypes()
{
    // Built on the first call and shared from then on; C++ runs the initialiser of a local static
    // once even when several threads arrive together.
    static const QStringList types = [] {
        QList<const PictureFormat *> formats;
        for (const PictureFormat &format : pictureFormats())
            formats << &format;
        // Stable, so formats of equal rank keep their order in pictureFormats() and the choice
        // between them stays predictable.
        std::stable_sort(formats.begin(), formats.end(), [](const auto *a, const auto *b) {
            return a->clipboardRank < b->clipboardRank;
        });
        QStringList names;
        for (const PictureFormat *format : std::as_const(formats)) {
            for (QLatin1StringView type : format->clipboardTypes)
                names << QString(type);
        }
        return names;
    }();
    return types;
}

bool qtReads(const QString &type)
{
    // Asked of Qt once, since the answer means going through its image plugins.
    static const QList<QByteArray> types = QImageReader::supportedMimeTypes();
    return type.startsWith(QLatin1String("image/")) && types.contains(type.toLatin1());
}

// Qt's reader, within the process's memory budget as Lupora's own decoders are: its picture and
// the copy converted to be drawn on white.
DecodedPicture decodeThroughQt(QByteArrayView bytes, const DecodeOptions &options)
{
    DecodeReservation decode(options);
    DecodedPicture picture;
    if (!decode.holdInput(bytes.size())) {
        picture.error = pictureProblem::fileTooLarge(bytes.size());
        return picture;
    }
    // `held` only points at the caller's bytes, so they must stay alive and unchanged until the
    // reader is done.
    QByteArray held = QByteArray::fromRawData(bytes.data(), bytes.size()); // not copied
    QBuffer buffer(&held);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    picture.fileSize = reader.size();
    // Claimed before read() allocates: converting to another format can hold the picture as read
    // and its ARGB32 copy at the same time, hence two bitmaps.
    if (picture.fileSize.isValid() &&
        !decode.options().claim(copiesOf(bitmapBytes(picture.fileSize), 2))) {
        picture.error = pictureProblem::tooLarge(picture.fileSize);
        return picture;
    }
    QImage image = reader.read();
    if (image.isNull()) {
        picture.error = pictureProblem::notAPicture();
        return picture;
    }
    image.convertTo(QImage::Format_ARGB32);
    drawOnWhite(image);
    // The size of the picture actually decoded replaces the one the reader announced.
    picture.fileSize = image.size();
    picture.image = std::move(image);
    return decode.finish(std::move(picture));
}

} // namespace

QString chosenClipboardType(const QStringList &offered)
{
    // Our order decides, not the owner's: offered image/jpeg and then image/png, PNG is chosen
    // because its type comes earlier in this list.
    for (const QString &type : clipboardTypes()) {
        if (offered.contains(type))
            return type;
    }
    // Here the owner's order decides: the first offered type that Qt reads wins.
    const auto other = std::find_if(offered.begin(), offered.end(), qtReads);
    return other == offered.end() ? QString() : *other;
}

DecodedPicture decodeClipboardData(const QString &type, QByteArrayView bytes,
                                   const DecodeOptions &options)
{
    if (clipboardTypes().contains(type))
        return decodePictureData(bytes, options);
    // The type is not passed on: Qt's reader works out the format from the bytes.
    return decodeThroughQt(bytes, options);
}

} // namespace lupora
