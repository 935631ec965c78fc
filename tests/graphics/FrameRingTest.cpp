// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/FrameRing.h"

#include <gtest/gtest.h>

#include <vector>

namespace lupora {
namespace {

// The screen's buffer a grab fills: the same image each time, as a real grab reuses it.
struct Grab
{
    QImage screen;
    ScreenCapture capture;

    explicit Grab(QSize size) : screen(size, QImage::Format_RGB32)
    {
        capture.area = capture.held = QRect(QPoint(10, 20), size);
        capture.pixels = &screen;
    }
    const ScreenCapture &of(QRgb colour)
    {
        screen.fill(colour);
        return capture;
    }
};

TEST(FrameRing, StepsBackThroughCopiesOfTheFramesAsTheyWere)
{
    FrameRing ring;
    Grab grab(QSize(4, 3));
    ring.record(grab.of(qRgb(255, 0, 0)), 1000);
    ring.record(grab.of(qRgb(0, 255, 0)), 1080);
    ring.record(grab.of(qRgb(0, 0, 255)), 1560);
    ASSERT_EQ(ring.count(), 3);
    const QRgb expected[] = {qRgb(0, 0, 255), qRgb(0, 255, 0), qRgb(255, 0, 0)};
    for (int back = 0; back < 3; ++back) {
        const ScreenCapture *frame = ring.frame(back);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->area, QRect(10, 20, 4, 3));
        EXPECT_EQ(frame->pixelAt({3, 2}), expected[back]) << back;
    }
    EXPECT_EQ(ring.offsetMs(0), 0);
    EXPECT_EQ(ring.offsetMs(1), -480);
    EXPECT_EQ(ring.offsetMs(2), -560);
    EXPECT_EQ(ring.frame(3), nullptr);
    ring.clear();
    EXPECT_EQ(ring.count(), 0);
    EXPECT_EQ(ring.bytes(), 0);
}

// A frame goes once the one after it has been on the screen longer than the time kept; a still
// screen's only frame stays however old it is.
TEST(FrameRing, KeepsWhatWasOnTheScreenWithinTheTimeKept)
{
    FrameRing ring(FrameRing::DefaultBudgetBytes, 3000);
    Grab grab(QSize(2, 2));
    ring.record(grab.of(qRgb(1, 1, 1)), 0);
    ring.record(grab.of(qRgb(2, 2, 2)), 10'000); // the first was on screen until now
    EXPECT_EQ(ring.count(), 2);
    ring.record(grab.of(qRgb(3, 3, 3)), 13'001); // the second came more than 3 s ago
    EXPECT_EQ(ring.count(), 2);
    EXPECT_EQ(ring.frame(1)->pixelAt({0, 0}), qRgb(2, 2, 2));
}

// A screen cast shows a part of its stream in place: rows far wider apart than the part's width.
TEST(FrameRing, CopiesRowsOfPixelsThatLieInAWiderBuffer)
{
    std::vector<QRgb> stream(64 * 6, qRgb(9, 9, 9));
    QImage part(reinterpret_cast<uchar *>(stream.data() + 64 + 2), 5, 4, 64 * 4,
                QImage::Format_RGB32);
    ScreenCapture capture{QRect(0, 0, 5, 4), QRect(0, 0, 5, 4), &part};
    FrameRing ring;
    for (int i = 0; i < 3; ++i) { // the second and third change one row
        part.setPixel(4, 3, qRgb(i, 1, 2));
        ring.record(capture, i * 5000);
    }
    for (int back = 0; back < ring.count(); ++back)
        EXPECT_EQ(ring.frame(back)->pixelAt({4, 3}), qRgb(2 - back, 1, 2));
    EXPECT_EQ(ring.frame(0)->pixelAt({0, 0}), qRgb(9, 9, 9));
}

// A caret or a clock changes a few rows: only those are kept, and any frame can be shown in any
// order, including across a change of the capture's size and a capture that held nothing.
TEST(FrameRing, KeepsTheRowsThatChangedAndShowsAnyFrameInAnyOrder)
{
    FrameRing ring;
    Grab grab(QSize(8, 6));
    grab.screen.fill(qRgb(0, 0, 0));
    const qint64 wholeBytes = 8 * 6 * 4;
    const qint64 rowBytes = 8 * 4;
    for (int i = 0; i < 4; ++i) { // frame i has pixel (i, i) lit, and those of the frames before
        grab.screen.setPixel(i, i, qRgb(10 * (i + 1), 0, 0));
        ring.record(grab.capture, i * 10);
    }
    EXPECT_EQ(ring.bytes(), wholeBytes + 3 * rowBytes);
    Grab wider(QSize(9, 6));
    ring.record(wider.of(qRgb(7, 7, 7)), 40);
    ScreenCapture nothing{QRect(0, 0, 9, 6), QRect(), nullptr};
    ring.record(nothing, 50);
    ASSERT_EQ(ring.count(), 6);

    const auto litPixels = [](const ScreenCapture &frame) {
        int lit = 0;
        for (int i = 0; i < 4; ++i)
            lit += frame.pixelAt({i, i}) == qRgb(10 * (i + 1), 0, 0) ? 1 : 0;
        return lit;
    };
    for (const int back : {4, 1, 5, 2, 3, 0, 5}) {
        SCOPED_TRACE(back);
        const ScreenCapture *frame = ring.frame(back);
        ASSERT_NE(frame, nullptr);
        if (back == 0) {
            EXPECT_EQ(frame->pixels, nullptr);
        } else if (back == 1) {
            EXPECT_EQ(frame->pixels->size(), QSize(9, 6));
            EXPECT_EQ(frame->pixelAt({8, 5}), qRgb(7, 7, 7));
        } else {
            EXPECT_EQ(litPixels(*frame), 6 - back);
            EXPECT_EQ(frame->pixelAt({7, 5}), qRgb(0, 0, 0));
        }
    }
    // Recording again goes on from the newest, whichever frame was shown last.
    ring.record(wider.of(qRgb(8, 8, 8)), 60);
    EXPECT_EQ(ring.frame(0)->pixelAt({0, 0}), qRgb(8, 8, 8));
    EXPECT_EQ(ring.frame(1)->pixels, nullptr);
    EXPECT_EQ(litPixels(*ring.frame(3)), 4);
}

TEST(FrameRing, NeverHoldsMoreThanItsBudget)
{
    constexpr qint64 kBudget = 1 << 20; // 1 MiB
    const struct
    {
        const char *name;
        QSize size;
        int kept; // of 40 frames
    } cases[] = {
        {"small captures: all within the time", QSize(40, 30), 40},
        {"a quarter of the budget each", QSize(256, 256), 4},
        {"just over half the budget: one at a time", QSize(400, 400), 1},
        {"larger than the budget: the last one alone", QSize(800, 600), 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FrameRing ring(kBudget, 3000);
        Grab grab(c.size);
        const qint64 frameBytes = qint64(c.size.width()) * c.size.height() * 4;
        for (int i = 0; i < 40; ++i) {
            ring.record(grab.of(qRgb(i, 0, 0)), i * 40);
            EXPECT_LE(ring.bytes(), std::max(kBudget, frameBytes));
        }
        EXPECT_EQ(ring.count(), c.kept);
        EXPECT_EQ(ring.frame(0)->pixelAt({0, 0}), qRgb(39, 0, 0));
    }
    // The zoom changing the capture's size now and then: the memory kept for reuse counts too.
    FrameRing ring(kBudget, 3000);
    Grab small(QSize(200, 200));
    Grab large(QSize(300, 250));
    for (int i = 0; i < 40; ++i) {
        ring.record((i / 3 % 2 ? large : small).of(qRgb(i, 0, 0)), i * 40);
        EXPECT_LE(ring.bytes(), kBudget) << i;
    }
}

} // namespace
} // namespace lupora
