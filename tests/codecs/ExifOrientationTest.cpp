// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/ExifOrientation.h"

#include "codecs/PictureWriters.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace lupora {
namespace {

using namespace lupora::testing;

// Offsets within an exifBlock: the TIFF header starts after "Exif\0\0".
constexpr qsizetype kTiff = 6;
// Bytes 10 to 13, after the two-byte order mark and two-byte magic number that open the TIFF
// header. They hold the offset of the first directory, counted from the header and not from the
// start of the block.
constexpr qsizetype kFirstDirectory = kTiff + 4;
// 6 + 8 + 2 + 2 = 18: past the eight-byte header, the directory's entry count and the first
// entry's tag number. This holds only for a block whose directory directly follows the header.
constexpr qsizetype kEntryType = kTiff + 8 + 2 + 2;

// Works on its own copy, so the caller's block stays good for the next case. The value goes in
// little-endian whatever order the block declares, and all four bytes from `at` must lie inside
// the block.
QByteArray withLittle32(QByteArray block, qsizetype at, quint32 value)
{
    qToLittleEndian(value, block.data() + at);
    return block;
}

QByteArray withLittle16(QByteArray block, qsizetype at, quint16 value)
{
    qToLittleEndian(value, block.data() + at);
    return block;
}

TEST(ExifOrientation, ReadsTheTagInEitherByteOrder)
{
    for (int orientation = 1; orientation <= 8; ++orientation) {
        EXPECT_EQ(exifOrientation(exifBlock(orientation)), orientation);
        EXPECT_EQ(exifOrientation(exifBlock(orientation, true)), orientation);
    }
}

// Whatever is wrong with the block, the picture shows as stored; nothing is read past its end.
TEST(ExifOrientation, DamagedOrHostileBlocksMeanAsStored)
{
    // Orientation 6, not 1: a damaged block that is believed after all then gives 6 and fails the
    // comparison with 1.
    const QByteArray good = exifBlock(6);
    const struct
    {
        const char *name;
        QByteArray block;
    } cases[] = {
        {"empty", {}},
        {"no Exif name", good.mid(6)},
        {"cut inside the TIFF header", good.left(kTiff + 6)},
        {"cut inside the directory", good.left(kTiff + 8 + 2 + 6)},
        {"directory past the end", withLittle32(good, kFirstDirectory, 1000000)},
        {"directory pointing at the header (a loop)", withLittle32(good, kFirstDirectory, 0)},
        {"more entries than the block holds, none of them the tag",
         withLittle16(withLittle16(good, kTiff + 8, 0xffff), kTiff + 10, 0x0100)},
        {"value out of range", exifBlock(9)},
        {"value zero", exifBlock(0)},
        {"wrong type", withLittle16(good, kEntryType, 4)},
        {"unknown byte order", QByteArray(good).replace(kTiff, 2, "XX")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(exifOrientation(c.block), 1) << c.name;
}

} // namespace
} // namespace lupora
