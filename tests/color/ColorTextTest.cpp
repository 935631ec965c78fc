// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "color/ColorText.h"

#include "pixels/ColorRef.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

// Pins down the fixed-width text of a colour channel and the byte order of ColorRef, including its
// conversion from and to Qt's QRgb.
TEST(ColorText, PadDecimal3RightAlignsInThreeCharacters)
{
    const std::pair<int, const char *> cases[] = {
        {0, "  0"}, {5, "  5"}, {9, "  9"}, {10, " 10"}, {99, " 99"}, {100, "100"}, {255, "255"}};
    for (const auto &[value, text] : cases)
        EXPECT_EQ(PadDecimal3(value), QString::fromLatin1(text)) << value;
}

TEST(ColorText, ChannelReadoutShowsDecimalThenUpperCaseHex)
{
    // The number is padded to three characters and the hex to two digits, so the readout keeps its
    // width as the channel changes.
    EXPECT_EQ(channelReadout(QStringLiteral("R:"), 5), QStringLiteral("R:  5 05"));
    EXPECT_EQ(channelReadout(QStringLiteral("R:"), 200), QStringLiteral("R:200 C8"));
    EXPECT_EQ(channelReadout(QStringLiteral("B:"), 171), QStringLiteral("B:171 AB"));
}

TEST(ColorRef, KeepsRedInTheLowByteAndConvertsToQRgbExplicitly)
{
    const ColorRef color = ColorRef::fromQRgb(qRgb(0x11, 0x22, 0x33));
    // QRgb holds blue in its low byte, ColorRef holds red there, so the same colour reads 0x332211
    // here.
    EXPECT_EQ(color.value(), 0x332211u);
    EXPECT_EQ(color.red(), 0x11);
    EXPECT_EQ(color.blue(), 0x33);
    EXPECT_EQ(color.toQRgb(), qRgb(0x11, 0x22, 0x33));
    EXPECT_EQ(ColorRef(0x1FFFFFFF).value(), 0xFFFFFFu) << "only the three colour bytes are kept";
}

} // namespace
} // namespace lupora
