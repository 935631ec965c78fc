// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/DecodedPicture.h"

#include <QByteArrayView>

class QIODevice;

namespace lupora {

// The first page of a TIFF file: RGB, grey, palette or CMYK, 8 or 16 bits per sample, in
// strips or tiles, in every compression libtiff reads, turned as its orientation says and
// transparency drawn on white. pageCount tells how many pages the file holds. Read from `input`
// where libtiff seeks, never held whole: `input` must allow seeking.
DecodedPicture decodeTiff(QIODevice &input, const DecodeOptions &options = {});
DecodedPicture decodeTiff(QByteArrayView data, const DecodeOptions &options = {});

} // namespace lupora
