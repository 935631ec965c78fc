// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/ZoomedPicture.h"

#include "support/TestPictures.h"

#include <gtest/gtest.h>

namespace lupora {

using testing::numberedPicture;

namespace {

// Exercises zooming a picture by a percentage, first the size arithmetic alone and then the
// rendered image. A rendered result carries an image on success or a problem text on refusal, and
// the tests look at both.
TEST(ZoomedSize, truncatesEachSideTowardZero)
{
    EXPECT_EQ(ZoomedSize({333, 200}, 150), QSize(499, 300)); // 499.5 truncated
    EXPECT_EQ(ZoomedSize({333, 200}, 100), QSize(333, 200));
    // 3 * 5 / 100 is 0.15, so a small side can shrink to 0.
    EXPECT_EQ(ZoomedSize({3, 3}, 5), QSize(0, 0));
    EXPECT_EQ(ZoomedSize({1920, 1080}, 3200), QSize(61440, 34560));
    EXPECT_EQ(ZoomedSize({0, 0}, 400), QSize(0, 0));
}

TEST(RenderSourceImage, stretchesTheWholePictureNearestPixel)
{
    const QImage picture = numberedPicture(3, 2);
    const ZoomedPicture zoomed = RenderSourceImage(picture, 200);
    ASSERT_TRUE(zoomed.problem.isEmpty());
    ASSERT_EQ(zoomed.image.size(), QSize(6, 4));
    // At 200 percent a source pixel fills a 2 x 2 block: columns 4 and 5 both show source column
    // 2.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(zoomed.image.pixel(x, y), picture.pixel(x / 2, y / 2)) << x << "," << y;

    EXPECT_EQ(RenderSourceImage(picture, 100).image, picture);
}

TEST(RenderSourceImage, refusesAPictureTooLargeAndNamesItsSize)
{
    const ZoomedPicture zoomed = RenderSourceImage(numberedPicture(1920, 1080), 3200);
    EXPECT_TRUE(zoomed.image.isNull());
    EXPECT_TRUE(zoomed.problem.contains(QStringLiteral("61440 x 34560")))
        << zoomed.problem.toStdString();

    // Doubling 10 x 10 gives 20 x 20, or 400 pixels, just one over the limit of 399 passed here.
    const ZoomedPicture underALowLimit = RenderSourceImage(numberedPicture(10, 10), 200, 399);
    EXPECT_TRUE(underALowLimit.image.isNull());
    EXPECT_FALSE(underALowLimit.problem.isEmpty());
}

} // namespace
} // namespace lupora
