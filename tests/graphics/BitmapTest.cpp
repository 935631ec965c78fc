// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/Bitmap.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

TEST(NewBitmap24, IsEmpty)
{
    const QImage bitmap = NewBitmap24();
    EXPECT_EQ(bitmap.size(), QSize(0, 0));
}

TEST(SetBitmapSize, KeepsOverlappingTopLeftAndBlackensNewArea)
{
    QImage bitmap = NewBitmap24();
    SetBitmapSize(bitmap, 3, 2);
    ASSERT_EQ(bitmap.size(), QSize(3, 2));
    EXPECT_EQ(bitmap.format(), QImage::Format_RGB32);
    // The bitmap was empty before, so all of its pixels are new and must be black.
    EXPECT_EQ(bitmap.pixel(2, 1), qRgb(0, 0, 0));
    bitmap.fill(qRgb(10, 20, 30));

    // Going from 3 x 2 to 2 x 4 shrinks one side and grows the other: the 2 x 2 overlap stays,
    // column 2 is cut off, and rows 2 and 3 are new.
    SetBitmapSize(bitmap, 2, 4);
    ASSERT_EQ(bitmap.size(), QSize(2, 4));
    EXPECT_EQ(bitmap.pixel(1, 1), qRgb(10, 20, 30)) << "overlap kept";
    EXPECT_EQ(bitmap.pixel(0, 2), qRgb(0, 0, 0)) << "new rows black";
}

TEST(SetBitmapSize, UnchangedSizeKeepsTheSamePixelMemory)
{
    QImage bitmap(4, 4, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    // constBits does not detach the image as bits() might, so an equal address later means that no
    // new memory was taken.
    const uchar *before = bitmap.constBits();
    SetBitmapSize(bitmap, 4, 4);
    EXPECT_EQ(bitmap.constBits(), before);
    EXPECT_EQ(bitmap.pixel(3, 3), qRgb(255, 255, 255));
}

TEST(SetBitmapSize, OtherFormatsBecomeRgb32WithTheirPixels)
{
    QImage bitmap(2, 2, QImage::Format_RGB888);
    bitmap.fill(qRgb(1, 2, 3));
    // The size is already right here, so returning early on size alone would leave the wrong
    // format.
    SetBitmapSize(bitmap, 2, 2);
    EXPECT_EQ(bitmap.format(), QImage::Format_RGB32);
    EXPECT_EQ(bitmap.pixel(1, 1), qRgb(1, 2, 3));
}

TEST(SetBitmapSize, NegativeOrZeroSizeGivesEmptyBitmap)
{
    QImage bitmap(4, 4, QImage::Format_RGB32);
    // One negative side is enough to give 0 x 0, not 0 x 3.
    SetBitmapSize(bitmap, -5, 3);
    EXPECT_EQ(bitmap.size(), QSize(0, 0));
}

} // namespace
} // namespace lupora
