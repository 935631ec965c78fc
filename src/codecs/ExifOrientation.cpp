// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/ExifOrientation.h"

#include <QtEndian>

#include <optional>

namespace lupora {

namespace {

// Strips the EXIF prefix, lets TiffReader settle the byte order from the bytes after it, then
// scans the first directory's entries for the tag. Offsets count from the TIFF header, not from
// the start of the block. A read past the end yields nothing, which the scan turns into 1.
constexpr QByteArrayView kExifHeader("Exif\0\0", 6);
constexpr quint16 kOrientationTag = 0x0112;
constexpr quint16 kShortType = 3;
constexpr qsizetype kEntryBytes = 12;

// The TIFF structure of the block, in the byte order its header states.
class TiffReader
{
public:
    explicit TiffReader(QByteArrayView tiff) : m_tiff(tiff)
    {
        m_bigEndian = tiff.startsWith("MM");
        // m_bigEndian must be set before this line, since u16 already reads the 42 in that order.
        m_valid = (m_bigEndian || tiff.startsWith("II")) && u16(2).value_or(0) == 42;
    }

    bool isValid() const { return m_valid; }

    std::optional<quint16> u16(qsizetype at) const
    {
        if (at < 0 || at + 2 > m_tiff.size())
            return std::nullopt;
        return m_bigEndian ? qFromBigEndian<quint16>(m_tiff.data() + at)
                           : qFromLittleEndian<quint16>(m_tiff.data() + at);
    }

    std::optional<quint32> u32(qsizetype at) const
    {
        if (at < 0 || at + 4 > m_tiff.size())
            return std::nullopt;
        return m_bigEndian ? qFromBigEndian<quint32>(m_tiff.data() + at)
                           : qFromLittleEndian<quint32>(m_tiff.data() + at);
    }

private:
    QByteArrayView m_tiff;
    bool m_bigEndian = false;
    bool m_valid = false;
};

} // namespace

int exifOrientation(QByteArrayView exif)
{
    if (!exif.startsWith(kExifHeader))
        return 1;
    const TiffReader tiff(exif.sliced(kExifHeader.size()));
    const std::optional<quint32> directory = tiff.isValid() ? tiff.u32(4) : std::nullopt;
    const std::optional<quint16> entries =
        directory ? tiff.u16(qsizetype(*directory)) : std::nullopt;
    if (!entries)
        return 1;
    for (qsizetype i = 0; i < *entries; ++i) {
        // The 2 skips the entry count: with the directory at 8, entries start at 10, 22, 34.
        const qsizetype entry = qsizetype(*directory) + 2 + i * kEntryBytes;
        const std::optional<quint16> tag = tiff.u16(entry);
        if (!tag)
            return 1; // the directory runs past the block
        if (*tag != kOrientationTag)
            continue;
        // An entry holds type at 2, count at 4 and value at 8. One short lies in the value field
        // itself, so 16 bits are read there. A failed read compares unequal and gives 1 too.
        if (tiff.u16(entry + 2) != kShortType || tiff.u32(entry + 4) != 1U)
            return 1;
        const int value = tiff.u16(entry + 8).value_or(1);
        return value >= 1 && value <= 8 ? value : 1;
    }
    return 1;
}

} // namespace lupora
