// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/X11Desktop.h"

#include "XcbTestWindow.h"
#include "platform/FramePresenter.h"
#include "support/FakeMouse.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

namespace lupora {
namespace {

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
            const QPoint inExpected = QPoint(x, y) - expectedAt;
            const quint32 want = expected.rect().contains(inExpected)
                                     ? expected.pixel(inExpected) | 0xff000000u
                                     : 0xff000000u;
            ASSERT_EQ(row[x], want) << "at " << x << "," << y;
        }
    }
}

// Run once with MIT-SHM and once with the plain GetImage that LUPORA_NO_SHM forces.
class X11DesktopTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        if (GetParam())
            unsetenv("LUPORA_NO_SHM");
        else
            setenv("LUPORA_NO_SHM", "1", 1);
        screen = X11Desktop::open();
        ASSERT_NE(screen, nullptr) << "needs an X display";
        ASSERT_EQ(screen->usesSharedMemory(), GetParam());
    }
    void TearDown() override { unsetenv("LUPORA_NO_SHM"); }

    // Changes and motion arrive as events a moment after the server made them.
    static void settle() { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }

    // Asks until the change is heard, for at most a second.
    bool changeHeard(const QRect &area)
    {
        for (int i = 0; i < 100; ++i, settle()) {
            if (screen->contentsChanged(area))
                return true;
        }
        return false;
    }

    std::unique_ptr<X11Desktop> screen;
};

TEST_P(X11DesktopTest, GrabsAWindowBackExactly)
{
    const QRect place(100, 80, 64, 48);
    XcbTestWindow window(place);
    const QImage picture = pattern(place.size(), 0);
    window.draw(picture);

    expectPicture(screen->grab(place), picture, QPoint(0, 0));
    const QRect inner(110, 90, 20, 10);
    expectPicture(screen->grab(inner), picture, place.topLeft() - inner.topLeft());
}

// Whether the server offers an extension, asked over a connection of the test's own.
bool serverOffers(const char *extension)
{
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(nullptr, nullptr), &xcb_disconnect);
    const auto cookie = xcb_query_extension(connection.get(), std::strlen(extension), extension);
    xcb_query_extension_reply_t *reply =
        xcb_query_extension_reply(connection.get(), cookie, nullptr);
    const bool present = reply && reply->present;
    std::free(reply);
    return present;
}

// Damage as the server offers it, direct presenting exactly when MIT-SHM is in use.
TEST_P(X11DesktopTest, CapabilitiesFollowTheServer)
{
    DesktopCapabilities expected;
    expected.liveFrames = expected.pointerPosition = expected.windowList = expected.windowCapture =
        true;
    expected.damage = serverOffers("DAMAGE");
    expected.directPresent = GetParam();
    expected.pointerMoves = true;
    EXPECT_EQ(screen->capabilities(), expected);
    EXPECT_EQ(screen->framePresenter() != nullptr, expected.directPresent);
}

TEST_P(X11DesktopTest, AreaAcrossTheScreenEdgesIsBlackOutside)
{
    XcbTestWindow corner(QRect(0, 0, 40, 30));
    const QImage topLeft = pattern(QSize(40, 30), 1);
    corner.draw(topLeft);
    expectPicture(screen->grab(QRect(-10, -5, 30, 20)), topLeft, QPoint(10, 5));

    const QSize root = corner.rootSize();
    const QRect farPlace(root.width() - 20, root.height() - 60, 20, 30);
    XcbTestWindow farCorner(farPlace);
    const QImage bottomRight = pattern(farPlace.size(), 2);
    farCorner.draw(bottomRight);
    const QRect across(root.width() - 10, root.height() - 50, 25, 10);
    expectPicture(screen->grab(across), bottomRight, farPlace.topLeft() - across.topLeft());
}

