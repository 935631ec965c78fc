// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/BmpHeader.h"

#include "codecs/PictureProblems.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <limits>

namespace lupora {

namespace {

constexpr qint64 kFileHeaderBytes = 14;

// The compression field of the Windows headers.
enum Compression : quint32 {
    BiRgb = 0,
    BiRle8 = 1,
    BiRle4 = 2,
    BiBitFields = 3,
    BiJpeg = 4,
    BiPng = 5,
    BiAlphaBitFields = 6,
};

// Little-endian fields at offsets from `base`, reading 0 past the end (callers check sizes).
struct Fields
{
    QByteArrayView bytes;
    qint64 base = 0;

    quint32 u32(qint64 at) const
    {
        at += base;
        return at + 4 <= bytes.size() ? qFromLittleEndian<quint32>(bytes.data() + at) : 0;
    }
    qint32 s32(qint64 at) const { return qint32(u32(at)); }
    quint16 u16(qint64 at) const
    {
        at += base;
        return at + 2 <= bytes.size() ? qFromLittleEndian<quint16>(bytes.data() + at) : 0;
    }
};

QString unsupported(const char *what)
{
    return pictureProblem::unsupportedKind(QString::fromLatin1(what));
}

// The masks Windows assumes when a 16- or 32-bit file gives none.
void defaultMasks(BmpHeader &header)
{
    const bool sixteen = header.bitCount == 16;
    header.channels = {BmpChannel::fromMask(sixteen ? 0x7c00 : 0xff0000),
                       BmpChannel::fromMask(sixteen ? 0x03e0 : 0x00ff00),
                       BmpChannel::fromMask(sixteen ? 0x001f : 0x0000ff), BmpChannel{}};
}

} // namespace

BmpChannel BmpChannel::fromMask(quint32 mask)
{
    BmpChannel channel;
    channel.mask = mask;
    if (mask != 0) {
        channel.shift = std::countr_zero(mask);
        // Only the lowest run of set bits counts: a mask with holes is taken up to its first
        // gap, as other readers do.
        channel.bits = std::countr_one(mask >> channel.shift);
    }
    return channel;
}

int BmpChannel::valueIn(quint32 pixel) const
{
    if (bits == 0)
        return 0;
    const quint64 max = (quint64(1) << bits) - 1;
    const quint64 value = (quint64(pixel) >> shift) & max;
    return int((value * 255 + max / 2) / max);
}

std::variant<BmpHeader, QString> readBmpHeader(QByteArrayView file)
{
    if (file.size() < kFileHeaderBytes + 4 || !file.startsWith("BM"))
        return pictureProblem::notAPicture();
    const Fields fileHeader{file, 0};
    const Fields info{file, kFileHeaderBytes};
    // The first OS/2 header (12 bytes), the second (16 to 64), and the Windows ones (40, 52,
    // 56, 108, 124).
    const quint32 infoSize = info.u32(0);
    if (infoSize != 12 && (infoSize < 16 || infoSize > 64) && infoSize != 108 && infoSize != 124)
        return pictureProblem::damaged(QStringLiteral("unknown BMP header size %1").arg(infoSize));
    if (file.size() < kFileHeaderBytes + qint64(std::min<quint32>(infoSize, 64)))
        return pictureProblem::endsEarly();

    BmpHeader header;
    header.pixelOffset = fileHeader.u32(10);
    quint32 compression = BiRgb;
    quint32 coloursUsed = 0;
    int paletteEntryBytes = 4;
    if (infoSize == 12) {
        // The first OS/2 header: 16-bit sizes, three-byte palette entries.
        header.width = info.u16(4);
        header.height = info.u16(6);
        header.bitCount = info.u16(10);
        paletteEntryBytes = 3;
    } else {
        // The Windows headers and the second OS/2 one share their first fields.
        header.width = info.s32(4);
        const qint32 height = info.s32(8);
        if (height == std::numeric_limits<qint32>::min())
            return pictureProblem::damaged(QStringLiteral("impossible height"));
        header.topDown = height < 0;
        header.height = height < 0 ? -height : height;
        header.bitCount = info.u16(14);
        if (infoSize >= 20)
            compression = info.u32(16);
        if (infoSize >= 24)
            header.pixelBytes = info.u32(20);
        if (infoSize >= 36)
            coloursUsed = info.u32(32);
        // An OS/2 header uses compression 3 and 4 for its own Huffman and RLE24 codings.
        const bool os2 = infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 108 &&
                         infoSize != 124;
        if (os2 && (compression == 3 || compression == 4))
            return unsupported("OS/2 BMP with Huffman or RLE24 coding");
    }
    if (info.u16(infoSize == 12 ? 8 : 12) != 1)
        return pictureProblem::damaged(QStringLiteral("plane count is not 1"));
    if (header.width <= 0 || header.height <= 0)
        return pictureProblem::damaged(
            QStringLiteral("size %1 x %2").arg(header.width).arg(header.height));

    switch (compression) {
    case BiRgb:
        if (header.bitCount == 1 || header.bitCount == 2 || header.bitCount == 4 ||
            header.bitCount == 8) {
            header.encoding = BmpEncoding::Indexed;
        } else if (header.bitCount == 24) {
            header.encoding = BmpEncoding::Bgr24;
        } else if (header.bitCount == 16 || header.bitCount == 32) {
            header.encoding = BmpEncoding::BitFields;
            defaultMasks(header);
        } else {
            return pictureProblem::damaged(
                QStringLiteral("%1 bits per pixel").arg(header.bitCount));
        }
        break;
    case BiRle8:
    case BiRle4:
        if (header.bitCount != (compression == BiRle8 ? 8 : 4))
            return pictureProblem::damaged(
                QStringLiteral("run-length coding of %1-bit pixels").arg(header.bitCount));
        if (header.topDown)
            return pictureProblem::damaged(QStringLiteral("run-length coded rows from the top"));
        header.encoding = compression == BiRle8 ? BmpEncoding::Rle8 : BmpEncoding::Rle4;
        break;
    case BiBitFields:
    case BiAlphaBitFields: {
        if (header.bitCount != 16 && header.bitCount != 32)
            return pictureProblem::damaged(
                QStringLiteral("bit fields for %1-bit pixels").arg(header.bitCount));
        header.encoding = BmpEncoding::BitFields;
        // The masks follow a 40-byte header, or lie inside the longer ones.
        const int maskCount = compression == BiAlphaBitFields || infoSize >= 56 ? 4 : 3;
        if (file.size() < kFileHeaderBytes + 40 + 4 * maskCount)
            return pictureProblem::endsEarly();
        for (int i = 0; i < maskCount; ++i)
            header.channels[size_t(i)] = BmpChannel::fromMask(info.u32(40 + 4 * i));
        break;
    }
    case BiJpeg:
    case BiPng:
        // Meant for printers; desktop viewers do not show them either.
        return unsupported("BMP holding a JPEG or PNG");
    default:
        return unsupported("BMP compression " + QByteArray::number(compression));
    }
    header.hasAlpha = header.channels[3].mask != 0;

    qint64 paletteStart = kFileHeaderBytes + infoSize;
    if (infoSize == 40 && compression == BiBitFields)
        paletteStart += 12;
    else if (infoSize == 40 && compression == BiAlphaBitFields)
        paletteStart += 16;
    if (header.bitCount <= 8) {
        const int most = 1 << header.bitCount;
        const int count = coloursUsed == 0 || coloursUsed > quint32(most) ? most : int(coloursUsed);
        // Some writers state more colours than they store: the palette ends where the pixels
        // (or the file) begin.
        qint64 end =
            std::min<qint64>(paletteStart + qint64(count) * paletteEntryBytes, file.size());
        if (header.pixelOffset >= paletteStart && header.pixelOffset < end)
            end = header.pixelOffset;
        for (qint64 at = paletteStart; at + paletteEntryBytes <= end; at += paletteEntryBytes)
            header.palette << qRgb(uchar(file[at + 2]), uchar(file[at + 1]), uchar(file[at]));
        if (header.palette.isEmpty())
            return pictureProblem::damaged(QStringLiteral("no palette"));
    }
    // A pixel offset inside the headers is wrong: the pixels follow the palette.
    if (header.pixelOffset < paletteStart)
        header.pixelOffset = paletteStart + header.palette.size() * paletteEntryBytes;
    return header;
}

} // namespace lupora
