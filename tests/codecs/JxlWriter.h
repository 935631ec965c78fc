// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// JPEG XL test pictures, written with libjxl's own encoder.

#include <QByteArray>
#include <QImage>

namespace lupora::testing {

struct JxlSpec
{
    QImage picture;        // its alpha kept when it has one
    int bitsPerSample = 8; // 8, 10, 12 or 16, stored from 16-bit samples (each value times 257)
    bool lossless = true;  // else distance 1 (visually lossless)
    int orientation = 1;   // the TIFF and EXIF value
    QByteArray iccProfile; // the colour space when not empty (lossless only), else sRGB
};

QByteArray writeJxl(const JxlSpec &spec);

} // namespace lupora::testing
