// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/DecodedPicture.h"

#include <QByteArrayView>

class QIODevice;

namespace lupora {

// Baseline, progressive, greyscale, RGB and (Adobe inverted) CMYK JPEG as opaque RGB. A truncated
// file gives the rows read so far, the rest white. Reads `input` as it decodes, a chunk at a
// time, from its current position.
DecodedPicture decodeJpeg(QIODevice &input, const DecodeOptions &options = {});
DecodedPicture decodeJpeg(QByteArrayView data, const DecodeOptions &options = {});

} // namespace lupora
