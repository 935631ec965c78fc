// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

namespace lupora {

// The colour grab's square around the screen pixel `at` (grabSquareAround), cut from a picture
// of the screen taken before: `picture` shows the screen area `shows` pixel for pixel. Where the
// desktop does not tell where the pointer is, the point is picked on such a picture, and reading
// the grab from that same picture gives the colour the user saw and clicked. Pixels of the square
// outside the picture are black, as a grab off every monitor reads.
QImage grabSquareFromPicture(const QImage &picture, const QRect &shows, QPoint at);

} // namespace lupora
