// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PointerMover.h"
#include "platform/fake/FakeDesktop.h"
#include "platform/fake/NullDesktop.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

// The raw 32-bit value, top byte included (QImage::pixel may hide it).
quint32 rawPixel(const QImage &image, int x, int y)
{
    // Indexing by pixel is right only for formats of 32 bits per pixel, and nothing checks the
    // range, so tests check the grab's size first where it is in doubt.
    return reinterpret_cast<const quint32 *>(image.constScanLine(y))[x];
}

TEST(FakeDesktop, GrabsTheDesktopAtItsOriginWithOpaquePixels)
{
    QImage desktop(4, 3, QImage::Format_RGB32);
    // The rest of the picture is zero, so a grab with a wrong offset cannot give the expected
    // colour by chance.
    desktop.fill(0);
    reinterpret_cast<quint32 *>(desktop.scanLine(1))[2] = 0x00123456; // top byte 0, as X gives it
    FakeDesktop screen(desktop, QPoint(-10, 5));

    // With the picture's corner at -10,5, the point -8,6 is picture pixel 2,1, the one set above.
    const QImage &grabbed = screen.grab(QRect(-8, 6, 1, 1));
    ASSERT_EQ(grabbed.size(), QSize(1, 1));
    EXPECT_EQ(grabbed.format(), QImage::Format_RGB32);
    EXPECT_EQ(rawPixel(grabbed, 0, 0), 0xff123456u);
}

TEST(FakeDesktop, BlackOutsideEveryMonitor)
{
    FakeDesktop screen(FakeDesktop::testPattern(QSize(100, 50)));
    // Two monitors with a gap at x 40..59; the second reaches past the picture's bottom.
    screen.setMonitors({QRect(0, 0, 40, 50), QRect(60, 0, 40, 80)});

    // Covers x 38..61 and y 48..51. Grab pixel 2,0 is therefore desktop 40,48, the first column of
    // the gap, and 23,1 is 61,49. Pixel 23,2 is 61,50, on the second monitor but one row below the
    // 50-row picture. Red holds x and green holds y here, so a wrong pixel tells where it came
    // from.
    const QImage &grabbed = screen.grab(QRect(38, 48, 24, 4));
    EXPECT_EQ(rawPixel(grabbed, 0, 0), qRgb(38, 48, 0)) << "first monitor";
    EXPECT_EQ(rawPixel(grabbed, 2, 0), qRgb(0, 0, 0)) << "gap between monitors";
    EXPECT_EQ(rawPixel(grabbed, 23, 1), qRgb(61, 49, 0)) << "second monitor";
    EXPECT_EQ(rawPixel(grabbed, 23, 2), qRgb(0, 0, 0)) << "monitor past the picture";
    EXPECT_EQ(rawPixel(grabbed, 0, 3), qRgb(0, 0, 0)) << "below the first monitor";
}

TEST(FakeDesktop, ChangedFlagIsTrueAtFirstAndClearedByEachQuestion)
{
    FakeDesktop screen(FakeDesktop::testPattern(QSize(8, 8)));
    const QRect area(0, 0, 4, 4);
    EXPECT_TRUE(screen.contentsChanged(area));
    // Asking uses the change up, so a caller that drops the answer loses it until the next
    // `markChanged`.
    EXPECT_FALSE(screen.contentsChanged(area));
    screen.markChanged();
    EXPECT_TRUE(screen.contentsChanged(area));
    EXPECT_FALSE(screen.contentsChanged(area));
}

TEST(FakeDesktop, CursorIsSetByHand)
{
    FakeDesktop screen(FakeDesktop::testPattern(QSize(8, 8)));
    // x -3 lies left of the 8 by 8 picture and is kept as given, unlike a move through the pointer
    // mover, which stops at a monitor's edge.
    screen.setCursorPos(QPoint(-3, 7));
    EXPECT_EQ(screen.cursorPos(), QPoint(-3, 7));
}

// The pointer moves as on a display: across a gap between monitors it stops at the edge of the
// nearest one.
TEST(FakeDesktop, AMovedPointerStopsOnTheNearestMonitor)
{
    FakeDesktop screen(FakeDesktop::testPattern(QSize(300, 150)));
    screen.setMonitors({QRect(0, 0, 100, 100), QRect(200, 50, 100, 100)});
    screen.setCursorPos(QPoint(95, 10));
    EXPECT_TRUE(screen.pointerMover().movePointerBy(QPoint(3, 0)));
    EXPECT_EQ(screen.cursorPos(), QPoint(98, 10));
    // 98 + 10 = 108 falls in the gap, 9 pixels from the first monitor's last column and 92 from
    // the second's first. The pointer stops at 99, and the call still reports true although it
    // moved by one pixel only.
    EXPECT_TRUE(screen.pointerMover().movePointerBy(QPoint(10, 0)));
    EXPECT_EQ(screen.cursorPos(), QPoint(99, 10));
    screen.setCursorPos(QPoint(250, 60));
    // 60 - 20 = 40 is above the second monitor's top row of 50. The first monitor is 151 columns
    // away, so the pointer stays on the second.
    EXPECT_TRUE(screen.pointerMover().movePointerBy(QPoint(0, -20)));
    EXPECT_EQ(screen.cursorPos(), QPoint(250, 50));
    // The second monitor's left edge is 20 columns away and its rows 50..149 include 120, so only
    // x changes. The first monitor's nearest pixel, 99,99, is farther.
    EXPECT_EQ(screen.pointerMover().nearestOnScreen(QPoint(180, 120)), QPoint(200, 120));
}

TEST(NullDesktop, NeverMovesThePointer)
{
    NullDesktop screen;
    EXPECT_FALSE(screen.pointerMover().movePointerBy(QPoint(1, 0)));
    EXPECT_EQ(screen.cursorPos(), QPoint(0, 0));
    // With no monitors to hold the pointer to, the point comes back unchanged, even with a
    // negative x.
    EXPECT_EQ(screen.pointerMover().nearestOnScreen(QPoint(-5, 9)), QPoint(-5, 9));
}

// What each desktop held in memory says it can do, as the program reads it.
TEST(DesktopCapabilities, FakeCanAllButPresentAndNullCanNothing)
{
    // Starts from the defaults and turns on six flags; the bare defaults are what the null desktop
    // is expected to report.
    DesktopCapabilities fake;
    fake.liveFrames = fake.pointerPosition = fake.windowList = fake.windowCapture = fake.damage =
        true;
    fake.pointerMoves = true;
    EXPECT_EQ(FakeDesktop(FakeDesktop::testPattern(QSize(8, 8))).capabilities(), fake);
    EXPECT_EQ(NullDesktop().capabilities(), DesktopCapabilities());
}

TEST(NullDesktop, BlackStillScreenWithPointerAtOrigin)
{
    NullDesktop screen;
    const QImage &grabbed = screen.grab(QRect(100, 100, 3, 2));
    ASSERT_EQ(grabbed.size(), QSize(3, 2));
    // Reads the last pixel of the 3 by 2 grab. qRgb sets the top byte to 0xff, so the raw
    // comparison asks for opaque black, not merely zero.
    EXPECT_EQ(rawPixel(grabbed, 2, 1), qRgb(0, 0, 0));
    EXPECT_EQ(screen.cursorPos(), QPoint(0, 0));
    EXPECT_TRUE(screen.contentsChanged(QRect(0, 0, 1, 1)));
    EXPECT_FALSE(screen.contentsChanged(QRect(0, 0, 1, 1)));
}

} // namespace
} // namespace lupora
