// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/portal/StreamFrame.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace lupora {
namespace {

// A colour of its own for every pixel of a stream, so that a misplaced row or column shows.
QRgb streamColour(int x, int y)
{
    return qRgb(10 * x + 1, 10 * y + 2, 77);
}

// A stream buffer held in memory, filled with streamColour in `format`'s byte order; the bytes
// past each row's pixels (when the stride is longer) are 0xee, which must never show.
class FakeStreamBuffer
{
public:
    FakeStreamBuffer(StreamPixelFormat format, QSize size, qsizetype stride)
        : m_bytes(stride * size.height(), 0xee)
    {
        m_buffer = {format, size, stride, m_bytes.data(), qsizetype(m_bytes.size()), {}, {}};
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                put(x, y, streamColour(x, y));
    }

    void put(int x, int y, QRgb colour)
    {
        const bool redFirst = m_buffer.format == StreamPixelFormat::RGBx ||
                              m_buffer.format == StreamPixelFormat::RGBA;
        const std::array<uchar, 3> rgb{uchar(qRed(colour)), uchar(qGreen(colour)),
                                       uchar(qBlue(colour))};
        uchar *pixel = m_bytes.data() + y * m_buffer.stride + x * 4;
        pixel[0] = redFirst ? rgb[0] : rgb[2];
        pixel[1] = rgb[1];
        pixel[2] = redFirst ? rgb[2] : rgb[0];
        pixel[3] = 0x00; // an unused byte or a transparent alpha: neither may show
    }