TEST_P(X11DesktopTest, ContentsChangedFollowsDrawingInsideTheArea)
{
    const QRect place(300, 200, 50, 40);
    XcbTestWindow window(place);
    XcbTestWindow elsewhere(QRect(600, 500, 30, 30));
    window.draw(solid(place.size(), qRgb(10, 20, 30)));

    EXPECT_TRUE(screen->contentsChanged(place)) << "first question";
    settle();
    EXPECT_FALSE(screen->contentsChanged(place)) << "still screen";

    window.draw(solid(place.size(), qRgb(40, 50, 60)));
    EXPECT_TRUE(changeHeard(place.adjusted(10, 10, -10, -10))) << "drawn inside";
    EXPECT_FALSE(screen->contentsChanged(place)) << "still again";

    elsewhere.draw(solid(QSize(30, 30), qRgb(1, 2, 3)));
    settle();
    EXPECT_FALSE(screen->contentsChanged(place)) << "drawn outside the area only";

    // The live view captures after every "changed": once that capture is back the server's
    // record is empty, so drawing inside the same box once more is heard again.
    window.draw(solid(place.size(), qRgb(70, 80, 90)));
    EXPECT_TRUE(changeHeard(place));
    screen->grab(place);
    window.draw(solid(place.size(), qRgb(1, 1, 1)));
    EXPECT_TRUE(changeHeard(place)) << "second drawing inside the same box";
}

TEST_P(X11DesktopTest, AMonitorDefinedOrRemovedChangesTheContentsWithoutDrawing)
{
    // What lies on no monitor reads black: the same area shows other pixels once a monitor is
    // defined over it or taken away, though nothing was drawn.
    const QRect place(40, 30, 60, 50);
    screen->contentsChanged(place);
    settle();
    ASSERT_FALSE(screen->contentsChanged(place)) << "still screen";
    const QString name = QStringLiteral("probe%1").arg(GetParam());
    ASSERT_EQ(QProcess::execute(QStringLiteral("xrandr"),
                                {QStringLiteral("--setmonitor"), name,
                                 QStringLiteral("200/50x200/50+0+0"), QStringLiteral("none")}),
              0);
    EXPECT_TRUE(changeHeard(place)) << "monitor defined";
    settle();
    EXPECT_FALSE(screen->contentsChanged(place)) << "told once";
    ASSERT_EQ(QProcess::execute(QStringLiteral("xrandr"), {QStringLiteral("--delmonitor"), name}),
              0);
    EXPECT_TRUE(changeHeard(place)) << "monitor removed";
}

TEST_P(X11DesktopTest, CursorPositionInRootPixelsAfterWarpsAndMotion)
{
    XcbTestWindow window(QRect(0, 0, 1, 1));
    window.warpPointer(QPoint(123, 45));
    EXPECT_EQ(screen->cursorPos(), QPoint(123, 45));
    testing::moveMouseTo(QPoint(200, 100));
    EXPECT_EQ(screen->cursorPos(), QPoint(200, 100));
    window.warpPointer(QPoint(7, 9));
    EXPECT_EQ(screen->cursorPos(), QPoint(7, 9));
}

TEST_P(X11DesktopTest, MovingThePointerStepsFromWhereItIsAndStopsAtTheScreensEdges)
{
    XcbTestWindow window(QRect(0, 0, 1, 1));
    window.warpPointer(QPoint(100, 50));
    ASSERT_TRUE(screen->capabilities().pointerMoves);
    EXPECT_TRUE(screen->movePointerBy(QPoint(3, -1)));
    EXPECT_EQ(screen->cursorPos(), QPoint(103, 49));
    window.warpPointer(QPoint(2, 1));
    EXPECT_TRUE(screen->movePointerBy(QPoint(-10, -10)));
    EXPECT_EQ(screen->cursorPos(), QPoint(0, 0));
    const QPoint corner = screen->nearestOnScreen(QPoint(1 << 20, 1 << 20));
    EXPECT_GT(corner.x(), 0);
    EXPECT_EQ(screen->nearestOnScreen(corner), corner);
    window.warpPointer(corner - QPoint(2, 2));
    EXPECT_TRUE(screen->movePointerBy(QPoint(10, 10)));
    EXPECT_EQ(screen->cursorPos(), corner);
}

