// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// AVIF test pictures, written with libavif's own encoder.

#include <QByteArray>
#include <QImage>

namespace lupora::testing {

struct AvifSpec
{
    QImage picture;        // its alpha kept when it has one
    int depth = 8;         // 8, 10 or 12 bits a sample
    bool lossless = true;  // full-range 4:4:4 with the identity matrix, quantizer 0
    int quarterTurns = -1; // irot: quarter turns anticlockwise; -1 for none
    int mirrorMode = -1;   // imir: 0 swaps top and bottom, 1 left and right; -1 for none
    QByteArray iccProfile; // the colr box's profile when not empty
    int nclxPrimaries = 1; // the colours' primaries as numbers (nclx), BT.709's (sRGB's) by default
};

// The AVIF file of `spec`; empty when libavif has no AV1 encoder.
QByteArray writeAvif(const AvifSpec &spec);

} // namespace lupora::testing