    const StreamBuffer &buffer() const { return m_buffer; }
    StreamBuffer &buffer() { return m_buffer; }

private:
    std::vector<uchar> m_bytes;
    StreamBuffer m_buffer;
};

struct FormatCase
{
    const char *name;
    StreamPixelFormat format;
    QSize size;
    qsizetype stride;
    QPoint origin; // of the stream on the desktop
    QRect area;    // asked for, in desktop coordinates
};

class StreamFrameFormats : public ::testing::TestWithParam<FormatCase>
{
};

// Every pixel of the area reads the stream's colour where the stream covers it and black
// elsewhere, whatever the byte order, padding and size.
TEST_P(StreamFrameFormats, readsEachPixelWhereTheStreamLies)
{
    const FormatCase &row = GetParam();
    FakeStreamBuffer fake(row.format, row.size, row.stride);
    StreamFrame frame;
    frame.setOrigin(row.origin);
    ASSERT_TRUE(frame.take(fake.buffer()));

    const ScreenCapture capture = frame.grabVisible(row.area);
    const QRect covered(row.origin, row.size);
    EXPECT_EQ(capture.area, row.area);
    EXPECT_EQ(capture.held, row.area & covered);
    for (int y = 0; y < row.area.height(); ++y)
        for (int x = 0; x < row.area.width(); ++x) {
            const QPoint desktop = row.area.topLeft() + QPoint(x, y);
            const QPoint inStream = desktop - row.origin;
            const QRgb expected = covered.contains(desktop)
                                      ? streamColour(inStream.x(), inStream.y())
                                      : qRgb(0, 0, 0);
            ASSERT_EQ(capture.pixelAt(QPoint(x, y)), expected) << "at " << x << ", " << y;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Buffers, StreamFrameFormats,
    ::testing::Values(
        FormatCase{"bgrxWhole", StreamPixelFormat::BGRx, {8, 6}, 32, {0, 0}, {0, 0, 8, 6}},
        FormatCase{"rgbxWhole", StreamPixelFormat::RGBx, {8, 6}, 32, {0, 0}, {0, 0, 8, 6}},
        FormatCase{"bgraWhole", StreamPixelFormat::BGRA, {8, 6}, 32, {0, 0}, {0, 0, 8, 6}},
        FormatCase{"rgbaWhole", StreamPixelFormat::RGBA, {8, 6}, 32, {0, 0}, {0, 0, 8, 6}},
        FormatCase{
            "bgrxStrideLongerThanARow", StreamPixelFormat::BGRx, {5, 4}, 64, {0, 0}, {1, 1, 3, 3}},
        FormatCase{
            "rgbxStrideLongerThanARow", StreamPixelFormat::RGBx, {5, 4}, 64, {0, 0}, {1, 1, 3, 3}},
        FormatCase{"oddSizeOnePixelWide", StreamPixelFormat::BGRA, {1, 7}, 4, {0, 0}, {0, 0, 1, 7}},
        FormatCase{"oddSizeAndStride", StreamPixelFormat::RGBA, {3, 5}, 20, {0, 0}, {0, 0, 3, 5}},
        FormatCase{"areaOverhangingEveryEdge",
                   StreamPixelFormat::BGRx,
                   {4, 3},
                   16,
                   {0, 0},
                   {-2, -1, 8, 6}},
        FormatCase{"streamOfASecondMonitor",
                   StreamPixelFormat::RGBx,
                   {4, 3},
                   24,
                   {1920, 40},
                   {1918, 39, 4, 3}},
        FormatCase{
            "areaBesideTheStream", StreamPixelFormat::BGRx, {4, 3}, 16, {0, 0}, {10, 10, 2, 2}}),
    [](const auto &info) { return std::string(info.param.name); });

// BGRx is Format_RGB32 already: the capture is the stream's own memory, not a copy.
TEST(StreamFrame, showsBufferMemoryInPlaceWhenItsOrderIsTheScreens)
{
    FakeStreamBuffer fake(StreamPixelFormat::BGRx, {6, 4}, 32);
    StreamFrame frame;
    frame.setOrigin({100, 0});
    ASSERT_TRUE(frame.take(fake.buffer()));
    const ScreenCapture capture = frame.grabVisible(QRect(102, 1, 3, 2));
    ASSERT_NE(capture.pixels, nullptr);
    EXPECT_EQ(capture.pixels->constBits(), fake.buffer().data + 1 * 32 + 2 * 4);
    EXPECT_EQ(capture.pixels->bytesPerLine(), 32);
}

// The live view may paint its last capture again before it grabs anew, but by then the stream
// has its buffer back: the capture must not read it.
TEST(StreamFrame, theLastGrabOutlivesTheBufferItCameFrom)
{
    for (const bool ended : {false, true}) {
        SCOPED_TRACE(ended ? "the stream ended" : "a new buffer came");
        auto first = std::make_unique<FakeStreamBuffer>(StreamPixelFormat::BGRx, QSize(6, 4), 32);
        FakeStreamBuffer second(StreamPixelFormat::BGRx, {6, 4}, 32);
        StreamFrame frame;
        ASSERT_TRUE(frame.take(first->buffer()));
        const ScreenCapture capture = frame.grabVisible(QRect(1, 1, 3, 2));
        ASSERT_NE(capture.pixels, nullptr);
        if (ended)
            frame.clear();
        else
            ASSERT_TRUE(frame.take(second.buffer()));
        first->put(2, 1, qRgb(1, 2, 3)); // written by the stream again,
        first.reset();                   // or unmapped
        EXPECT_EQ(capture.pixelAt({1, 0}), streamColour(2, 1));
    }
}

TEST(StreamFrame, refusesBuffersItCannotRead)
{
    FakeStreamBuffer fake(StreamPixelFormat::BGRx, {4, 3}, 16);
    StreamBuffer shortStride = fake.buffer();
    shortStride.stride = 12;
    StreamBuffer tooFewBytes = fake.buffer();
    tooFewBytes.bytes = 16 * 2 + 15;
    StreamBuffer noMemory = fake.buffer();
    noMemory.data = nullptr;
    StreamBuffer lastRowUnpadded = fake.buffer();
    lastRowUnpadded.bytes = 16 * 2 + 16;

    for (const StreamBuffer &bad : {shortStride, tooFewBytes, noMemory}) {
        StreamFrame frame;
        ASSERT_TRUE(frame.take(fake.buffer()));
        EXPECT_FALSE(frame.take(bad));
        EXPECT_FALSE(frame.hasFrame());
        EXPECT_EQ(frame.grabVisible(QRect(0, 0, 4, 3)).pixels, nullptr);
    }
    StreamFrame frame;
    EXPECT_TRUE(frame.take(lastRowUnpadded));
}

// The output's mode changed: the stream goes on at the new size, and what the old frame covered
// alone reads black and counts as drawn.
TEST(StreamFrame, followsASizeChangeMidStream)
{
    FakeStreamBuffer large(StreamPixelFormat::BGRx, {6, 4}, 24);
    FakeStreamBuffer small(StreamPixelFormat::RGBx, {3, 2}, 12);
    small.put(2, 1, qRgb(200, 100, 50));
    StreamFrame frame;
    ASSERT_TRUE(frame.take(large.buffer()));
    const QRect oldOnly(4, 3, 2, 1);
    EXPECT_TRUE(frame.contentsChanged(oldOnly));
    EXPECT_EQ(frame.grabVisible(oldOnly).pixelAt({0, 0}), streamColour(4, 3));
    EXPECT_FALSE(frame.contentsChanged(oldOnly));

    ASSERT_TRUE(frame.take(small.buffer()));
    EXPECT_EQ(frame.area(), QRect(0, 0, 3, 2));
    EXPECT_TRUE(frame.contentsChanged(oldOnly));
    EXPECT_EQ(frame.grabVisible(oldOnly).held, QRect());
    const ScreenCapture whole = frame.grabVisible(QRect(0, 0, 6, 4));
    EXPECT_EQ(whole.held, QRect(0, 0, 3, 2));
    EXPECT_EQ(whole.pixelAt({2, 1}), qRgb(200, 100, 50));
    EXPECT_EQ(whole.pixelAt({5, 3}), qRgb(0, 0, 0));
}

// The stream tells the pointer in its own pixels; the desktop's are offset by the stream's place.
TEST(StreamFrame, mapsThePointerToTheDesktop)
{
    FakeStreamBuffer fake(StreamPixelFormat::BGRx, {40, 30}, 160);
    StreamFrame frame;
    frame.setOrigin({1920, 100});
    ASSERT_TRUE(frame.take(fake.buffer()));
    EXPECT_EQ(frame.pointer(), std::nullopt); // a stream without cursor metadata never tells

    fake.buffer().pointer = QPoint(7, 5);
    ASSERT_TRUE(frame.take(fake.buffer()));
    EXPECT_EQ(frame.pointer(), QPoint(1927, 105));

    // A buffer that says nothing of the pointer leaves it where it was last told.
    fake.buffer().pointer.reset();
    ASSERT_TRUE(frame.take(fake.buffer()));
    EXPECT_EQ(frame.pointer(), QPoint(1927, 105));

    frame.clear();
    EXPECT_EQ(frame.pointer(), std::nullopt);
}

struct DamageCase
{
    const char *name;
    std::vector<QRect> damage; // in stream coordinates
    bool damageKnown;          // false: the buffer carries no damage metadata
    QRect asked;               // in desktop coordinates
    QRect ownWindow;
    bool changed;
};

class StreamFrameDamage : public ::testing::TestWithParam<DamageCase>
{
};

// The stream lies at 1000, 500 on the desktop, 200 x 100 pixels; the second buffer carries the
// case's damage, and the view asks about the case's area, having seen it once already.
TEST_P(StreamFrameDamage, reportsDrawingInDesktopCoordinates)
{
    const DamageCase &row = GetParam();
    FakeStreamBuffer fake(StreamPixelFormat::BGRx, {200, 100}, 800);
    StreamFrame frame;
    frame.setOrigin({1000, 500});
    frame.setOwnWindow(row.ownWindow);
    ASSERT_TRUE(frame.take(fake.buffer()));
    EXPECT_TRUE(frame.contentsChanged(row.asked)); // the first question always
    EXPECT_FALSE(frame.contentsChanged(row.asked));

    if (row.damageKnown)
        fake.buffer().damage = std::span<const QRect>(row.damage);
    ASSERT_TRUE(frame.take(fake.buffer()));
    EXPECT_EQ(frame.contentsChanged(row.asked), row.changed);
    EXPECT_FALSE(frame.contentsChanged(row.asked)); // seen now
}

INSTANTIATE_TEST_SUITE_P(
    Damage, StreamFrameDamage,
    ::testing::Values(
        DamageCase{"drawingInsideTheArea", {{10, 10, 20, 5}}, true, {1025, 512, 4, 4}, {}, true},
        DamageCase{"drawingBesideTheArea", {{10, 10, 20, 5}}, true, {1100, 550, 4, 4}, {}, false},
        DamageCase{
            "drawingInStreamCoordinatesOnly", {{10, 10, 20, 5}}, true, {10, 10, 5, 5}, {}, false},
        DamageCase{"noDrawingAtAll", {}, true, {1000, 500, 200, 100}, {}, false},
        DamageCase{"oneOfSeveralRectangles",
                   {{0, 0, 1, 1}, {150, 80, 10, 10}},
                   true,
                   {1155, 585, 1, 1},
                   {},
                   true},
        DamageCase{"noDamageMetadataMeansAllDrawn", {}, false, {1100, 550, 4, 4}, {}, true},
        DamageCase{"drawingOnlyInOurOwnWindow",
                   {{10, 10, 20, 5}},
                   true,
                   {1000, 500, 50, 50},
                   {1005, 505, 30, 20},
                   false},
        DamageCase{
            "damagePastTheStreamIsCut", {{190, 90, 50, 50}}, true, {1200, 600, 9, 9}, {}, false}),
    [](const auto &info) { return std::string(info.param.name); });

// The stream ended: whatever was shown turns black, which the view must hear of once.
TEST(StreamFrame, anEndedStreamReadsBlackAndCountsAsAChange)
{
    FakeStreamBuffer fake(StreamPixelFormat::BGRx, {4, 4}, 16);
    StreamFrame frame;
    ASSERT_TRUE(frame.take(fake.buffer()));
    const QRect area(0, 0, 4, 4);
    EXPECT_TRUE(frame.contentsChanged(area));
    EXPECT_FALSE(frame.contentsChanged(area));
    frame.clear();
    EXPECT_FALSE(frame.hasFrame());
    EXPECT_TRUE(frame.contentsChanged(area));
    EXPECT_EQ(frame.grabVisible(area).pixels, nullptr);
}

} // namespace
} // namespace lupora
