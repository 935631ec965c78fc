// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

namespace lupora {

// The orientation a file's metadata gives its stored pixels, by the values TIFF and EXIF share:
// 1 as stored, 2 mirrored left to right, 3 turned half round, 4 mirrored top to bottom,
// 5 transposed (mirrored about the top-left to bottom-right diagonal), 6 turned a quarter
// clockwise, 7 transposed about the other diagonal, 8 turned a quarter anticlockwise. Any
// other value counts as 1.
// Whether `orientation` swaps width and height.
bool swapsSides(int orientation);

// The size the picture shows at for a stored size.
QSize orientedSize(QSize stored, int orientation);

// `stored` as the orientation says it should be shown; a picture of the shown size is made
// for the values that swap sides, so this costs a second picture's memory there.
QImage orientedPicture(QImage stored, int orientation);

} // namespace lupora
