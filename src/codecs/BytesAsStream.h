// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/DecodedPicture.h"
#include "codecs/PictureFormat.h"

#include <QByteArrayView>

namespace lupora {

// Bytes in memory (the clipboard, fuzzers, tests) given to a decoder that reads a stream: read
// where they are, not copied.
DecodedPicture decodeBytesAsStream(QByteArrayView data, const DecodeOptions &options,
                                   StreamDecoder decode);

} // namespace lupora
