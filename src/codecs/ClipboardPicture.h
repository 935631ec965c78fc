// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/DecodedPicture.h"

#include <QStringList>

namespace lupora {

// Of the types a clipboard owner offers, the one to paste: the first of the types of the
// formats Lupora reads (each format's row names its types: PNG, BMP, GIF and JPEG, and WebP,
// AVIF, HEIF, JPEG XL and TIFF for the programs that offer only those), lossless types first;
// failing those, a picture type one of Qt's readers knows. Empty when none is offered.
QString chosenClipboardType(const QStringList &offered);

// The picture in the clipboard's content `bytes` of `type` (as chosenClipboardType chose it).
// The formats Lupora reads go through our own decoders: they hold it to the memory budget
// rather than to Qt's fixed reader limit (256 MB), so a large picture that fits is pasted and
// one that does not is refused with its size; the type only says where to look, the bytes are
// decoded by what they are. Another type goes through Qt's reader, its size checked against
// the budget as well before anything is allocated. Safe on any thread.
DecodedPicture decodeClipboardData(const QString &type, QByteArrayView bytes,
                                   const DecodeOptions &options = {});

} // namespace lupora
