// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/DecodedPicture.h"

#include <QByteArrayView>

namespace lupora {

// The primary image of a HEIF file (HEIC from phones), deeper samples reduced to 8 bits, turned
// and mirrored as its properties say, transparency drawn on white.
DecodedPicture decodeHeic(QByteArrayView data, const DecodeOptions &options = {});

} // namespace lupora
