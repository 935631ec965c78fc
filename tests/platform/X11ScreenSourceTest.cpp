// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/X11ScreenSource.h"

#include "XcbTestWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace lupora {
namespace {

// Tests the X11 screen source against a running X display: small windows are opened, known
// pictures drawn into them, and the grabbed areas compared pixel by pixel or asked about for
// changes. The fixture opens a new source for each test and runs each parameterised test with and
// without shared memory. Drawing goes through the test window and the questions through the
// source, so the change test depends on the exact order of its calls. The seed shifts the red
// channel, which keeps the pictures of two windows apart.
QImage pattern(QSize size, int seed)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 3 + seed) % 256, (y * 5) % 256, (x ^ y) % 256));
    return image;
}

QImage solid(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Every pixel of `grabbed` inside `part` (in its own coordinates) equals `expected` there, and the
// rest is opaque black. Raw values, so that a missing 0xff top byte shows.
void expectPicture(const QImage &grabbed, const QImage &expected, QPoint expectedAt)
{
    for (int y = 0; y < grabbed.height(); ++y) {
        const auto *row = reinterpret_cast<const quint32 *>(grabbed.constScanLine(y));
        for (int x = 0; x < grabbed.width(); ++x) {
            // `expectedAt` is where the picture's top-left falls in the grab; it is negative when
            // the grab starts inside the picture.
            const QPoint inExpected = QPoint(x, y) - expectedAt;
            const quint32 want = expected.rect().contains(inExpected)
                                     ? expected.pixel(inExpected) | 0xff000000u
                                     : 0xff000000u;
            // The fatal check leaves this function at the first wrong pixel, so a shifted picture
            // gives one message and not thousands. The calling test still goes on to its next
            // step.
            ASSERT_EQ(row[x], want) << "at " << x << "," << y;
        }
    }
}

// Run once with MIT-SHM and once with the plain GetImage that LUPORA_NO_SHM forces.
class X11ScreenSourceTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        // The variable has to be settled before the source is opened. The shared-memory run clears
        // it too, in case the shell that started the tests had set it.
        if (GetParam())
            unsetenv("LUPORA_NO_SHM");
        else
            setenv("LUPORA_NO_SHM", "1", 1);
        screen = X11ScreenSource::open();
        ASSERT_NE(screen, nullptr) << "needs an X display";
        // Without this check a source that fell back to plain GetImage would pass the
        // shared-memory run unnoticed.
        ASSERT_EQ(screen->usesSharedMemory(), GetParam());
    }
    // GoogleTest runs this even after a fatal failure in SetUp, so the variable does not leak into
    // later tests.
    void TearDown() override { unsetenv("LUPORA_NO_SHM"); }

    std::unique_ptr<X11ScreenSource> screen;
};

TEST_P(X11ScreenSourceTest, GrabsAWindowBackExactly)
{
    const QRect place(100, 80, 64, 48);
    XcbTestWindow window(place);
    const QImage picture = pattern(place.size(), 0);
    window.draw(picture);

    expectPicture(screen->grab(place), picture, QPoint(0, 0));
    const QRect inner(110, 90, 20, 10);
    // The offset is 100 - 110 and 80 - 90, so -10,-10: pixel 0,0 of the grab must equal pixel
    // 10,10 of the picture.
    expectPicture(screen->grab(inner), picture, place.topLeft() - inner.topLeft());
}

TEST_P(X11ScreenSourceTest, AreaAcrossTheScreenEdgesIsBlackOutside)
{
    XcbTestWindow corner(QRect(0, 0, 40, 30));
    const QImage topLeft = pattern(QSize(40, 30), 1);
    corner.draw(topLeft);
    // Ten columns and five rows of the grab lie off the screen and must be black. The screen's
    // origin lands at 10,5, which leaves 20 by 15 pixels of the picture.
    expectPicture(screen->grab(QRect(-10, -5, 30, 20)), topLeft, QPoint(10, 5));

    const QSize root = corner.rootSize();
    const QRect farPlace(root.width() - 20, root.height() - 60, 20, 30);
    XcbTestWindow farCorner(farPlace);
    const QImage bottomRight = pattern(farPlace.size(), 2);
    farCorner.draw(bottomRight);
    // Of the 25 columns, 10 are on the screen and 15 beyond its right edge. The area starts 10
    // pixels right of and below the window's corner, so its pixel 0,0 shows picture pixel 10,10.
    const QRect across(root.width() - 10, root.height() - 50, 25, 10);
    expectPicture(screen->grab(across), bottomRight, farPlace.topLeft() - across.topLeft());
}

TEST_P(X11ScreenSourceTest, ContentsChangedFollowsDrawingInsideTheArea)
{
    const QRect place(300, 200, 50, 40);
    XcbTestWindow window(place);
    XcbTestWindow elsewhere(QRect(600, 500, 30, 30));
    window.draw(solid(place.size(), qRgb(10, 20, 30)));

    EXPECT_TRUE(screen->contentsChanged(place)) << "first question";
    EXPECT_FALSE(screen->contentsChanged(place)) << "still screen";

    window.draw(solid(place.size(), qRgb(40, 50, 60)));
    EXPECT_TRUE(screen->contentsChanged(place.adjusted(10, 10, -10, -10))) << "drawn inside";
    // The previous question covered only the inner 30 by 20 pixels, yet it used up the change for
    // the whole window.
    EXPECT_FALSE(screen->contentsChanged(place)) << "still again";

    elsewhere.draw(solid(QSize(30, 30), qRgb(1, 2, 3)));
    EXPECT_FALSE(screen->contentsChanged(place)) << "drawn outside the area only";

    // The live view asks for the pointer first; its reply then stands for the change question's
    // round trip, and no drawing may slip between the two.
    window.draw(solid(place.size(), qRgb(70, 80, 90)));
    screen->cursorPos();
    EXPECT_TRUE(screen->contentsChanged(place)) << "drawn before the pointer question";
    screen->cursorPos();
    EXPECT_FALSE(screen->contentsChanged(place)) << "still after the pointer question";
    screen->cursorPos();
    window.draw(solid(place.size(), qRgb(1, 1, 1)));
    // The drawing came after the pointer's reply, so the first question may miss it. The second is
    // asked only if the first says no, and by then the change has to show.
    EXPECT_TRUE(screen->contentsChanged(place) || screen->contentsChanged(place))
        << "drawn between the pointer and the change question: reported now or next time";
}

TEST_P(X11ScreenSourceTest, CursorPositionInRootPixels)
{
    // At the root's origin, so positions relative to this window and to the root are the same.
    XcbTestWindow window(QRect(0, 0, 1, 1));
    window.warpPointer(QPoint(123, 45));
    EXPECT_EQ(screen->cursorPos(), QPoint(123, 45));
}

INSTANTIATE_TEST_SUITE_P(SharedMemoryAndPlain, X11ScreenSourceTest, ::testing::Bool(),
                         [](const auto &info) {
                             // These names replace the index in the test names, where GoogleTest
                             // accepts only letters, digits and underscores.
                             return std::string(info.param ? "SharedMemory" : "PlainGetImage");
                         });

TEST(CreateScreenSource, DefaultIsX11WhenADisplayOpens)
{
    unsetenv("LUPORA_SCREEN");
    // The temporary source lives until the end of the full expression, so the cast pointer is
    // still valid when it is compared.
    EXPECT_NE(dynamic_cast<X11ScreenSource *>(createScreenSource().get()), nullptr);
}

} // namespace
} // namespace lupora
