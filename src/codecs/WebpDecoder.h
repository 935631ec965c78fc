// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/DecodedPicture.h"

#include <QByteArrayView>

namespace lupora {

// A WebP file, lossy or lossless, transparency drawn on white. An animated one gives its first
// frame and, for more than one frame, the animation (frames composed as it plays).
DecodedPicture decodeWebp(QByteArrayView data, const DecodeOptions &options = {});

} // namespace lupora
