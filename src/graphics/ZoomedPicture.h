// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>

namespace lupora {

// The most pixels a whole zoomed picture may have when something needs all of it at once
// (saving or copying the view of a pasted picture): 256 megapixels, 1 GiB at 32 bits a pixel.
inline constexpr qint64 kMaxZoomedPixels = qint64(256) * 1024 * 1024;

// The size of a picture shown at `zoomPercent`: each side times the zoom over 100, truncated
// toward zero (333 pixels at 150 % give 499). Never negative.
QSize ZoomedSize(QSize picture, int zoomPercent);

// The whole picture stretched by the zoom, nearest pixel, as the view shows it; or, when that
// would exceed `maxPixels` or memory, a null image and a message that names the size.
struct ZoomedPicture
{
    QImage image;
    QString problem;
};
ZoomedPicture RenderSourceImage(const QImage &source, int zoomPercent,
                                qint64 maxPixels = kMaxZoomedPixels);

// Rows firstRow .. firstRow + band.height() - 1 of the picture stretched by the zoom, into
// `band` (32 bits per pixel, the zoomed width): the same pixels as those rows of
// RenderSourceImage, for work that goes through a zoomed picture too large to hold whole.
// `source` must have 32 bits per pixel; false (and band untouched) otherwise.
bool RenderZoomedRows(const QImage &source, int zoomPercent, int firstRow, QImage &band);

} // namespace lupora
