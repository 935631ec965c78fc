// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// TIFF test pictures, written with libtiff itself.

#include <QByteArray>
#include <QImage>
#include <QList>

namespace lupora::testing {

struct TiffPage
{
    int width = 0;
    int height = 0;
    int samplesPerPixel = 3;
    int bitsPerSample = 8;
    int photometric = 2;   // PHOTOMETRIC_*
    int compression = 1;   // COMPRESSION_*
    int predictor = 1;     // 2: horizontal differencing
    bool tiled = false;    // 16 x 16 tiles, else strips of rowsPerStrip rows
    int rowsPerStrip = 8;  // a multiple of 8: JPEG compresses blocks of 8 rows
    int orientation = 1;   // ORIENTATION_*
    bool hasAlpha = false; // the last sample is unassociated alpha
    QList<QRgb> palette;   // for PHOTOMETRIC_PALETTE
    QByteArray samples;    // rows of interleaved samples; 16-bit ones in the machine's order
    QByteArray iccProfile; // embedded when not empty
};

// A TIFF file of `pages` in order, written with libtiff through a file in a temporary folder.
QByteArray writeTiff(const QList<TiffPage> &pages);

// The samples of `picture` as 8 or 16-bit RGB (16-bit: each value times 257), with alpha after
// them when `alpha` is set.
QByteArray rgbSamples(const QImage &picture, int bitsPerSample, bool alpha = false);

} // namespace lupora::testing
