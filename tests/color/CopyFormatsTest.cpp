// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "color/CopyFormats.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace lupora {
namespace {

// Checks what is put together when a colour is copied: the text or bitmap chosen by a format
// number, the captions and the reading of a stored format number. Fixed tables pin the exact
// spelling of the text formats. For the newer notations a second check goes the other way:
// numbersIn pulls three numbers out of the text, a reader for that notation turns them back into a
// colour, and the result must equal the colour that went in. The readers share the small helpers
// for channel rounding, sRGB encoding and matrix products.
constexpr ColorRef kBlack = ColorRef::fromRgb(0, 0, 0);
constexpr ColorRef kWhite = ColorRef::fromRgb(255, 255, 255);
constexpr ColorRef kOrange = ColorRef::fromRgb(255, 140, 10);
constexpr ColorRef kBlueTen = ColorRef::fromRgb(0, 0, 10);

struct TextCase
{
    const char *name;
    // The number passed to colorCopyFor, which is also the position of the format's caption in
    // copyFormatCaptions().
    int format;
    ColorRef color;
    const char *text;
};

// Formats 10 and 11 are absent because they give bitmaps and have a test of their own. The percent
// row for orange follows the truncating rule tested below: (140 + 1) * 100 / 256 = 55.07 gives 55,
// and (10 + 1) * 100 / 256 = 4.29 gives 4.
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
    {"CSS rgb() separates by blanks", 12, kOrange, "rgb(255 140 10)"},
    {"CSS rgb() for black", 12, kBlack, "rgb(0 0 0)"},
    {"CSS hsl() drops trailing zeros", 13, kOrange, "hsl(31.84 100% 51.96%)"},
    {"CSS hsl() for grey: hue 0, one place left", 13, ColorRef::fromRgb(128, 128, 128),
     "hsl(0 0% 50.2%)"},
    {"CSS hsl() for white", 13, kWhite, "hsl(0 0% 100%)"},
    {"HSV separates by commas", 14, kOrange, "hsv(31.84, 96.08%, 100%)"},
    {"HSV for black", 14, kBlack, "hsv(0, 0%, 0%)"},
    {"CSS oklch() for orange", 15, kOrange, "oklch(0.7507 0.1781 57.85)"},
    {"CSS oklch() for green", 15, ColorRef::fromRgb(0, 255, 0), "oklch(0.8664 0.2948 142.5)"},
    {"CSS oklch() for grey: no chroma, hue 0", 15, ColorRef::fromRgb(128, 128, 128),
     "oklch(0.5999 0 0)"},
    {"CSS oklch() for white", 15, kWhite, "oklch(1 0 0)"},
    {"CSS lab() for orange", 16, kOrange, "lab(70.22 39.84 74.81)"},
    {"CSS lab() for green: negative a", 16, ColorRef::fromRgb(0, 255, 0),
     "lab(87.82 -79.27 80.99)"},
    {"CSS lab() for grey: no -0", 16, ColorRef::fromRgb(128, 128, 128), "lab(53.59 0 0)"},
    {"CSS lab() for white", 16, kWhite, "lab(100 0 0)"},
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
    // The loop ends before the CSS notations, whose function names are lower case by design.
    for (int format = 0; format < 10; ++format) {
        const QString text = colorCopyFor(format, color).text;
        // toUpper() also raises the x of the C++ prefix 0x, so it is put back before comparing;
        // any other lower-case letter makes the two texts differ.
        EXPECT_EQ(text, text.toUpper().replace(QLatin1Char('X'), QLatin1Char('x')))
            << "format " << format << " gave " << text.toStdString();
    }
    EXPECT_EQ(hexChannel(10), QStringLiteral("0A"));
    EXPECT_EQ(hexChannel(255), QStringLiteral("FF"));
}

TEST(CopyFormats, PercentIsChannelPlusOneTimes100Over256Truncated)
{
    // Adding one before scaling is what lets 255 reach 100: 256 * 100 / 256 = 100, where 255 * 100
    // / 256 would truncate to 99. At the other end, 1 gives 200 / 256 and so 0.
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
    // kCopyFormatCount is one past the last valid number, so it must be refused just like a number
    // far outside the table.
    for (int none : {kNoCopyFormat, kCopyFormatCount, 99})
        EXPECT_EQ(colorCopyFor(none, kOrange).kind, ColorCopy::Kind::Nothing) << none;
}

