// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/DecodedPicture.h"

#include <QByteArrayView>

namespace lupora {

// A JPEG XL file (bare codestream or container): its first frame, deeper samples reduced to
// 8 bits, turned as its orientation says, transparency drawn on white.
DecodedPicture decodeJxl(QByteArrayView data, const DecodeOptions &options = {});

} // namespace lupora
