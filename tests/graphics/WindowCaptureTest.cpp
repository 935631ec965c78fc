// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/WindowCapture.h"

#include "platform/fake/FakeDesktop.h"
#include "support/GrabAnswer.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace lupora {
namespace {

// Checks how a window's frame is cut to the desktop, and how a window or the whole desktop becomes
// a picture. The cutting is a plain calculation, run from a table. The capture tests work on a
// fake desktop with a known pattern: they set up its windows or monitors, start a capture, wait
// for the answer and compare the picture with the same area of the pattern. The window tests also
// check which calls reached the windows, and which delays were asked for, in order.
struct RangeCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char *name;
    QRect frame;
    QRect expected;
};

const QRect kDesktop(0, 0, 1280, 1024);

class CaptureRangeTest : public ::testing::TestWithParam<RangeCase>
{
};

TEST_P(CaptureRangeTest, isTheFrameCutToTheDesktop)
{
    EXPECT_EQ(CaptureRange(GetParam().frame, kDesktop), GetParam().expected);
}

// A QRect made of two points includes both: (100, 50) to (1399, 699) is 1300 x 650, and cutting it
// at 1280 leaves a width of 1180. The frame touching from outside ends at column -1, so it shares
// no pixel with the desktop, and the result is the null rectangle.
INSTANTIATE_TEST_SUITE_P(
    Windows, CaptureRangeTest,
    ::testing::Values(
        RangeCase{"inside", QRect(100, 50, 300, 200), QRect(100, 50, 300, 200)},
        // Cut at the right edge only: the left edge stays where it is.
        RangeCase{"overhangingTheRightEdge", QRect(QPoint(100, 50), QPoint(1399, 699)),
                  QRect(100, 50, 1180, 650)},
        RangeCase{"overhangingTheLeftEdge", QRect(-40, 100, 300, 200), QRect(0, 100, 260, 200)},
        RangeCase{"farOffToTheLeft", QRect(-500, 10, 700, 290), QRect(0, 10, 200, 290)},
        RangeCase{"overhangingTheTopEdge", QRect(200, -30, 300, 200), QRect(200, 0, 300, 170)},
        RangeCase{"overhangingTheBottomEdge", QRect(200, 900, 300, 200), QRect(200, 900, 300, 124)},
        RangeCase{"maximisedWithItsFrameOffScreen", QRect(QPoint(-4, -4), QPoint(1283, 1027)),
                  QRect(0, 0, 1280, 1024)},
        RangeCase{"whollyOffToTheRight", QRect(1300, 100, 200, 200), QRect()},
        RangeCase{"whollyOffAbove", QRect(100, -300, 200, 200), QRect()},
        RangeCase{"touchingTheEdgeFromOutside", QRect(-200, 0, 200, 100), QRect()}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CaptureRange, followsADesktopThatDoesNotStartAtTheOrigin)
{
    const QRect desktop(-1920, 0, 3200, 1080); // a monitor left of the primary one
    // The frame starts 80 columns left of the desktop's edge at -1920, so 400 - 80 = 320 columns
    // remain.
    EXPECT_EQ(CaptureRange(QRect(-2000, 100, 400, 300), desktop), QRect(-1920, 100, 320, 300));
}

class CaptureWindowTest : public ::testing::Test
{
protected:
    CaptureWindowTest() { testing::ensureApplication(); }

    FakeDesktop desktop{FakeDesktop::testPattern({1280, 1024})};
    QStringList waits;
    // The first delay follows showing a window, the second follows activating it. The wait
    // function only notes the milliseconds, so the tests don't sleep and can check the order.
    WindowCaptureOptions options{2000, 200, [this](int ms) { waits << QString::number(ms); }};

    // The title carries the id, which lets a test look for the window in a problem's text.
    static TopLevelWindow window(WindowId id, QRect frame, bool visible = true)
    {
        TopLevelWindow w;
        w.id = id;
        w.title = QStringLiteral("window %1").arg(id);
        w.visible = visible;
        w.frame = frame;
        return w;
    }

    // Captures window `id` of the whole 1280 x 1024 desktop and waits for the answer.
    std::pair<testing::GrabAnswer, bool> capture(WindowId id)
    {
        const WindowCapture started =
            CaptureWindow(desktop, id, QRect(0, 0, 1280, 1024), options, nullptr);
        return {testing::waitForAnswer(started.grab), started.broughtToFront};
    }
};

TEST_F(CaptureWindowTest, readsTheScreenUnderTheFrameCutToTheDesktop)
{
    desktop.fakeWindows().setWindows({window(7, QRect(1180, 900, 300, 200))});
    const auto [answer, broughtToFront] = capture(7);
    ASSERT_TRUE(answer.problem.isEmpty()) << answer.problem.toStdString();
    EXPECT_TRUE(broughtToFront);
    // The frame would reach column 1480 and row 1100; up to 1280 and 1024 there remain 100 x 124
    // pixels.
    EXPECT_EQ(answer.picture, desktop.desktop().copy(1180, 900, 100, 124));
    EXPECT_EQ(desktop.fakeWindows().calls(), QStringList{QStringLiteral("activate 7")});
    EXPECT_EQ(waits, QStringList{QStringLiteral("200")}); // no show delay for a shown window
}

TEST_F(CaptureWindowTest, showsAHiddenOrMinimisedWindowAndWaitsBeforeReadingIt)
{
    TopLevelWindow minimised = window(3, QRect(10, 20, 30, 40), false);
    minimised.minimised = true;
    // Window 1 is there to show that the window is picked by id: no call may name it.
    desktop.fakeWindows().setWindows({window(1, QRect(0, 0, 5, 5)), minimised});
    const auto [answer, broughtToFront] = capture(3);
    EXPECT_EQ(answer.picture.size(), QSize(30, 40));
    // Showing has to come before activating, and each is followed by its own delay.
    EXPECT_EQ(desktop.fakeWindows().calls(),
              (QStringList{QStringLiteral("show 3"), QStringLiteral("activate 3")}));
    EXPECT_EQ(waits, (QStringList{QStringLiteral("2000"), QStringLiteral("200")}));
}

TEST_F(CaptureWindowTest, aWindowThatCannotBeActivatedIsCapturedAnyway)
{
    desktop.fakeWindows().setWindows({window(5, QRect(0, 0, 64, 48))});
    // The refusal shows only in the flag; the screen under the frame is read all the same.
    desktop.fakeWindows().refuseActivation();
    const auto [answer, broughtToFront] = capture(5);
    EXPECT_FALSE(broughtToFront);
    EXPECT_EQ(answer.picture, desktop.desktop().copy(0, 0, 64, 48));
}

TEST_F(CaptureWindowTest, aGoneOrOffScreenWindowGivesAProblemAndNoPicture)
{
    // The frame starts at 2000, beyond the last column 1279, so nothing is left after the cut.
    desktop.fakeWindows().setWindows({window(9, QRect(2000, 0, 100, 100))});
    const testing::GrabAnswer offScreen = capture(9).first;
    EXPECT_TRUE(offScreen.picture.isNull());
    EXPECT_TRUE(offScreen.problem.contains(QStringLiteral("window 9")));
    EXPECT_TRUE(offScreen.problem.contains(QStringLiteral("outside the screen")));

    // Counted after the first capture, so the comparison below covers only the missing window,
    // which must not cause a grab.
    const int grabs = desktop.grabCount();
    const testing::GrabAnswer gone = capture(4).first;
    EXPECT_TRUE(gone.picture.isNull());
    EXPECT_EQ(gone.problem, QStringLiteral("The window no longer exists."));
    EXPECT_EQ(desktop.grabCount(), grabs);
}

TEST(CaptureDesktop, readsEveryMonitorAndBlackWhereNoneShowsTheDesktop)
{
    testing::ensureApplication();
    FakeDesktop desktop(FakeDesktop::testPattern({1680, 1024}));
    // The second monitor is 300 rows high on a desktop of 1024, which leaves 724 rows below it
    // that no monitor shows.
    desktop.setMonitors({QRect(0, 0, 1280, 1024), QRect(1280, 0, 400, 300)});
    const testing::GrabAnswer answer =
        testing::waitForAnswer(CaptureDesktop(desktop, QRect(0, 0, 1680, 1024), nullptr));
    QImage expected = desktop.desktop().copy();
    // The temporary painter ends with this statement, so the image is finished before it is
    // compared.
    QPainter(&expected).fillRect(QRect(1280, 300, 400, 724), Qt::black);
    EXPECT_EQ(answer.picture, expected);
}

TEST(CaptureDesktop, withoutAScreenGivesAProblemAndNoPicture)
{
    testing::ensureApplication();
    FakeDesktop desktop(FakeDesktop::testPattern({8, 8}));
    // An empty desktop rectangle stands for having no screen, although the fake one does hold
    // pixels.
    const testing::GrabAnswer answer =
        testing::waitForAnswer(CaptureDesktop(desktop, QRect(), nullptr));
    EXPECT_TRUE(answer.picture.isNull());
    EXPECT_EQ(answer.problem, QStringLiteral("There is no screen to capture."));
}

} // namespace
} // namespace lupora