TEST(CopyFormats, CaptionsStandExactlyInOrder)
{
    const QStringList &captions = copyFormatCaptions();
    // The size is asserted before the lookups because QStringList::at() needs an index inside the
    // list.
    ASSERT_EQ(captions.size(), kCopyFormatCount);
    EXPECT_EQ(captions.at(0), QStringLiteral("HTML with # (\"#RRGGBB\" as Hex)"));
    EXPECT_EQ(captions.at(3), QStringLiteral("RGB (\"100%, 100%, 100%\")"));
    EXPECT_EQ(captions.at(6), QStringLiteral("C++ (\"0xBBGGRR\" as Hex)"));
    EXPECT_EQ(captions.at(7), QStringLiteral("Microsoft Access (\"&HBBGGRR\")"));
    EXPECT_EQ(captions.at(8), QStringLiteral("VB (\"&H00BBGGRR\" as Hex)"));
    EXPECT_EQ(captions.at(9), QStringLiteral("Delphi (\"$00BBGGRR\" as Hex)"));
    EXPECT_EQ(captions.at(10), QStringLiteral("single pixel bitmap"));
    EXPECT_EQ(captions.at(11), QStringLiteral("32x32 pixel bitmap"));
    EXPECT_EQ(captions.at(12), QStringLiteral("CSS rgb() (\"rgb(255 255 255)\")"));
    EXPECT_EQ(captions.at(16), QStringLiteral("CSS lab() (\"lab(L a b)\", D50)"));
}

// Reading a format's text back, with the inverse conversions worked out here from the
// published formulas, so that a fault in the forward maths or the rounding shows.
using Triple = std::array<double, 3>;

Triple numbersIn(const QString &text)
{
    // Matches an optional minus, digits and an optional fraction, so the separators, percent signs
    // and function names drop out: "hsl(31.84 100% 51.96%)" gives 31.84, 100 and 51.96. An
    // exponent is not understood and would split into two numbers.
    static const QRegularExpression number(QStringLiteral("-?[0-9]+(\\.[0-9]+)?"));
    Triple values{};
    std::size_t i = 0;
    for (const QRegularExpressionMatch &m : number.globalMatch(text)) {
        // Extra numbers are not stored but still counted, so the array is never overrun and the
        // check after the loop can report them. With too few numbers the remaining values stay 0.
        if (i < values.size())
            values[i] = m.captured().toDouble();
        ++i;
    }
    EXPECT_EQ(i, values.size()) << text.toStdString();
    return values;
}

int to8Bit(double unit)
{
    // The clamp catches values just outside 0..1, which arise because the text holds rounded
    // numbers. lround goes to the nearest step, so 0.5 becomes 127.5 and then 128; a plain cast
    // would often land one step too low.
    return static_cast<int>(std::lround(std::clamp(unit, 0.0, 1.0) * 255));
}

int encodeSrgb(double linear)
{
    // The straight segment also takes the slightly negative values a matrix product can leave,
    // which keeps pow from getting a negative base and returning NaN. to8Bit then clamps them to
    // 0.
    return to8Bit(linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055);
}

