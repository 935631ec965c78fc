// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/PictureMemory.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

// Small pictures come from the heap, large ones from memory of their own; both are ordinary
// pictures a decoder writes in place, shared and copied like any other.
TEST(AllocatePicture, SmallAndLargeAreWritablePicturesOfTheirSize)
{
    const struct
    {
        const char *name;
        QSize size;
        QImage::Format format;
    } cases[] = {
        {"small", QSize(64, 48), QImage::Format_RGB32},
        {"larger_than_huge_pages_make_worth", QSize(3000, 2000), QImage::Format_RGB32},
        {"large_with_alpha", QSize(3000, 2000), QImage::Format_ARGB32},
    };
    for (const auto &c : cases) {
        QImage image = allocatePicture(c.size, c.format);
        ASSERT_FALSE(image.isNull()) << c.name;
        EXPECT_EQ(image.size(), c.size) << c.name;
        EXPECT_EQ(image.format(), c.format) << c.name;
        EXPECT_EQ(image.bytesPerLine(), qsizetype(c.size.width()) * 4) << c.name;
        const uchar *pixels = image.constBits();
        image.fill(0xff102030);
        EXPECT_EQ(image.constBits(), pixels) << c.name << ": written in place";
        const QImage shared = image;
        image.setPixel(0, 0, 0xff000000);
        EXPECT_EQ(shared.pixel(0, 0), 0xff102030) << c.name << ": a copy keeps its pixels";
        EXPECT_EQ(shared.pixel(c.size.width() - 1, c.size.height() - 1), 0xff102030) << c.name;
    }
}

} // namespace
} // namespace lupora
