// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

namespace lupora {

// The box a picture of `picture` size is drawn in within a maxWidth x maxHeight cell: as large
// as fits with the picture's proportions, centred (offsets truncated toward zero). An empty
// picture gets the whole cell.
inline QRect FitThumbnailRect(QSize picture, int maxWidth, int maxHeight)
{
    const int W = picture.width();
    const int H = picture.height();
    int w = maxWidth;
    int h = maxHeight;
    if (W >= 1 && H >= 1) {
        const double ratio = double(W) / double(H);
        if (H < W) {
            h = int(maxWidth / ratio);
            if (h > maxHeight) {
                h = maxHeight;
                w = int(maxHeight * ratio);
            }
        } else {
            w = int(maxHeight * ratio);
            h = maxHeight;
            if (w > maxWidth) {
                w = maxWidth;
                h = int(maxWidth / ratio);
            }
        }
    }
    return QRect(0, 0, w, h).translated((maxWidth - w) / 2, (maxHeight - h) / 2);
}

} // namespace lupora
