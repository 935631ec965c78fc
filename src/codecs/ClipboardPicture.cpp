// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/ClipboardPicture.h"

#include "codecs/PictureDecoder.h"
#include "codecs/PictureFormat.h"

#include <QMimeData>

#include <algorithm>

namespace lupora {

namespace {

// The types of every format, in the order of the formats' clipboard ranks.
const QStringList &clipboardTypes()
{
    static const QStringList types = [] {
        QList<const PictureFormat *> formats;
        for (const PictureFormat &format : pictureFormats())
            formats << &format;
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

} // namespace

DecodedPicture decodeClipboardPicture(const QMimeData &data, const DecodeOptions &options)
{
    // The type only says where to look: the bytes are decoded by what they are.
    for (const QString &type : clipboardTypes()) {
        if (data.hasFormat(type))
            return decodePictureData(data.data(type), options);
    }
    return {};
}

bool offersDecodablePicture(const QMimeData &data)
{
    const QStringList &types = clipboardTypes();
    return std::any_of(types.begin(), types.end(),
                       [&data](const QString &type) { return data.hasFormat(type); });
}

} // namespace lupora
