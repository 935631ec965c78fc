// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/FrameDifference.h"

#include <gtest/gtest.h>

#include <functional>

namespace lupora {
namespace {

constexpr int kWidth = 12;
constexpr int kHeight = 40;
constexpr qint64 kRowBytes = kWidth * 4;

// A terminal-like frame: every row its own, so that no row of text matches another.
QImage textRows(int firstLine)
{
    QImage frame(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            frame.setPixel(x, y, qRgb((firstLine + y) % 256, (firstLine + y) / 256, x));
    return frame;
}

QImage scrolled(int by, int top, int bottom) // rows [top, kHeight - bottom) move up `by`
{
    QImage frame = textRows(0);
    const QImage moved = textRows(by);
    for (int y = top; y < kHeight - bottom; ++y)
        for (int x = 0; x < kWidth; ++x)
            frame.setPixel(x, y, moved.pixel(x, y));
    return frame;
}

QImage withRowsPainted(int first, int count)
{
    QImage frame = textRows(0);
    for (int y = first; y < first + count; ++y)
        for (int x = 0; x < kWidth; ++x)
            frame.setPixel(x, y, qRgb(255, 255, 255));
    return frame;
}

QImage plain(QRgb colour, QSize size = {kWidth, kHeight})
{
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(colour);
    return frame;
}

// Each way two frames differ costs what it must, and swapping turns either into the other as
// often as it is done.
TEST(FrameDifference, KeepsWhatDiffersAndSwapsEitherWay)
{
    const struct
    {
        const char *name;
        QImage before;
        QImage after;
        qint64 bytes;
    } cases[] = {
        {"the same pixels", textRows(0), textRows(0), 0},
        {"a caret: two rows", textRows(0), withRowsPainted(17, 2), 2 * kRowBytes},
        {"scrolled up three rows", textRows(0), textRows(3), 3 * kRowBytes},
        {"scrolled down five rows", textRows(5), textRows(0), 5 * kRowBytes},
        {"scrolled between still bars", textRows(0), scrolled(4, 6, 9), 4 * kRowBytes},
        {"most rows changed: a whole frame", plain(qRgb(1, 2, 3)), plain(qRgb(4, 5, 6)),
         kHeight * kRowBytes},
        {"another size", plain(qRgb(1, 2, 3)), plain(qRgb(1, 2, 3), {kWidth + 1, kHeight}),
         kHeight * kRowBytes},
    };
    const FrameDifference::Copier copy = [](const QImage &pixels) { return pixels.copy(); };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QImage shown = c.before.copy();
        FrameDifference difference = FrameDifference::between(shown, &c.after, copy);
        EXPECT_EQ(shown, c.after);
        EXPECT_EQ(difference.bytes(), c.bytes);
        for (int round = 0; round < 2; ++round) {
            difference.swapInto(shown);
            EXPECT_EQ(shown, c.before) << round;
            difference.swapInto(shown);
            EXPECT_EQ(shown, c.after) << round;
        }
    }
    // A frame with no pixels and back.
    QImage shown = textRows(0);
    FrameDifference difference = FrameDifference::between(shown, nullptr, copy);
    EXPECT_TRUE(shown.isNull());
    difference.swapInto(shown);
    EXPECT_EQ(shown, textRows(0));
}

// A page of one colour with a few marks, scrolled: many guesses fit the first row for a while;
// whatever is chosen, the frames come back exactly.
TEST(FrameDifference, FramesComeBackExactlyWhereManyRowsLookAlike)
{
    QImage before = plain(qRgb(9, 9, 9));
    before.setPixel(3, 20, qRgb(200, 0, 0));
    before.setPixel(5, 30, qRgb(0, 200, 0));
    for (const int by : {1, 2, 7, 15}) {
        SCOPED_TRACE(by);
        QImage after = plain(qRgb(9, 9, 9));
        after.setPixel(3, 20 - by, qRgb(200, 0, 0));
        after.setPixel(5, 30 - by, qRgb(0, 200, 0));
        QImage shown = before.copy();
        FrameDifference difference =
            FrameDifference::between(shown, &after, [](const QImage &p) { return p.copy(); });
        EXPECT_EQ(shown, after);
        difference.swapInto(shown);
        EXPECT_EQ(shown, before);
    }
}

} // namespace
} // namespace lupora
