// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/CaptureScreenRect.h"

#include "platform/fake/FakeDesktop.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

// Desktop pixel x, y is red x, green y (below 256).
FakeDesktop fakeDesktop()
{
    return FakeDesktop(FakeDesktop::testPattern(QSize(200, 100)));
}

TEST(CaptureScreenRect, SourceTwiceTheDestinationDropsEveryOtherRowAndColumn)
{
    FakeDesktop screen = fakeDesktop();
    const QImage bitmap = CaptureScreenRect(screen, MakeRect(0, 0, 3, 2), MakeRect(10, 20, 16, 24));
    ASSERT_EQ(bitmap.size(), QSize(3, 2));
    EXPECT_EQ(bitmap.format(), QImage::Format_RGB32);
    EXPECT_EQ(bitmap.pixel(0, 0), qRgb(10, 20, 0));
    EXPECT_EQ(bitmap.pixel(2, 1), qRgb(14, 22, 0));
}

TEST(CaptureScreenRect, SourceHalfTheDestinationDoublesEveryPixel)
{
    FakeDesktop screen = fakeDesktop();
    const QImage bitmap = CaptureScreenRect(screen, MakeRect(0, 0, 4, 4), MakeRect(10, 20, 12, 22));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(bitmap.pixel(x, y), qRgb(10 + x / 2, 20 + y / 2, 0)) << x << "," << y;
}

TEST(CaptureScreenRect, DestinationOffsetLeavesTheUncoveredPartBlack)
{
    FakeDesktop screen = fakeDesktop();
    // A 4 x 4 bitmap; the copy lands at 2, 1 and its lower-right part falls outside the bitmap.
    const QImage bitmap = CaptureScreenRect(screen, MakeRect(2, 1, 6, 5), MakeRect(30, 40, 34, 44));
    ASSERT_EQ(bitmap.size(), QSize(4, 4));
    EXPECT_EQ(bitmap.pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_EQ(bitmap.pixel(3, 0), qRgb(0, 0, 0));
    EXPECT_EQ(bitmap.pixel(2, 1), qRgb(30, 40, 0));
    EXPECT_EQ(bitmap.pixel(3, 3), qRgb(31, 42, 0));
}

TEST(CaptureScreenRect, PartsOutsideEveryMonitorAreBlack)
{
    FakeDesktop screen = fakeDesktop();
    const QImage bitmap = CaptureScreenRect(screen, MakeRect(0, 0, 4, 4), MakeRect(-2, 98, 2, 102));
    EXPECT_EQ(bitmap.pixel(0, 0), qRgb(0, 0, 0)) << "left of the desktop";
    EXPECT_EQ(bitmap.pixel(2, 3), qRgb(0, 0, 0)) << "below the desktop";
    EXPECT_EQ(bitmap.pixel(3, 1), qRgb(1, 99, 0));
}

// A low zoom on a large view asks for an area hundreds of times the screen: only the screen is
// read and held, and the picture is still exact.
TEST(CaptureScreenRect, AreaFarLargerThanTheScreenHoldsOnlyTheScreen)
{
    FakeDesktop screen = fakeDesktop();
    const QRect huge(-100000, -50000, 200200, 100100); // about 80 GB at four bytes a pixel
    const ScreenCapture capture = screen.grabVisible(huge);
    ASSERT_NE(capture.pixels, nullptr);
    EXPECT_EQ(capture.held, QRect(0, 0, 200, 100));
    EXPECT_EQ(capture.pixels->size(), QSize(200, 100));
    EXPECT_EQ(capture.pixelAt(QPoint(100005, 50007)), qRgb(5, 7, 0));
    EXPECT_EQ(capture.pixelAt(QPoint(0, 0)), qRgb(0, 0, 0));

    // 0.1 %: each bitmap pixel stands for 1000 screen pixels; bitmap pixel 100, 50 shows the
    // desktop's pixel 100, 50, its neighbours lie off the desktop.
    const QImage bitmap = CaptureScreenRect(screen, MakeRect(0, 0, 201, 101),
                                            MakeRect(-99900, -49950, 101100, 51050));
    EXPECT_EQ(bitmap.pixel(100, 50), qRgb(100, 50, 0));
    EXPECT_EQ(bitmap.pixel(99, 50), qRgb(0, 0, 0)) << "left of the desktop";
    EXPECT_EQ(bitmap.pixel(101, 50), qRgb(0, 0, 0)) << "right of the desktop";
}

TEST(CaptureScreenRect, EmptyDestinationGivesEmptyBitmap)
{
    FakeDesktop screen = fakeDesktop();
    EXPECT_TRUE(CaptureScreenRect(screen, MakeRect(5, 5, 5, 9), MakeRect(0, 0, 4, 4)).isNull());
    EXPECT_EQ(screen.grabCount(), 0);
}

} // namespace
} // namespace lupora
