// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

namespace lupora {

// The Orientation tag (0x0112) of the first directory of an EXIF block, as a JPEG's APP1 segment
// carries it ("Exif", two zero bytes, then a TIFF header), by the values PictureOrientation
// knows; 1 when the block has none or cannot be read. Every read is checked against the block's
// end and no link between directories is followed, so a hostile block cannot loop.
int exifOrientation(QByteArrayView exif);

} // namespace lupora
