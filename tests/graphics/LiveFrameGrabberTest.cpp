// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/LiveFrameGrabber.h"

#include "graphics/CaptureScreenRect.h"
#include "graphics/NearestStretcher.h"
#include "platform/fake/FakeDesktop.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

// A tick as the live view makes it: grab, then stretch what was captured into the frame.
struct GrabAndStretch
{
    // Held by reference: the grabber stays the fixture's, so what it remembers between ticks is
    // shared and it must outlive this struct.
    LiveFrameGrabber &grabber;
    NearestStretcher stretcher;

    bool grabInto(const Rect &source, QImage &frame)
    {
        // The frame's size goes in with the source, so a resized frame counts as a change. A null
        // answer means there is nothing new, and the frame keeps its pixels.
        const ScreenCapture *capture = grabber.grab(source, frame.size());
        if (!capture)
            return false;
        stretchCapture(stretcher, *capture, frame, frame.rect());
        return true;
    }
    void invalidate() { grabber.invalidate(); }
};

class LiveFrameGrabberTest : public ::testing::Test
{
protected:
    LiveFrameGrabberTest() : frame(8, 6, QImage::Format_RGB32) { frame.fill(Qt::white); }

    // Members are built in this order: the screen comes before the grabber made from it, and that
    // before the wrapper referring to it.
    FakeDesktop screen{FakeDesktop::testPattern(QSize(100, 100))};
    LiveFrameGrabber liveGrabber{screen};
    GrabAndStretch grabber{liveGrabber, {}};
    QImage frame;
    const Rect around = MakeRect(10, 20, 14, 23); // 4 x 3 screen pixels, 200 % into 8 x 6
};

TEST_F(LiveFrameGrabberTest, FirstCallCapturesAndStretchesToTheFrame)
{
    EXPECT_TRUE(grabber.grabInto(around, frame));
    EXPECT_EQ(frame.size(), QSize(8, 6));
    EXPECT_EQ(frame.pixel(0, 0), qRgb(10, 20, 0));
    // Frame pixel (7, 5) shows column 10 + 7 * 4 / 8 = 13 and row 20 + 5 * 3 / 6 = 22.
    EXPECT_EQ(frame.pixel(7, 5), qRgb(13, 22, 0));
}

TEST_F(LiveFrameGrabberTest, StillScreenAndSameRectangleSkipTheCapture)
{
    ASSERT_TRUE(grabber.grabInto(around, frame));
    frame.fill(Qt::white); // a skipped call must leave the frame as it is
    EXPECT_FALSE(grabber.grabInto(around, frame));
    EXPECT_EQ(screen.grabCount(), 1);
    EXPECT_EQ(frame.pixel(0, 0), qRgb(255, 255, 255));
}

TEST_F(LiveFrameGrabberTest, ScreenChangeRectangleMoveResizeOrInvalidateCapture)
{
    ASSERT_TRUE(grabber.grabInto(around, frame));

    // From here each step alters one thing only, so each capture has a single cause.
    screen.markChanged();
    EXPECT_TRUE(grabber.grabInto(around, frame)) << "screen changed";

    const Rect moved = MakeRect(11, 20, 15, 23);
    EXPECT_TRUE(grabber.grabInto(moved, frame)) << "rectangle moved";
    EXPECT_EQ(frame.pixel(0, 0), qRgb(11, 20, 0));

    frame = QImage(4, 3, QImage::Format_RGB32);
    EXPECT_TRUE(grabber.grabInto(moved, frame)) << "frame resized";
    EXPECT_EQ(frame.pixel(3, 2), qRgb(14, 22, 0));

    grabber.invalidate();
    EXPECT_TRUE(grabber.grabInto(moved, frame)) << "invalidated";
    EXPECT_FALSE(grabber.grabInto(moved, frame)) << "then still again";
    // One first capture and four causes make 5; the still call at the end adds none.
    EXPECT_EQ(screen.grabCount(), 5);
}

TEST_F(LiveFrameGrabberTest, EmptySourcePaintsBlack)
{
    // An empty source still counts as a captured tick: the white frame must turn black.
    EXPECT_TRUE(grabber.grabInto(MakeRect(5, 5, 5, 5), frame));
    EXPECT_EQ(frame.pixel(3, 3), qRgb(0, 0, 0));
}

} // namespace
} // namespace lupora