Triple multiply(const double (&m)[3][3], const Triple &v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

ColorRef fromLinear(const Triple &rgb)
{
    return ColorRef::fromRgb(encodeSrgb(rgb[0]), encodeSrgb(rgb[1]), encodeSrgb(rgb[2]));
}

// Hue, chroma and the lowest channel to the three channels 0..1.
ColorRef fromHueChroma(double hue, double chroma, double lowest)
{
    // The hue circle is cut into six sectors of 60 degrees, and fmod brings a hue of 360 back to
    // sector 0.
    const double sixth = std::fmod(hue / 60, 6);
    // x is the middle channel, which rises and falls between neighbouring sectors. For orange in
    // HSV, hue 31.84 gives sixth 0.5307, and with chroma 0.9608 x is 0.5099. Adding the lowest
    // channel 0.0392 gives 0.5491, which is 140 of 255.
    const double x = chroma * (1 - std::abs(std::fmod(sixth, 2) - 1));
    Triple rgb{};
    switch (static_cast<int>(sixth)) {
    case 0:
        rgb = {chroma, x, 0};
        break;
    case 1:
        rgb = {x, chroma, 0};
        break;
    case 2:
        rgb = {0, chroma, x};
        break;
    case 3:
        rgb = {0, x, chroma};
        break;
    case 4:
        rgb = {x, 0, chroma};
        break;
    // Sector 5, hues from 300 up to 360: red is highest and blue falls towards it.
    default:
        rgb = {chroma, 0, x};
        break;
    }
    return ColorRef::fromRgb(to8Bit(rgb[0] + lowest), to8Bit(rgb[1] + lowest),
                             to8Bit(rgb[2] + lowest));
}

ColorRef readRgb(const Triple &v)
{
    // The rgb() notation writes whole numbers, so the cast loses nothing.
    return ColorRef::fromRgb(int(v[0]), int(v[1]), int(v[2]));
}

ColorRef readHsl(const Triple &v)
{
    const double s = v[1] / 100, l = v[2] / 100;
    // Chroma is largest at half lightness and shrinks to 0 towards black and white. For orange, l
    // = 0.5196 and s = 1 give 0.9608, and the lowest channel is l - chroma / 2 = 0.0392, the same
    // pair that readHsv arrives at.
    const double chroma = (1 - std::abs(2 * l - 1)) * s;
    return fromHueChroma(v[0], chroma, l - chroma / 2);
}

ColorRef readHsv(const Triple &v)
{
    const double s = v[1] / 100, value = v[2] / 100;
    // In HSV the value is the highest channel itself, so the lowest one is the value less the
    // chroma.
    return fromHueChroma(v[0], value * s, value - value * s);
}

ColorRef readOklch(const Triple &v)
{
    // std::cos and std::sin take radians, while the notation writes the hue in degrees.
    const double hue = v[2] * 3.14159265358979323846 / 180;
    const Triple lab{v[0], v[1] * std::cos(hue), v[1] * std::sin(hue)};
    static const double kOklabToLms[3][3] = {{1, 0.3963377774, 0.2158037573},
                                             {1, -0.1055613458, -0.0638541728},
                                             {1, -0.0894841775, -1.2914855480}};
    static const double kLmsToLinear[3][3] = {{4.0767416621, -3.3077115913, 0.2309699292},
                                              {-1.2684380046, 2.6097574011, -0.3413193965},
                                              {-0.0041960863, -0.7034186147, 1.7076147010}};
    // The steps run backwards from OKLab: a matrix to the cube-rooted cone responses, the cube to
    // undo the root, then a matrix to linear sRGB. Cubing must come between the two products,
    // because it is not linear and the matrices cannot be merged across it.
    Triple lms = multiply(kOklabToLms, lab);
    for (double &c : lms)
        c = c * c * c;
    return fromLinear(multiply(kLmsToLinear, lms));
}

ColorRef readLab(const Triple &v)
{
    // These are the exact CIE fractions. Their product is 216 / 27 = 8, the lightness at which the
    // curve changes from the cube to the straight line.
    constexpr double kappa = 24389.0 / 27, epsilon = 216.0 / 24389;
    const double fy = (v[0] + 16) / 116;
    const double fx = fy + v[1] / 500, fz = fy - v[2] / 200;
    // Undoes the Lab curve for X and Z: the cube above epsilon, the straight line below it, where
    // dark colours lie.
    const auto finv = [&](double f) {
        return f * f * f > epsilon ? f * f * f : (116 * f - 16) / kappa;
    };
    // The D50 white from its chromaticity x = 0.3457, y = 0.3585, scaled to Y = 1: X is x / y and
    // Z is (1 - x - y) / y.
    const Triple white{0.3457 / 0.3585, 1, (1 - 0.3457 - 0.3585) / 0.3585};
    const double y = v[0] > kappa * epsilon ? fy * fy * fy : v[0] / kappa;
    const Triple xyzD50{finv(fx) * white[0], y, finv(fz) * white[2]};
    static const double kD50ToD65[3][3] = {
        {0.955473421488075, -0.02309845494876471, 0.06325924320057072},
        {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
        {0.012314014864481998, -0.020507649298898964, 1.330365926242124}};
    static const double kXyzToLinear[3][3] = {
        {3.2409699419045226, -1.537383177570094, -0.4986107602930034},
        {-0.9692436362808796, 1.8759675015077202, 0.04155505740717559},
        {0.05563007969699366, -0.20397695888897652, 1.0569715142428786}};
    // The inner product is applied first. The colour has to be adapted from D50 to D65 before the
    // second matrix, since that one expects XYZ relative to the D65 white of sRGB.
    return fromLinear(multiply(kXyzToLinear, multiply(kD50ToD65, xyzD50)));
}

TEST(CopyFormats, NewerNotationsReadBackToTheSameColour)
{
    // Each reader expects the three numbers in the order and units of its own notation, so the
    // format number and the function must stay paired.
    const std::pair<int, ColorRef (*)(const Triple &)> readers[] = {
        {12, readRgb}, {13, readHsl}, {14, readHsv}, {15, readOklch}, {16, readLab}};
    std::vector<ColorRef> colors = {kBlack,
                                    kWhite,
                                    kOrange,
                                    kBlueTen,
                                    ColorRef::fromRgb(1, 2, 3),
                                    ColorRef::fromRgb(254, 255, 253),
                                    ColorRef::fromRgb(255, 0, 1),
                                    ColorRef::fromRgb(0, 255, 0),
                                    ColorRef::fromRgb(0, 0, 255),
                                    ColorRef::fromRgb(128, 128, 129)};
    // And a coarse sweep through the whole cube, greys included.
    for (int r = 0; r < 256; r += 51)
        for (int g = 0; g < 256; g += 51)
            for (int b = 0; b < 256; b += 51)
                colors.push_back(ColorRef::fromRgb(r, g, b));
    for (const auto &[format, read] : readers) {
        for (const ColorRef color : colors) {
            const QString text = colorCopyFor(format, color).text;
            // The match is exact, not approximate: each notation must write enough decimal places
            // for rounding to return to the same 8-bit channels.
            EXPECT_EQ(read(numbersIn(text)), color) << text.toStdString();
        }
    }
}

TEST(CopyFormats, StoredFormatTextChoosesTheFormat)
{
    // Two kinds of bad input part here: a number outside the table means that no format is chosen,
    // while text that is no number at all falls back to format 0.
    const std::pair<QString, int> cases[] = {
        {"0", 0},
        {"6", 6},
        {"11", 11}, // the 32 x 32 bitmap
        {"12", 12}, // the first of the newer notations
        {"16", 16},
        {"17", kNoCopyFormat}, // the first number past the table: nothing chosen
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