// The live view's order of requests, tick after tick: the pointer, the damage question, a
// capture. Replies and events share the connection and must never be taken for one another.
TEST_P(X11DesktopTest, PointerAndPicturesFollowAfterEveryCapture)
{
    const QRect place(200, 150, 40, 30);
    XcbTestWindow window(place);
    for (int i = 0; i < 4; ++i) {
        const QPoint target(220 + 3 * i, 160 + 2 * i);
        testing::moveMouseTo(target);
        EXPECT_EQ(screen->cursorPos(), target) << "tick " << i;
        const QImage picture = pattern(place.size(), 10 * i);
        window.draw(picture);
        EXPECT_TRUE(changeHeard(place)) << "tick " << i;
        expectPicture(screen->grab(place), picture, QPoint(0, 0));
    }
}

TEST_P(X11DesktopTest, PresentedFramePartsLandAtTheirPlaceInTheWindow)
{
    const QRect place(500, 300, 60, 40);
    XcbTestWindow window(place);
    window.draw(solid(place.size(), qRgb(0, 0, 0)));
    FramePresenter *presenter = screen->framePresenter();
    if (!GetParam()) {
        EXPECT_EQ(presenter, nullptr) << "without MIT-SHM frames go through Qt";
        return;
    }
    ASSERT_NE(presenter, nullptr);
    QImage *frame = presenter->frame(QSize(20, 10));
    ASSERT_NE(frame, nullptr);
    const QImage picture = pattern(frame->size(), 3);
    for (int y = 0; y < frame->height(); ++y)
        for (int x = 0; x < frame->width(); ++x)
            frame->setPixel(x, y, picture.pixel(x, y));

    const QPoint at(5, 7);
    const QRegion visible = QRegion(4, 2, 10, 5) + QRegion(15, 8, 5, 2);
    ASSERT_TRUE(presenter->present(window.id(), at, visible));
    // The grab goes over the same connection as the put, so the server has drawn the frame.
    const QImage shown = screen->grab(place);
    for (int y = 0; y < place.height(); ++y) {
        for (int x = 0; x < place.width(); ++x) {
            const QPoint inFrame = QPoint(x, y) - at;
            const QRgb want = visible.contains(inFrame) ? picture.pixel(inFrame) : qRgb(0, 0, 0);
            ASSERT_EQ(shown.pixel(x, y), want) << "window pixel " << x << "," << y;
        }
    }
}

// A window destroyed behind the presenter's back: the failed put is noticed, and later frames
// are refused so that the caller repaints through the toolkit.
TEST_P(X11DesktopTest, PresentingOnAGoneWindowIsRefusedOnceTheErrorIsHeard)
{
    FramePresenter *presenter = screen->framePresenter();
    if (!GetParam())
        GTEST_SKIP() << "without MIT-SHM there is no presenter";
    ASSERT_NE(presenter, nullptr);
    ASSERT_NE(presenter->frame(QSize(8, 8)), nullptr);
    xcb_window_t gone = 0;
    {
        XcbTestWindow window(QRect(50, 50, 20, 20));
        gone = window.id();
        ASSERT_TRUE(presenter->present(gone, QPoint(0, 0), QRegion(0, 0, 8, 8)));
    }
    settle();
    presenter->present(gone, QPoint(0, 0), QRegion(0, 0, 8, 8)); // fails in the server
    screen->grab(QRect(0, 0, 4, 4)); // the error comes back before this capture's reply...
    screen->grab(QRect(0, 0, 4, 4)); // ...and is read with the events before the next
    EXPECT_FALSE(presenter->present(gone, QPoint(0, 0), QRegion(0, 0, 8, 8)));
}

// A check period long enough that a wake within a test's limits comes from an event.
constexpr int EventsOnly = 600000;

// Arms the wake with checks every `checkMs`, does `action`, and runs the event loop until woken:
// true when the wake came within `limitMs`.
template<class Action>
bool wokenWithin(X11Desktop &screen, int limitMs, Action action, int checkMs = EventsOnly)
{
    QEventLoop loop;
    bool woken = false;
    if (!screen.wakeOnActivity(
            [&] {
                woken = true;
                loop.quit();
            },
            checkMs))
        return false;
    action();
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    if (!woken)
        loop.exec();
    return woken;
}

