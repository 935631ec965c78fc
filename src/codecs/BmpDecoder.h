// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/DecodedPicture.h"

#include <QByteArrayView>

namespace lupora {

// Through Qt's own BMP reader, made opaque.
DecodedPicture decodeBmp(QByteArrayView data, const DecodeOptions &options = {});

} // namespace lupora
