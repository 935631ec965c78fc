// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "magnifier/PixelCoordinates.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

// Checks the path from logical view coordinates through device pixels and zoom to a pixel of one
// 100 x 80 picture, then the texts and the device rectangles. Two parameterized tests share that
// picture: one starts from the middle of the visible area, the other from the mouse. Both end in
// picturePixelAt, which takes device pixels, so the display scale is applied before the zoom is
// divided out. An empty optional stands for a position without a picture pixel.
constexpr QSize kPicture{100, 80};

// The picture pixel at the middle of what the view shows of a 100 x 80 picture.
struct MiddleCase
{
    const char *name;
    int zoomPercent;
    qreal scale;
    QRect visible; // logical: the scroll position and the visible area's size
    std::optional<QPoint> expected;
};

class MiddlePixel : public ::testing::TestWithParam<MiddleCase>
{
};

TEST_P(MiddlePixel, isThePicturePixelAtTheMiddleOfWhatShows)
{
    const MiddleCase &c = GetParam();
    // The last argument is the zoomed picture's size in device pixels, 150 x 120 at 150 %, and
    // bounds the visible area. Scrolled to 149, 119, one pixel of the 10 x 10 area holds picture,
    // and 149 * 100 / 150 gives column 99.
    const std::optional<QPoint> middle =
        middleOfVisible(c.visible, c.scale,
                        QSize(int(kPicture.width() * c.zoomPercent / 100),
                              int(kPicture.height() * c.zoomPercent / 100)));
    // Ends the case when just one side is empty; when both are, there is nothing left to convert.
    ASSERT_EQ(middle.has_value(), c.expected.has_value());
    if (middle) {
        EXPECT_EQ(picturePixelAt(*middle, kPicture, c.zoomPercent), c.expected);
    }
}

// Case names become test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    ZoomsScrollsAndScales, MiddlePixel,
    ::testing::Values(
        MiddleCase{"at_100_unscrolled", 100, 1, QRect(0, 0, 40, 30), QPoint(20, 15)},
        MiddleCase{"at_150_scrolled", 150, 1, QRect(30, 10, 60, 40), QPoint(40, 20)},
        MiddleCase{"at_200_scrolled_on_scale_2", 200, 2, QRect(10, 5, 50, 40), QPoint(35, 25)},
        MiddleCase{"at_800_scrolled_far", 800, 1, QRect(400, 320, 100, 80), QPoint(56, 45)},
        MiddleCase{"at_800_on_scale_2", 800, 2, QRect(200, 160, 50, 40), QPoint(56, 45)},
        // A picture smaller than the visible area: the middle of the picture.
        MiddleCase{"picture_smaller_than_the_view", 100, 1, QRect(0, 0, 300, 200), QPoint(50, 40)},
        MiddleCase{"the_last_pixel_of_a_scrolled_end", 150, 1, QRect(149, 119, 10, 10),
                   QPoint(99, 79)},
        MiddleCase{"nothing_shows", 100, 1, QRect(0, 0, 0, 0), std::nullopt}),
    [](const ::testing::TestParamInfo<MiddleCase> &info) { return std::string(info.param.name); });

// The picture pixel under the mouse: its logical position over the view, the display scale and
// the zoom.
struct PointerCase
{
    const char *name;
    int zoomPercent;
    qreal scale;
    QPointF mouse;
    std::optional<QPoint> expected;
};

class PixelUnderPointer : public ::testing::TestWithParam<PointerCase>
{
};

TEST_P(PixelUnderPointer, isTheOneTheStretchShowsThere)
{
    const PointerCase &c = GetParam();
    EXPECT_EQ(picturePixelAt(devicePixelAt(c.mouse, c.scale), kPicture, c.zoomPercent), c.expected);
}

// Fractions of a device pixel are dropped: 7.9 at scale 2 is 15.8, and 15 / 8 gives row 1 where 16
// / 8 would give 2. At 150 % the picture fills columns 0 to 149, so 150 is already outside.
INSTANTIATE_TEST_SUITE_P(
    ZoomsAndScales, PixelUnderPointer,
    ::testing::Values(
        PointerCase{"at_100", 100, 1, QPointF(12, 34), QPoint(12, 34)},
        // 150 %: view pixels 0..1 show pixel 0, 2 shows pixel 1, 3..4 pixel 2.
        PointerCase{"at_150_second_pixel", 150, 1, QPointF(2, 2), QPoint(1, 1)},
        PointerCase{"at_150_third_pixel", 150, 1, QPointF(3, 4), QPoint(2, 2)},
        PointerCase{"at_200", 200, 1, QPointF(199, 159), QPoint(99, 79)},
        PointerCase{"at_200_on_scale_2_half_a_pixel_in", 200, 2, QPointF(1.5, 0.5), QPoint(1, 0)},
        PointerCase{"at_800_on_scale_2", 800, 2, QPointF(13.5, 7.9), QPoint(3, 1)},
        PointerCase{"past_the_right_edge", 150, 1, QPointF(150, 0), std::nullopt},
        PointerCase{"past_the_bottom_on_scale_2", 200, 2, QPointF(0, 80), std::nullopt}),
    [](const ::testing::TestParamInfo<PointerCase> &info) { return std::string(info.param.name); });

// The red part 0x0A shows that a leading zero is kept.
TEST(PixelTexts, areTheCoordinatesWithACommaAndTheColourInHex)
{
    EXPECT_EQ(coordinatesText(QPoint(1023, 0)).toStdString(), "1023, 0");
    EXPECT_EQ(coordinatesText(QPoint(-5, 12)).toStdString(), "-5, 12");
    EXPECT_EQ(inspectedPixelText({QPoint(7, 8), ColorRef::fromRgb(0x0A, 0xFF, 0x80)}).toStdString(),
              "7, 8  #0AFF80");
}

// The size follows from the converted edges. At 1.5, row 57 starts at 85.5, taken as 86, and the
// end, 442 * 1.5, is 663, which leaves 577 rows; 385 * 1.5 alone is 577.5 and would round to 578.
TEST(DeviceRectCovered, endsWhereTheNextWidgetsFirstDevicePixelIs)
{
    struct Case
    {
        const char *name;
        QRect logical;
        qreal scale;
        QRect device;
    };
    const Case cases[] = {
        {"unscaled", {10, 31, 300, 301}, 1, {10, 31, 300, 301}},
        {"at 2 every edge is whole", {10, 31, 300, 301}, 2, {20, 62, 600, 602}},
        {"at 1.5 from an odd row: one row less than the size alone gives",
         {0, 57, 437, 385},
         1.5,
         {0, 86, 656, 577}},
        {"at 1.5 from an even row", {0, 58, 437, 385}, 1.5, {0, 87, 656, 578}},
        {"at 1.25, both edges between device pixels", {3, 3, 5, 5}, 1.25, {4, 4, 6, 6}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(deviceRectCovered(c.logical, c.scale), c.device) << c.name;
}

} // namespace
} // namespace lupora
