// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QRgb>
#include <QString>

#include <array>
#include <variant>

namespace lupora {

// How the pixel data of a BMP file is stored.
enum class BmpEncoding {
    Indexed,   // 1, 2, 4 or 8 bits of palette index per pixel
    Rle8,      // run-length coded 8-bit indexes
    Rle4,      // run-length coded 4-bit indexes
    BitFields, // 16 or 32 bits per pixel, channels under masks
    Bgr24,     // 24 bits: blue, green, red
};

// A channel of a bit-field pixel: (pixel & mask) >> shift gives a value of `bits` bits.
struct BmpChannel
{
    quint32 mask = 0;
    int shift = 0;
    int bits = 0;

    static BmpChannel fromMask(quint32 mask);
    // The channel's value in a pixel, scaled to 0..255 so that a full channel is 255.
    int valueIn(quint32 pixel) const;
};

// What the headers of a BMP file say, checked for sense (sizes, bit counts, a palette where one
// is needed); nothing of the pixel data is read here.
struct BmpHeader
{
    int width = 0;
    int height = 0;       // always positive; topDown says which way the rows go
    bool topDown = false; // a negative height in the file
    int bitCount = 0;
    BmpEncoding encoding = BmpEncoding::Indexed;
    // Red, green, blue and alpha under their masks, for BitFields.
    std::array<BmpChannel, 4> channels{};
    bool hasAlpha = false; // an alpha mask is given
    QList<QRgb> palette;   // opaque colours of the indexed encodings
    qint64 pixelOffset = 0;
    qint64 pixelBytes = 0; // the size stated for the pixel data (0: up to the end of the file)
};

// The header of `file`, or a reason fit for a person why it cannot be read.
std::variant<BmpHeader, QString> readBmpHeader(QByteArrayView file);

} // namespace lupora
