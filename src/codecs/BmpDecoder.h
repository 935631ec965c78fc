// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/DecodedPicture.h"

#include <QByteArrayView>

namespace lupora {

// Every BMP variant desktop viewers show: the OS/2 and Windows headers, rows from the bottom or
// (negative height) from the top, 1/2/4/8-bit palettes, RLE4 and RLE8, 16 and 32 bits under
// bit-field masks (channels scaled so that a full field is 255), 24 bits, and alpha drawn on
// white. Pixels a file never gives (rows after its data ends, runs skipped by RLE) are white.
DecodedPicture decodeBmp(QByteArrayView data, const DecodeOptions &options = {});

} // namespace lupora
