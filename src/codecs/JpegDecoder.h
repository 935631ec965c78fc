// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/DecodedPicture.h"

#include <QByteArrayView>

namespace lupora {

// Baseline, progressive, greyscale, RGB and (Adobe inverted) CMYK JPEG as opaque RGB. A truncated
// file gives the rows read so far, the rest white.
DecodedPicture decodeJpeg(QByteArrayView data, const DecodeOptions &options = {});

} // namespace lupora
