// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ValueEncoding.h"

#include <gtest/gtest.h>

namespace lupora {
namespace {

// Checks how setting values are turned from text into numbers, truth values and window positions,
// and back. Text that does not fit gives an empty optional instead of a number such as 0, so a
// caller can tell a bad value from a real one. Each integer case runs through both the decimal
// decoder and the one that also takes hexadecimal, with an expected result for each.
struct IntegerCase
{
    const char *name;
    const char *text;
    std::optional<qint64> decimal;
    std::optional<qint64> orHex;
};

class IntegerText : public ::testing::TestWithParam<IntegerCase>
{
};

TEST_P(IntegerText, Decodes)
{
    const QString text = QString::fromUtf8(GetParam().text);
    EXPECT_EQ(decodeInteger(text), GetParam().decimal);
    EXPECT_EQ(decodeIntegerOrHex(text), GetParam().orHex);
}

constexpr std::optional<qint64> kNone;

// Only the 0x prefix switches to base 16: 0x1f is 1 * 16 + 15 = 31 for the second decoder and
// nothing for the first. A leading zero does not mean octal, so 010 is 10. Digits followed by
// anything else are refused whole, not read up to the first bad character.
INSTANTIATE_TEST_SUITE_P(
    Values, IntegerText,
    ::testing::Values(IntegerCase{"decimal", "80", 80, 80}, IntegerCase{"negative", "-1", -1, -1},
                      IntegerCase{"plus_sign", "+7", 7, 7}, IntegerCase{"empty", "", kNone, kNone},
                      IntegerCase{"letters", "abc", kNone, kNone},
                      IntegerCase{"trailing_letters", "12abc", kNone, kNone},
                      IntegerCase{"inner_blank", "1 2", kNone, kNone},
                      IntegerCase{"largest_64_bit", "9223372036854775807",
                                  Q_INT64_C(9223372036854775807), Q_INT64_C(9223372036854775807)},
                      IntegerCase{"too_big_for_64_bits", "9223372036854775808", kNone, kNone},
                      IntegerCase{"hex_prefix_lower", "0x1f", kNone, 31},
                      IntegerCase{"hex_prefix_upper", "0X1F", kNone, 31},
                      IntegerCase{"hex_prefix_without_digits", "0x", kNone, kNone},
                      IntegerCase{"hex_prefix_twice", "0x0x1", kNone, kNone},
                      IntegerCase{"decimal_with_leading_zero", "010", 10, 10}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BooleanText, OnlyTrueAndFalseInAnyCase)
{
    EXPECT_EQ(decodeBoolean(u"True"), true);
    EXPECT_EQ(decodeBoolean(u"tRUE"), true);
    EXPECT_EQ(decodeBoolean(u"FALSE"), false);
    EXPECT_EQ(decodeBoolean(u"1"), std::nullopt);
    EXPECT_EQ(decodeBoolean(u"yes"), std::nullopt);
    EXPECT_EQ(encodeBoolean(true), "True");
    EXPECT_EQ(encodeBoolean(false), "False");
}

TEST(PositionText, WordsAreSeparatedByRunsOfBlanksAndCommas)
{
    // Blanks, tabs and commas in any mix count as one separator and leave no empty words, even at
    // the ends. The views do not own their text, which QStringLiteral keeps in static storage.
    const QList<QStringView> words = positionWords(QStringLiteral(" 1 ,2,, \t-3  x,"));
    // Stops the test on a wrong count, because the lines below index into the list.
    ASSERT_EQ(words.size(), 4);
    EXPECT_EQ(words[0], u"1");
    EXPECT_EQ(words[2], u"-3");
    EXPECT_EQ(words[3], u"x");
    EXPECT_EQ(encodePosition(293, 153, -4, 614), "293,153,-4,614");
}

TEST(PositionText, IntWordsOutsideTheIntRangeAreNoIntegers)
{
    EXPECT_EQ(decodeInt(u"2147483647"), 2147483647);
    // One beyond the largest int must not wrap around to a negative number.
    EXPECT_EQ(decodeInt(u"2147483648"), std::nullopt);
    EXPECT_EQ(decodeInt(u"-2147483649"), std::nullopt);
}

} // namespace
} // namespace lupora
