// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "color/PictureSquare.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

// A picture of the screen area `shows` whose pixel for screen point x, y is red x, green y.
QImage screenPicture(const QRect &shows)
{
    QImage picture(shows.size(), QImage::Format_RGB32);
    // Each pixel records its own screen position, so a wrong offset shows in the colour. The
    // remainder keeps a channel in range, as x = 299 gives red 43, and the constant blue of 7
    // tells a picture pixel from the black outside.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((shows.left() + x) % 256, (shows.top() + y) % 256, 7));
    return picture;
}

TEST(PictureSquare, CentresOnThePickedPixelOfAPictureAwayFromTheOrigin)
{
    // The area does not start at 0, 0, so mixing up screen and picture coordinates would show. The
    // square has 33 cells a side with the picked pixel in cell 16: the corners lie 16 away, at 150
    // - 16 = 134 and 150 + 16 = 166.
    const QRect shows(100, 50, 200, 120);
    const QImage square = grabSquareFromPicture(screenPicture(shows), shows, {150, 90});
    ASSERT_EQ(square.size(), QSize(33, 33));
    EXPECT_EQ(square.format(), QImage::Format_RGB32);
    EXPECT_EQ(square.pixel(16, 16), qRgb(150, 90, 7));
    EXPECT_EQ(square.pixel(0, 0), qRgb(134, 74, 7));
    EXPECT_EQ(square.pixel(32, 32), qRgb(166, 106, 7));
}

TEST(PictureSquare, ReadsBlackOutsideThePicture)
{
    const QRect shows(100, 50, 200, 120);
    const QImage picture = screenPicture(shows);
    struct Case
    {
        const char *what;
        QPoint at;
        QPoint blackCell;   // a cell of the square past the picture's edge
        QPoint pictureCell; // and one on it
    };
    // The area ends at x = 299 and y = 169. Cell 15 around x = 100 is screen column 99, one left
    // of the picture; in the last case the picked pixel itself is outside and cell 17 is the first
    // column on it.
    const Case cases[] = {
        {"top-left corner pixel", {100, 50}, {15, 16}, {16, 16}},
        {"bottom-right corner pixel", {299, 169}, {17, 17}, {16, 16}},
        {"just past the left edge", {99, 60}, {16, 16}, {17, 16}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QImage square = grabSquareFromPicture(picture, shows, c.at);
        EXPECT_EQ(square.pixel(c.blackCell), qRgb(0, 0, 0));
        // Turns a cell back into its screen point: the offset from the centre cell is added to the
        // picked point.
        const QPoint screen = c.at + c.pictureCell - QPoint(16, 16);
        EXPECT_EQ(square.pixel(c.pictureCell), qRgb(screen.x() % 256, screen.y() % 256, 7));
    }
    // Even the cell nearest the picture, at 984, 984, is far outside, so the square is black and
    // not a failure.
    const QImage away = grabSquareFromPicture(picture, shows, {1000, 1000});
    EXPECT_EQ(away.pixel(16, 16), qRgb(0, 0, 0));
    EXPECT_EQ(away.pixel(0, 0), qRgb(0, 0, 0));
}

TEST(PictureSquare, TakesAPictureOfAnotherFormat)
{
    // A 24-bit source must be converted with its channels in order; three different values would
    // reveal a swap.
    QImage picture(10, 10, QImage::Format_RGB888);
    picture.fill(qRgb(10, 20, 30));
    const QImage square = grabSquareFromPicture(picture, {0, 0, 10, 10}, {5, 5});
    EXPECT_EQ(square.pixel(16, 16), qRgb(10, 20, 30));
}

} // namespace
} // namespace lupora
