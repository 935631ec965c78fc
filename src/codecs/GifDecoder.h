// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/DecodedPicture.h"

#include <QByteArrayView>

namespace lupora {

// The first frame on the logical screen, and for more than one frame the whole animation.
DecodedPicture decodeGif(QByteArrayView data, const DecodeOptions &options = {});

} // namespace lupora