TEST_P(X11DesktopTest, WakesOnMotionOnDrawingAndOnAWarpFoundByTheChecks)
{
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    const QRect place(300, 200, 50, 40);
    XcbTestWindow window(place);
    const auto quiet = [&] {
        settle();
        screen->contentsChanged(place);
        screen->cursorPos();
    };
    constexpr int Check = 30;
    constexpr int Limit = 5000;

    quiet();
    EXPECT_FALSE(wokenWithin(
        *screen, 20 * Check, [] {}, Check))
        << "nothing happens: the checks find nothing, and it rests";
    quiet();
    EXPECT_TRUE(wokenWithin(
        *screen, Limit, [&] { window.warpPointer(QPoint(320, 215)); }, Check))
        << "a warp by another program, which sends no event, found by a check";
    quiet();
    EXPECT_TRUE(wokenWithin(*screen, Limit, [] { testing::moveMouseTo(QPoint(310, 210)); }))
        << "mouse motion";
    quiet();
    EXPECT_TRUE(wokenWithin(*screen, Limit, [&] {
        window.draw(solid(place.size(), qRgb(5, 6, 7)));
    })) << "drawing";

    window.draw(solid(place.size(), qRgb(8, 9, 10)));
    settle();
    EXPECT_FALSE(screen->wakeOnActivity([] {}, EventsOnly)) << "a change already heard: no rest";
}

// A small captured area with busy spots just beyond two of its opposite corners and our own
// window inside it: none of their drawing is a change, and none wakes a resting view; drawing
// in the rest of the area is and does.
TEST_P(X11DesktopTest, OnlyDrawingInTheAreaOutsideOurOwnWindowChangesAndWakes)
{
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    const QRect area(600, 400, 100, 80);
    const QRect ownPlace(610, 410, 40, 30);
    XcbTestWindow own(ownPlace);
    XcbTestWindow topLeft(QRect(550, 350, 50, 50));
    XcbTestWindow bottomRight(QRect(700, 480, 50, 50));
    XcbTestWindow inside(QRect(670, 450, 20, 20));
    screen->setOwnWindow(ownPlace);
    const auto quiet = [&] {
        settle();
        screen->contentsChanged(area);
        settle();
        screen->contentsChanged(area);
        screen->cursorPos();
    };
    const auto drawAll = [&](int shade) {
        own.draw(solid(ownPlace.size(), qRgb(shade, 0, 0)));
        topLeft.draw(solid(QSize(50, 50), qRgb(0, shade, 0)));
        bottomRight.draw(solid(QSize(50, 50), qRgb(0, 0, shade)));
    };
    quiet();
    EXPECT_FALSE(screen->contentsChanged(area)) << "still screen";

    EXPECT_FALSE(wokenWithin(*screen, 200, [&] { drawAll(1); }));
    drawAll(2);
    settle();
    EXPECT_FALSE(screen->contentsChanged(area)) << "corners and our own window drawn";

    EXPECT_TRUE(wokenWithin(*screen, 5000, [&] {
        inside.draw(solid(QSize(20, 20), qRgb(4, 5, 6)));
    })) << "drawn inside";
    EXPECT_TRUE(screen->contentsChanged(area));

    screen->setOwnWindow(QRect(0, 0, 10, 10));
    EXPECT_TRUE(screen->contentsChanged(area)) << "our window left: its place was not followed";
    // The live view's capture follows every "changed" over the same connection; without it, a
    // round trip makes sure the server emptied its record before the other client draws.
    screen->cursorPos();
    own.draw(solid(ownPlace.size(), qRgb(7, 8, 9)));
    EXPECT_TRUE(changeHeard(area)) << "what was our window's place is watched now";
}

INSTANTIATE_TEST_SUITE_P(SharedMemoryAndPlain, X11DesktopTest, ::testing::Bool(),
                         [](const auto &info) {
                             return std::string(info.param ? "SharedMemory" : "PlainGetImage");
                         });

} // namespace
} // namespace lupora
