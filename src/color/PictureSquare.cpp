// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "color/PictureSquare.h"

#include "color/ColorSampling.h"

#include <cstring>

namespace lupora {

// Starts from an all-black square and copies into it, row by row, the part that the picture
// covers, so what lies outside stays black.
QImage grabSquareFromPicture(const QImage &picture, const QRect &shows, QPoint at)
{
    const QRect square = toQRect(grabSquareAround(at));
    QImage result(square.size(), QImage::Format_RGB32);
    if (result.isNull())
        return result;
    result.fill(Qt::black);
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    // `shows` gives only the corner; the extent is the picture's own, so no row or column beyond
    // its pixels is read. Both images are RGB32, hence the 4 bytes a pixel below.
    const QRect pictureArea(shows.topLeft(), source.size());
    const QRect common = square & pictureArea;
    if (common.isEmpty())
        return result;
    const qsizetype rowBytes = qsizetype(common.width()) * 4;
    for (int y = common.top(); y <= common.bottom(); ++y) {
        const auto *from = source.constScanLine(y - pictureArea.top()) +
                           qsizetype(common.left() - pictureArea.left()) * 4;
        auto *to = result.scanLine(y - square.top()) + qsizetype(common.left() - square.left()) * 4;
        std::memcpy(to, from, rowBytes);
    }
    return result;
}

} // namespace lupora
