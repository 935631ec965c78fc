// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/BytesAsStream.h"

#include <QBuffer>

namespace lupora {

// Lends `decode` a read-only buffer over the caller's memory; both wrappers are locals, so it must
// be done with the device when it returns.
DecodedPicture decodeBytesAsStream(QByteArrayView data, const DecodeOptions &options,
                                   StreamDecoder decode)
{
    QByteArray bytes = QByteArray::fromRawData(data.data(), data.size());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return decode(buffer, options);
}

} // namespace lupora
