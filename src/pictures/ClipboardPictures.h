// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/DecodedPicture.h"

namespace lupora {

// Whether the clipboard offers a picture Lupora can paste.
bool clipboardHoldsPicture();

// The clipboard's picture: PNG, BMP, GIF and JPEG through our own decoders, held to the memory
// budget; any other type the owner offers (or a picture Lupora itself copied) through Qt.
DecodedPicture clipboardPicture();

} // namespace lupora
