// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/DecodedPicture.h"

#include <QByteArrayView>

class QIODevice;

namespace lupora {

// Every PNG colour type and bit depth, interlaced or not; transparency drawn on white. Reads
// `input` as it decodes, from its current position.
DecodedPicture decodePng(QIODevice &input, const DecodeOptions &options = {});
DecodedPicture decodePng(QByteArrayView data, const DecodeOptions &options = {});

} // namespace lupora
