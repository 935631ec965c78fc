// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/DecodedPicture.h"

class QMimeData;

namespace lupora {

// The picture a clipboard owner offers in the types of the formats Lupora reads (each format's
// row names its types: PNG, BMP, GIF and JPEG, and WebP, AVIF, HEIF, JPEG XL and TIFF for the
// programs that offer only those), through our own decoders: they hold it to the memory budget
// rather than to Qt's fixed reader limit (256 MB), so a large picture that fits is pasted and
// one that does not is refused with its size. Lossless types are preferred. A null image with
// no error when none of these types is offered (the caller then asks Qt for whatever other type
// there is).
DecodedPicture decodeClipboardPicture(const QMimeData &data, const DecodeOptions &options = {});

// Whether `data` offers one of the types decodeClipboardPicture reads.
bool offersDecodablePicture(const QMimeData &data);

} // namespace lupora
