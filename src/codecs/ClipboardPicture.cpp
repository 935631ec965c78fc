// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/ClipboardPicture.h"

#include "codecs/PictureDecoder.h"

#include <QMimeData>

namespace lupora {

namespace {

// In order of preference: lossless first.
const char *const kTypes[] = {"image/png", "image/bmp", "image/x-bmp", "image/gif", "image/jpeg"};

} // namespace

DecodedPicture decodeClipboardPicture(const QMimeData &data, const DecodeOptions &options)
{
    for (const char *type : kTypes) {
        const QString name = QString::fromLatin1(type);
        if (data.hasFormat(name))
            return decodePictureData(data.data(name), options);
    }
    return {};
}

bool offersDecodablePicture(const QMimeData &data)
{
    for (const char *type : kTypes) {
        if (data.hasFormat(QString::fromLatin1(type)))
            return true;
    }
    return false;
}

} // namespace lupora
