// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "color/CopyFormats.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

constexpr ColorRef kBlack = ColorRef::fromRgb(0, 0, 0);
constexpr ColorRef kWhite = ColorRef::fromRgb(255, 255, 255);
constexpr ColorRef kOrange = ColorRef::fromRgb(255, 140, 10);
constexpr ColorRef kBlueTen = ColorRef::fromRgb(0, 0, 10);

struct TextCase
{
    const char *name;
    int format;
    ColorRef color;
    const char *text;
};

const TextCase kTextCases[] = {
    {"HTML with # for black", 0, kBlack, "#000000"},
    {"HTML with # for white", 0, kWhite, "#FFFFFF"},
    {"HTML with # for orange", 0, kOrange, "#FF8C0A"},
    {"HTML with # pads a channel of 10 to 0A", 0, kBlueTen, "#00000A"},
    {"HTML for black", 1, kBlack, "000000"},
    {"HTML for white", 1, kWhite, "FFFFFF"},
    {"HTML for orange", 1, kOrange, "FF8C0A"},
    {"RGB decimal for black", 2, kBlack, "0, 0, 0"},
    {"RGB decimal for white", 2, kWhite, "255, 255, 255"},
    {"RGB decimal for orange, no padding", 2, kOrange, "255, 140, 10"},
    {"RGB percent for black", 3, kBlack, "0%, 0%, 0%"},
    {"RGB percent for white", 3, kWhite, "100%, 100%, 100%"},
    {"RGB percent for orange", 3, kOrange, "100%, 55%, 4%"},
    {"CSV for black", 4, kBlack, "R=0,G=0,B=0"},
    {"CSV for white", 4, kWhite, "R=255,G=255,B=255"},
    {"CSV for orange", 4, kOrange, "R=255,G=140,B=10"},
    {"Photoshop for black", 5, kBlack, "000000"},
    {"Photoshop for white", 5, kWhite, "FFFFFF"},
    {"Photoshop equals HTML for orange", 5, kOrange, "FF8C0A"},
    {"C++ for black", 6, kBlack, "0x000000"},
    {"C++ for white", 6, kWhite, "0xFFFFFF"},
    {"C++ puts blue first", 6, kOrange, "0x0A8CFF"},
    {"C++ pads a channel of 10 to 0A", 6, kBlueTen, "0x0A0000"},
    {"Access for black: & without H, seven characters", 7, kBlack, "&000000"},
    {"Access for white", 7, kWhite, "&FFFFFF"},
    {"Access puts blue first", 7, kOrange, "&0A8CFF"},
    {"VB for black: &00 without H, nine characters", 8, kBlack, "&00000000"},
    {"VB for white", 8, kWhite, "&00FFFFFF"},
    {"VB puts blue first", 8, kOrange, "&000A8CFF"},
    {"Delphi for black", 9, kBlack, "$00000000"},
    {"Delphi for white", 9, kWhite, "$00FFFFFF"},
    {"Delphi puts blue first", 9, kOrange, "$000A8CFF"},
    {"Delphi pads a channel of 10 to 0A", 9, kBlueTen, "$000A0000"},
};

TEST(CopyFormats, EveryTextFormatForTheTableColours)
{
    for (const TextCase &c : kTextCases) {
        const ColorCopy copy = colorCopyFor(c.format, c.color);
        EXPECT_EQ(copy.kind, ColorCopy::Kind::Text) << c.name;
        EXPECT_EQ(copy.text, QString::fromLatin1(c.text)) << c.name;
    }
}

TEST(CopyFormats, HexDigitsAreAlwaysUpperCase)
{
    const ColorRef color = ColorRef::fromRgb(0xAB, 0xCD, 0xEF);
    for (int format = 0; format < 10; ++format) {
        const QString text = colorCopyFor(format, color).text;
        EXPECT_EQ(text, text.toUpper().replace(QLatin1Char('X'), QLatin1Char('x')))
            << "format " << format << " gave " << text.toStdString();
    }
    EXPECT_EQ(hexChannel(10), QStringLiteral("0A"));
    EXPECT_EQ(hexChannel(255), QStringLiteral("FF"));
}

TEST(CopyFormats, PercentIsChannelPlusOneTimes100Over256Truncated)
{
    const std::pair<int, int> cases[] = {{0, 0},    {1, 0},    {2, 1},    {127, 50},
                                         {128, 50}, {254, 99}, {255, 100}};
    for (const auto &[channel, percent] : cases)
        EXPECT_EQ(percentChannel(channel), percent) << "channel " << channel;
}

TEST(CopyFormats, BitmapFormatsAndNoFormat)
{
    const ColorCopy single = colorCopyFor(10, kOrange);
    EXPECT_EQ(single.kind, ColorCopy::Kind::Bitmap);
    EXPECT_EQ(single.bitmapSide, 1);
    const ColorCopy square = colorCopyFor(11, kOrange);
    EXPECT_EQ(square.kind, ColorCopy::Kind::Bitmap);
    EXPECT_EQ(square.bitmapSide, 32);
    for (int none : {kNoCopyFormat, kCopyFormatCount, 99})
        EXPECT_EQ(colorCopyFor(none, kOrange).kind, ColorCopy::Kind::Nothing) << none;
}

TEST(CopyFormats, CaptionsStandExactlyInOrder)
{
    const QStringList &captions = copyFormatCaptions();
    ASSERT_EQ(captions.size(), kCopyFormatCount);
    EXPECT_EQ(captions.at(0), QStringLiteral("HTML with # (\"#RRGGBB\" as Hex)"));
    EXPECT_EQ(captions.at(3), QStringLiteral("RGB (\"100%, 100%, 100%\")"));
    EXPECT_EQ(captions.at(6), QStringLiteral("C++ (\"0xBBGGRR\" as Hex)"));
    EXPECT_EQ(captions.at(7), QStringLiteral("Microsoft Access (\"&HBBGGRR\")"));
    EXPECT_EQ(captions.at(8), QStringLiteral("VB (\"&H00BBGGRR\" as Hex)"));
    EXPECT_EQ(captions.at(9), QStringLiteral("Delphi (\"$00BBGGRR\" as Hex)"));
    EXPECT_EQ(captions.at(10), QStringLiteral("single pixel bitmap"));
    EXPECT_EQ(captions.at(11), QStringLiteral("32x32 pixel bitmap"));
}

TEST(CopyFormats, StoredFormatTextChoosesTheFormat)
{
    const QString pastTheTable = QString::number(kCopyFormatCount);
    const std::pair<QString, int> cases[] = {
        {"0", 0},
        {"6", 6},
        {"11", 11},                    // the 32 x 32 bitmap
        {pastTheTable, kNoCopyFormat}, // past the table: nothing chosen
        {"-1", kNoCopyFormat},
        {"99", kNoCopyFormat},
        {"abc", 0},              // no number: the first format
        {"lblCurrentFormat", 0}, // the label's text before any was stored
        {"", 0},
    };
    for (const auto &[stored, index] : cases)
        EXPECT_EQ(restoredCopyFormat(stored), index) << stored.toStdString();
}

} // namespace
} // namespace lupora
