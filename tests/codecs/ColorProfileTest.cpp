// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Pictures with a colour profile decode to the sRGB colours they mean: the expected values are
// worked out here from the primaries' matrices, not by Little CMS.
#include "codecs/ColorProfile.h"

#include "codecs/AvifWriter.h"
#include "codecs/HeicWriter.h"
#include "codecs/JxlWriter.h"
#include "codecs/PictureDecoder.h"
#include "codecs/PictureWriters.h"
#include "codecs/TiffWriter.h"
#include "codecs/WebpWriters.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <jpeglib.h>
#include <lcms2.h>
#include <malloc.h>
#include <zlib.h>

namespace lupora {
namespace {

using namespace lupora::testing;

// The x, y chromaticities of red, green and blue.
using Primaries = std::array<double, 6>;
// Stored flat as red x, red y, green x, green y, blue x, blue y; rgbToXyz relies on that order.
// Blue is the same in both sets, so the two spaces differ in red and green.
constexpr Primaries kDisplayP3 = {0.680, 0.320, 0.265, 0.690, 0.150, 0.060};
constexpr Primaries kSrgb = {0.64, 0.33, 0.30, 0.60, 0.15, 0.06};
// Both colour spaces share this white point, so going from one to the other needs no adaptation of
// white, and greys map to themselves.
constexpr double kD65x = 0.3127;
constexpr double kD65y = 0.3290;

// The bytes of `profile`, which is closed.
QByteArray bytesOf(cmsHPROFILE profile)
{
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    QByteArray bytes(qsizetype(size), '\0');
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
}

// An ICC profile of the primaries with D65 white, Little CMS's parametric curve `type` of
// `parameters` for each channel, and named `name` when one is given.
QByteArray rgbProfile(const Primaries &p, int type, const double *parameters,
                      const char *name = nullptr)
{
    const cmsCIExyY white{kD65x, kD65y, 1.0};
    const cmsCIExyYTRIPLE primaries{{p[0], p[1], 1.0}, {p[2], p[3], 1.0}, {p[4], p[5], 1.0}};
    cmsToneCurve *curve = cmsBuildParametricToneCurve(nullptr, type, parameters);
    cmsToneCurve *curves[3] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(curve);
    if (name != nullptr) {
        cmsMLU *description = cmsMLUalloc(nullptr, 1);
        cmsMLUsetASCII(description, "en", "US", name);
        cmsWriteTag(profile, cmsSigProfileDescriptionTag, description);
        cmsMLUfree(description);
    }
    return bytesOf(profile);
}

// An ICC profile of the primaries with D65 white and sRGB's transfer curve, named `name`.
QByteArray iccProfile(const Primaries &p, const char *name)
{
    const double srgbCurve[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    return rgbProfile(p, 4, srgbCurve, name);
}

// Built on first use and kept for the rest of the run, so the returned reference stays valid.
const QByteArray &displayP3()
{
    static const QByteArray profile = iccProfile(kDisplayP3, "Display P3");
    return profile;
}

using Matrix = std::array<std::array<double, 3>, 3>;

// Inverts by cofactors divided by the determinant. The matrix must not be singular, which holds
// for primaries that do not lie on one line, as a zero determinant is not checked for.
Matrix inverse(const Matrix &m)
{
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Matrix r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Row and column indices wrap around cyclically, which builds the cofactor's sign into
            // the order of the terms. For i = 0 and j = 1 they are a = 2, b = 0, c = 1, d = 2,
            // giving m[2][1] * m[0][2] - m[2][2] * m[0][1]. The indices of m are swapped against
            // r, which supplies the transpose.
            const int a = (j + 1) % 3, b = (j + 2) % 3, c = (i + 1) % 3, d = (i + 2) % 3;
            r[i][j] = (m[a][c] * m[b][d] - m[a][d] * m[b][c]) / det;
        }
    return r;
}

// Applied to a column of values, the result does b first and then a; p3ToSrgb depends on this
// order.
Matrix product(const Matrix &a, const Matrix &b)
{
    // The braces zero the matrix, which the += below needs.
    Matrix r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                r[i][j] += a[i][k] * b[k][j];
    return r;
}

// Linear RGB to XYZ for the primaries with D65 white.
Matrix rgbToXyz(const Primaries &p)
{
    // Builds one column per primary at luminance 1, then scales the columns so that equal full
    // red, green and blue add up to the white point.
    Matrix m{};
    for (int c = 0; c < 3; ++c) {
        const double x = p[2 * c], y = p[2 * c + 1];
        // X and Z of the primary when Y is 1. For sRGB's red, 0.64 / 0.33 is about 1.94 and 0.03 /
        // 0.33 about 0.09.
        m[0][c] = x / y;
        m[1][c] = 1;
        m[2][c] = (1 - x - y) / y;
    }
    const double white[3] = {kD65x / kD65y, 1, (1 - kD65x - kD65y) / kD65y};
    // Taken before the columns are scaled and kept as a separate copy, so changing m in the loop
    // does not disturb the scales still to be worked out.
    const Matrix inv = inverse(m);
    for (int c = 0; c < 3; ++c) {
        // Solves for the amount of this primary in white. For sRGB the three amounts come to about
        // 0.2126, 0.7152 and 0.0722, which become the matrix's Y row.
        double scale = 0;
        for (int k = 0; k < 3; ++k)
            scale += inv[c][k] * white[k];
        for (int r = 0; r < 3; ++r)
            m[r][c] *= scale;
    }
    return m;
}

// Takes a level from 0 to 255. The straight part of the curve reaches up to level 10 (10 / 255 is
// about 0.0392), and the power part starts at 11 (about 0.0431).
double srgbToLinear(int value)
{
    const double v = value / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

int linearToSrgb(double linear)
{
    // Colours outside the gamut give values below 0 or above 1. Clamping makes them 0 or 255;
    // otherwise qRgb would keep just the low eight bits and wrap to an unrelated level.
    const double v = std::clamp(linear, 0.0, 1.0);
    // The threshold is the decoding one carried over to linear light: 0.04045 / 12.92 is about
    // 0.0031308.
    const double encoded = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    return int(std::lround(encoded * 255));
}

// The sRGB colour a Display P3 colour means, clipped to sRGB's gamut.
QRgb p3ToSrgb(QRgb p3)
{
    // Goes from linear Display P3 to XYZ and on to linear sRGB, computed once. The matrix holds
    // for linear light, so the levels are decoded before it and encoded again after it.
    static const Matrix m = product(inverse(rgbToXyz(kSrgb)), rgbToXyz(kDisplayP3));
    const double in[3] = {srgbToLinear(qRed(p3)), srgbToLinear(qGreen(p3)),
                          srgbToLinear(qBlue(p3))};
    int out[3];
    for (int r = 0; r < 3; ++r)
        out[r] = linearToSrgb(m[r][0] * in[0] + m[r][1] * in[1] + m[r][2] * in[2]);
    return qRgb(out[0], out[1], out[2]);
}

// The largest difference of a channel between `image` and what `expected` makes of `stored`.
int largestError(const QImage &image, const QImage &stored,
                 const std::function<QRgb(QRgb)> &expected)
{
    // Walks the size of `image`, so `stored` must be at least as large. Alpha is not compared.
    int largest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb want = expected(stored.pixel(x, y));
            const QRgb got = image.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(want) - qRed(got)),
                                std::abs(qGreen(want) - qGreen(got)),
                                std::abs(qBlue(want) - qBlue(got))});
        }
    return largest;
}

// Blocks of a saturated red, a muted red, a green, a blue and a grey: 32 x 16 pixels.
QImage colourBlocks()
{
    QImage image(32, 16, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(200, 80, 60), qRgb(60, 180, 90),
                            qRgb(40, 60, 200)};
    // Rows 0 to 11 hold four blocks of 8 columns, picked by x / 8, and rows 12 to 15 are grey
    // across the whole width. The probes in the tests below rely on this layout.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, y >= 12 ? qRgb(128, 128, 128) : colours[x / 8]);
    return image;
}

QByteArray pngIccChunk(const QByteArray &profile)
{
    // An upper bound for the compressed length. compress() replaces it with the actual length, to
    // which the array is then cut, so no stray zero bytes end up in the chunk.
    uLongf size = compressBound(uLong(profile.size()));
    QByteArray compressed(qsizetype(size), '\0');
    compress(reinterpret_cast<Bytef *>(compressed.data()), &size,
             reinterpret_cast<const Bytef *>(profile.constData()), uLong(profile.size()));
    compressed.resize(qsizetype(size));
    // Seven letters of profile name, the NUL that ends it and a zero for the compression method
    // make 9 bytes. The length is given because a plain string would stop at the first NUL.
    return pngChunk("iCCP", QByteArray("profile\0\0", 9) + compressed);
}

QByteArray pngWithProfile(const QImage &image, const QByteArray &profile)
{
    // The profile chunk goes right behind the header because PNG wants it ahead of the image data.
    return withPngChunksAfterHeader(writePng(image), pngIccChunk(profile));
}

// The default piece is the largest that fits a JPEG segment: 65533 bytes of payload less the 14
// bytes of ICC marker, piece number and piece count.
QByteArray jpegWithProfile(const QImage &image, const QByteArray &profile,
                           qsizetype pieceBytes = 65519)
{
    QByteArray jpeg = writeJpeg(image, JpegKind::Baseline, 100);
    const QList<QByteArray> segments = jpegIccSegments(profile, pieceBytes);
    // Goes backwards, so the first piece is inserted last. Where a new segment lands ahead of
    // those added earlier, the pieces end up in rising order.
    for (auto it = segments.rbegin(); it != segments.rend(); ++it)
        jpeg = withJpegSegment(jpeg, JPEG_APP0 + 2, *it);
    return jpeg;
}

// One way of carrying a profile in a file. The name becomes part of the test's name, so it must
// keep to letters, digits and underscores. `write` may return an empty array when the encoder is
// missing, and the test then skips.
struct ProfiledFormat
{
    const char *name;
    std::function<QByteArray(const QImage &, const QByteArray &)> write;
};

// The same picture and profile go through each container. The pieces of 100 bytes force the JPEG
// reader to join a profile spread over several segments, and the two nclx entries ignore the
// profile and state the primaries as a number.
const ProfiledFormat kProfiledFormats[] = {
    {"png_iCCP", pngWithProfile},
    {"jpeg_APP2", [](const QImage &image,
                     const QByteArray &profile) { return jpegWithProfile(image, profile); }},
    {"jpeg_APP2_in_pieces",
     [](const QImage &image, const QByteArray &profile) {
         return jpegWithProfile(image, profile, 100);
     }},
    {"tiff_tag",
     [](const QImage &image, const QByteArray &profile) {
         TiffPage page;
         page.width = image.width();
         page.height = image.height();
         page.samples = rgbSamples(image, 8);
         page.iccProfile = profile;
         return writeTiff({page});
     }},
    {"webp_ICCP",
     [](const QImage &image, const QByteArray &profile) {
         return withWebpIccProfile(writeWebp(image, true), profile);
     }},
    {"avif_colr",
     [](const QImage &image, const QByteArray &profile) {
         AvifSpec spec;
         spec.picture = image;
         spec.iccProfile = profile;
         return writeAvif(spec);
     }},
    {"avif_nclx",
     [](const QImage &image, const QByteArray &) {
         AvifSpec spec;
         spec.picture = image;
         spec.nclxPrimaries = 12; // Display P3, with sRGB's transfer
         return writeAvif(spec);
     }},
    {"heic_colr",
     [](const QImage &image, const QByteArray &profile) { return writeHeic(image, 1, profile); }},
    {"heic_nclx",
     [](const QImage &image, const QByteArray &) { return writeHeic(image, 1, {}, 12); }},
    {"jxl_icc",
     [](const QImage &image, const QByteArray &profile) {
         JxlSpec spec;
         spec.picture = image;
         spec.iccProfile = profile;
         return writeJxl(spec);
     }},
};

// Options for decoding without colour conversion. The tests use the result as the baseline from
// which the expected colours are worked out.
DecodeOptions storedNumbers()
{
    DecodeOptions options;
    options.useColorProfiles = false;
    return options;
}

// Empty on purpose: TEST_P needs a fixture type that carries the parameter.
class ProfiledPictures : public ::testing::TestWithParam<ProfiledFormat>
{
};

// Each format hands its profile over: the picture shows the sRGB colours its stored Display P3
// numbers mean, and with profiles off the stored numbers themselves.
TEST_P(ProfiledPictures, ConvertToSrgbUnlessTurnedOff)
{
    // An empty file skips this one format, while the others still run.
    const QByteArray file = GetParam().write(colourBlocks(), displayP3());
    if (file.isEmpty())
        GTEST_SKIP() << "no encoder for the format";
    // The expected colours start from this decode and not from the source picture, so that what a
    // lossy coder changed does not count as a conversion error.
    const DecodedPicture stored = decodePictureData(file, storedNumbers());
    ASSERT_TRUE(stored.isComplete()) << stored.error.toStdString();
    EXPECT_TRUE(stored.profileText.isEmpty());
    const DecodedPicture shown = decodePictureData(file);
    ASSERT_TRUE(shown.isComplete()) << shown.error.toStdString();
    EXPECT_EQ(shown.profileText, QStringLiteral("Display P3 -> sRGB"));
    EXPECT_LE(largestError(shown.image, stored.image, p3ToSrgb), 2);
    // Column 12 lies in the middle of the second block. The first block would not do for this
    // check, since Display P3's full red clips to the same numbers in sRGB.
    EXPECT_NE(shown.image.pixel(12, 4), stored.image.pixel(12, 4)) << "the muted red is converted";
}

// Names each instance after its format, so a failure shows the container and not just an index.
INSTANTIATE_TEST_SUITE_P(Formats, ProfiledPictures, ::testing::ValuesIn(kProfiledFormats),
                         [](const auto &info) { return std::string(info.param.name); });

// Colours stated as numbers: those sRGB shares, unknown ones and high dynamic range convert
// nothing; the others are named as they are converted.
TEST(ColorProfile, ColoursStatedAsNumbersConvertWhereTheyDifferFromSrgb)
{
    // Pairs of primaries and transfer code points as video and image containers state them. The
    // pair 12 and 16 shows that the transfer alone can rule out a conversion, since 12 with 13
    // does convert.
    const struct
    {
        int primaries;
        int transfer;
        const char *conversion; // empty: nothing converted
    } cases[] = {
        {1, 13, ""},
        {2, 2, ""},
        {1, 1, ""},
        {12, 16, ""}, // perceptual quantizer: high dynamic range
        {99, 13, ""},
        {12, 13, "Display P3 -> sRGB"},
        {9, 1, "BT.2020 -> sRGB"},
        {1, 8, "sRGB primaries, linear -> sRGB"},
    };
    for (const auto &c : cases) {
        // Adds the pair of numbers to a failure message, as the assertion shows just the two
        // texts.
        SCOPED_TRACE(::testing::Message() << c.primaries << " " << c.transfer);
        EXPECT_EQ(ColorProfile::fromCodePoints(c.primaries, c.transfer).conversionText(),
                  QLatin1String(c.conversion));
    }
}

// A lossless file keeps the exact Display P3 numbers, so the sRGB ones are known exactly.
TEST(ColorProfile, KnownDisplayP3ColoursGiveTheirSrgbValues)
{
    const DecodedPicture picture = decodePictureData(pngWithProfile(colourBlocks(), displayP3()));
    ASSERT_TRUE(picture.isComplete());
    // Worked out by hand from the same matrices: P3 red lies outside sRGB and is clipped.
    EXPECT_EQ(p3ToSrgb(qRgb(255, 0, 0)), qRgb(255, 0, 0));
    // One probe for each colour of colourBlocks(): the top left corners of the four blocks and one
    // pixel in the grey rows.
    const struct
    {
        QPoint at;
        QRgb p3;
    } probes[] = {{{0, 0}, qRgb(255, 0, 0)},
                  {{8, 0}, qRgb(200, 80, 60)},
                  {{16, 0}, qRgb(60, 180, 90)},
                  {{24, 0}, qRgb(40, 60, 200)},
                  {{0, 15}, qRgb(128, 128, 128)}};
    for (const auto &probe : probes) {
        const QRgb want = p3ToSrgb(probe.p3);
        const QRgb got = picture.image.pixel(probe.at);
        // The two levels of slack cover rounding and the differences between a colour engine's
        // arithmetic and the doubles used here.
        EXPECT_LE(std::abs(qRed(want) - qRed(got)), 2) << probe.at.x();
        EXPECT_LE(std::abs(qGreen(want) - qGreen(got)), 2) << probe.at.x();
        EXPECT_LE(std::abs(qBlue(want) - qBlue(got)), 2) << probe.at.x();
    }
    // Guards against a decoder that leaves the colours alone, at a colour that the conversion has
    // to move.
    EXPECT_NE(picture.image.pixel(8, 0), qRgb(200, 80, 60));
    EXPECT_EQ(picture.image.pixel(0, 15), qRgb(128, 128, 128)) << "grey stays grey";
}

// The hand-made conversion of a matrix-and-curve profile, over a grid of colours with the
// darkest shades (where sRGB's curve is steepest) and colours outside sRGB's gamut, row by row
// as a decoder converts and the whole picture at once.
TEST(ColorProfile, HandMadeConversionMatchesTheMatricesEverywhere)
{
    // 18 levels for each channel give 5832 colours: red and green pick the column, r * 18 + g, and
    // blue picks the row. The format is not premultiplied, so the colour survives even in the
    // first row, where alpha is 0.
    QImage grid(18 * 18, 18, QImage::Format_ARGB32);
    const int values[] = {0, 1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 120, 144, 170, 200, 233, 254, 255};
    for (int r = 0; r < 18; ++r)
        for (int g = 0; g < 18; ++g)
            for (int b = 0; b < 18; ++b)
                grid.setPixel(r * 18 + g, b, qRgba(values[r], values[g], values[b], 10 * b));
    // Uses the profile object directly, with no codec in between, so a failure below points to the
    // conversion itself.
    const ColorProfile profile = ColorProfile::fromIcc(displayP3());
    ASSERT_TRUE(profile.convertsAnything());
    QImage whole = grid;
    profile.convertToSrgb(whole);
    // A second untouched copy, because both conversions work in place and `grid` is still needed
    // as the source of the expected colours.
    QImage rows = grid;
    for (int y = 0; y < rows.height(); ++y)
        profile.convertRowToSrgb(reinterpret_cast<QRgb *>(rows.scanLine(y)), rows.width());
    // The two ways must agree exactly, or a picture decoded row by row would differ from the same
    // one converted whole.
    EXPECT_EQ(rows, whole);
    EXPECT_LE(largestError(whole, grid, p3ToSrgb), 1);
    // Alpha was set to 10 times the row, from 0 to 170, so one column is enough to check each of
    // the 18 values.
    for (int y = 0; y < grid.height(); ++y)
        EXPECT_EQ(qAlpha(whole.pixel(5, y)), 10 * y) << "alpha stays as it is";
}

// Every frame of an animated WebP is converted through the file's profile, as its first is,
// and none is with profiles off.
TEST(ColorProfile, AnimatedWebpFramesAreConverted)
{
    const QImage first = colourBlocks();
    // Mirroring puts the green block where the muted red was: column 12 shows the old column 19. A
    // frame converted from the wrong source would therefore be noticed.
    const QImage second = first.mirrored(true, false);
    const QByteArray file =
        withWebpIccProfile(writeAnimatedWebp({{first, 100}, {second, 100}}, 0), displayP3());
    const DecodedPicture shown = decodePictureData(file);
    const DecodedPicture stored = decodePictureData(file, storedNumbers());
    ASSERT_TRUE(shown.isAnimated() && stored.isAnimated()) << shown.error.toStdString();
    EXPECT_EQ(shown.profileText, QStringLiteral("Display P3 -> sRGB"));
    EXPECT_TRUE(stored.profileText.isEmpty());
    // Two composers step through the same frames side by side, one converted and one not, so each
    // converted frame is measured against its own stored numbers.
    const std::unique_ptr<AnimationComposer> shownFrames = shown.animation->newComposer();
    const std::unique_ptr<AnimationComposer> storedFrames = stored.animation->newComposer();
    // Back to the first frame after the second, too: a composer starting again converts again.
    for (int n : {0, 1, 0}) {
        const QImage storedFrame = storedFrames->compose(n);
        // The stored frames must match the sources exactly, which rules out coding loss as a
        // reason for a difference below.
        EXPECT_EQ(storedFrame, (n == 0 ? first : second).convertToFormat(QImage::Format_RGB32))
            << n;
        const QImage &shownFrame = shownFrames->compose(n);
        EXPECT_LE(largestError(shownFrame, storedFrame, p3ToSrgb), 1) << n;
        EXPECT_NE(shownFrame.pixel(12, 4), storedFrame.pixel(12, 4)) << n;
    }
    // The still image that comes with an animation has to be converted in the same way as the
    // composer's first frame.
    EXPECT_EQ(shown.image, shownFrames->compose(0));
}

// A grey ICC profile of gamma `gamma` (D50 white, as Little CMS makes them).
QByteArray greyProfile(double gamma)
{
    cmsToneCurve *curve = cmsBuildGamma(nullptr, gamma);
    cmsHPROFILE profile = cmsCreateGrayProfile(cmsD50_xyY(), curve);
    cmsFreeToneCurve(curve);
    return bytesOf(profile);
}

// The sRGB grey a level stored under gamma `gamma` means.
int greyToSrgb(int level, double gamma)
{
    // For example, level 128 under gamma 1.8 means (128 / 255)^1.8, about 0.289 of full light,
    // which sRGB writes as 146.
    return linearToSrgb(std::pow(level / 255.0, gamma));
}

// A grey picture with a grey profile (gamma 1.8) shows the sRGB greys its levels mean, as PNG
// and as JPEG; with profiles off its stored levels.
TEST(ColorProfile, GreyProfilesGiveSrgbGreys)
{
    constexpr double kGamma = 1.8;
    const int levels[] = {0, 16, 64, 100, 128, 180, 230, 255};
    constexpr int kSide = 8;
    // Eight levels in squares of 8 x 8 give a 64 x 8 picture. The squares line up with JPEG's own
    // 8 x 8 blocks, so each block holds a single level.
    QImage grey(kSide * int(std::size(levels)), kSide, QImage::Format_RGB32);
    PngSpec png;
    png.width = grey.width();
    png.height = grey.height();
    png.colourType = 0; // grey
    // Fills both sources at once: RGB pixels for the JPEG writer and one byte a pixel for the PNG.
    // Rows must be the outer loop, because the PNG bytes are appended in file order.
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x) {
            const int level = levels[x / kSide];
            grey.setPixel(x, y, qRgb(level, level, level));
            png.rows.append(char(level));
        }
    const QByteArray profile = greyProfile(kGamma);
    // The JPEG takes just the first segment of the profile, which is enough as long as this small
    // profile fits in one.
    const struct
    {
        const char *name;
        QByteArray file;
    } cases[] = {
        {"png", withPngChunksAfterHeader(writePng(png), pngIccChunk(profile))},
        {"jpeg", withJpegSegment(writeJpeg(grey, JpegKind::Grey, 100), JPEG_APP0 + 2,
                                 jpegIccSegments(profile).constFirst())},
    };
    for (const auto &c : cases) {
        const DecodedPicture shown = decodePictureData(c.file);
        const DecodedPicture stored = decodePictureData(c.file, storedNumbers());
        ASSERT_TRUE(shown.isComplete() && stored.isComplete()) << c.name;
        EXPECT_FALSE(shown.profileText.isEmpty()) << c.name;
        EXPECT_TRUE(stored.profileText.isEmpty()) << c.name;
        for (int i = 0; i < int(std::size(levels)); ++i) {
            // The centre of the square, for example x = 28 and y = 4 for the fourth level.
            const QPoint at(i * kSide + kSide / 2, kSide / 2);
            // Read from the unconverted decode, as the JPEG coder may have shifted the level a
            // little.
            const int storedLevel = qGreen(stored.image.pixel(at));
            const QRgb got = shown.image.pixel(at);
            EXPECT_LE(std::abs(qGreen(got) - greyToSrgb(storedLevel, kGamma)), 1)
                << c.name << " level " << levels[i];
            EXPECT_EQ(qRed(got), qGreen(got)) << c.name << " stays grey";
            EXPECT_EQ(qBlue(got), qGreen(got)) << c.name << " stays grey";
        }
        // Column 24 holds level 100, which gamma 1.8 turns into about 119. Black and white would
        // not do here, as they stay put under any gamma.
        EXPECT_NE(shown.image.pixel(3 * kSide, 0), stored.image.pixel(3 * kSide, 0)) << c.name;
    }
}

// A CMYK printer's profile (its header and no tables), which Lupora never converts by: its
// decoders turn inks into colours by their own arithmetic.
QByteArray cmykProfile()
{
    cmsHPROFILE profile = cmsCreateProfilePlaceholder(nullptr);
    cmsSetDeviceClass(profile, cmsSigOutputClass);
    cmsSetColorSpace(profile, cmsSigCmykData);
    cmsSetPCS(profile, cmsSigLabData);
    return bytesOf(profile);
}

// Pictures that gain nothing from a conversion decode as their stored numbers, named nothing.
TEST(ColorProfile, PicturesLeftAsStored)
{
    const QImage blocks = colourBlocks();
    const QByteArray srgb = iccProfile(kSrgb, "sRGB built by hand");
    const QByteArray jpeg = writeJpeg(blocks, JpegKind::Baseline, 100);
    QList<QByteArray> pieces = jpegIccSegments(displayP3(), 100);
    const struct
    {
        const char *name;
        QByteArray file;
    } cases[] = {
        {"png_with_an_sRGB_profile", pngWithProfile(blocks, srgb)},
        {"jpeg_with_an_sRGB_profile", jpegWithProfile(blocks, srgb)},
        {"jpeg_missing_a_piece_of_its_profile",
         withJpegSegment(withJpegSegment(jpeg, JPEG_APP0 + 2, pieces[2]), JPEG_APP0 + 2,
                         pieces[0])},
        {"cmyk_jpeg_with_a_cmyk_profile",
         withJpegSegment(writeJpeg(blocks, JpegKind::Cmyk, 100), JPEG_APP0 + 2,
                         jpegIccSegments(cmykProfile()).constFirst())},
    };
    for (const auto &c : cases) {
        const DecodedPicture stored = decodePictureData(c.file, storedNumbers());
        const DecodedPicture shown = decodePictureData(c.file);
        ASSERT_FALSE(shown.image.isNull()) << c.name;
        EXPECT_TRUE(shown.error.isEmpty()) << c.name << ": " << shown.error.toStdString();
        EXPECT_TRUE(shown.profileText.isEmpty()) << c.name;
        EXPECT_EQ(shown.image, stored.image) << c.name;
    }
}

// PNG stores gamma times 100000 as a big-endian 32-bit number: 1 / 1.8 becomes 55556. Rounding
// matters, since a plain cast would cut it to 55555.
QByteArray gamma(double fileGamma)
{
    QByteArray value(4, '\0');
    qToBigEndian(quint32(std::lround(fileGamma * 100000)), value.data());
    return pngChunk("gAMA", value);
}

QByteArray chromaticities(const Primaries &p)
{
    QByteArray value;
    // The order PNG asks for: white first, then red, green and blue, x before y. Eight values of 4
    // bytes make 32.
    for (double v : {kD65x, kD65y, p[0], p[1], p[2], p[3], p[4], p[5]}) {
        QByteArray field(4, '\0');
        qToBigEndian(quint32(std::lround(v * 100000)), field.data());
        value += field;
    }
    return pngChunk("cHRM", value);
}

// PNG's gamma and primaries, as common viewers honour them.
TEST(ColorProfile, PngGammaAndChromaticities)
{
    QImage grey(4, 1, QImage::Format_RGB32);
    grey.fill(qRgb(128, 128, 128));
    const QByteArray png = writePng(grey);
    // Its single byte is the rendering intent. The chunk being there at all is what declares the
    // picture to be sRGB.
    const QByteArray srgbChunk = pngChunk("sRGB", QByteArray(1, '\0'));
    // A display gamma of 1.8: 128 means (128/255)^1.8 of full light.
    const int grey18 = linearToSrgb(std::pow(128 / 255.0, 1.8));
    // The chunk holds the encoding exponent, the inverse of the display gamma: 0.45455 stands for
    // 2.2. The last case gives the same gamma as the first, so just the sRGB chunk can explain its
    // different result.
    const struct
    {
        const char *name;
        QByteArray chunks;
        int expectedGrey;
        const char *profileText;
    } cases[] = {
        {"gamma_1.8_alone", gamma(1 / 1.8), grey18, "Gamma 1.8 -> sRGB"},
        {"gamma_2.2_alone_counts_as_sRGB", gamma(0.45455), 128, ""},
        {"gamma_2.2_with_sRGB_primaries", gamma(0.45455) + chromaticities(kSrgb), 128, ""},
        {"an_sRGB_chunk_wins_over_gamma", srgbChunk + gamma(1 / 1.8), 128, ""},
    };
    for (const auto &c : cases) {
        const DecodedPicture picture = decodePictureData(withPngChunksAfterHeader(png, c.chunks));
        ASSERT_TRUE(picture.isComplete()) << c.name;
        // For the first case the expected grey is 146, far enough from the stored 128 that a slack
        // of 2 cannot hide a missing conversion.
        EXPECT_NEAR(qRed(picture.image.pixel(0, 0)), c.expectedGrey, 2) << c.name;
        EXPECT_EQ(picture.profileText, QString::fromLatin1(c.profileText)) << c.name;
    }
    // Gamma 2.2 with Display P3's primaries leaves grey grey but moves a muted red.
    const QByteArray p3Chunks = gamma(0.45455) + chromaticities(kDisplayP3);
    const DecodedPicture red =
        decodePictureData(withPngChunksAfterHeader(writePng(colourBlocks()), p3Chunks));
    EXPECT_EQ(red.profileText, QStringLiteral("Gamma 2.2 and primaries -> sRGB"));
    EXPECT_NE(red.image.pixel(8, 0), qRgb(200, 80, 60));
}

// An sRGB value `srgb` of transparency `alpha` drawn on white.
int onWhite(double srgb, int alpha)
{
    return int(std::lround(srgb * alpha / 255.0 + 255.0 * (255 - alpha) / 255.0));
}

// A semi-transparent pixel of a PNG with a gamma is converted to sRGB first and drawn on white
// after, in sRGB's light, as browsers show it. Under gamma 1.0 the stored numbers are linear
// light; 1/2.2 counts as sRGB and converts nothing.
TEST(ColorProfile, TransparencyIsDrawnOnWhiteAfterTheConversion)
{
    const QRgb pixels[] = {qRgba(0, 64, 200, 128), qRgba(255, 128, 30, 64)};
    PngSpec rgba;
    rgba.width = int(std::size(pixels));
    rgba.height = 1;
    rgba.colourType = 6; // RGB with alpha
    for (QRgb p : pixels)
        for (int channel : {qRed(p), qGreen(p), qBlue(p), qAlpha(p)})
            rgba.rows.append(char(channel));
    const struct
    {
        const char *name;
        double fileGamma;
        std::function<int(int)> toSrgb; // a stored value's sRGB value
    } cases[] = {
        {"linear_light", 1.0, [](int v) { return linearToSrgb(v / 255.0); }},
        {"gamma_2.2_counts_as_sRGB", 0.45455, [](int v) { return v; }},
    };
    for (const auto &c : cases) {
        const DecodedPicture picture =
            decodePictureData(withPngChunksAfterHeader(writePng(rgba), gamma(c.fileGamma)));
        ASSERT_TRUE(picture.isComplete()) << c.name;
        for (int x = 0; x < rgba.width; ++x) {
            const QRgb stored = pixels[x];
            const QRgb got = picture.image.pixel(x, 0);
            const int a = qAlpha(stored);
            EXPECT_NEAR(qRed(got), onWhite(c.toSrgb(qRed(stored)), a), 1) << c.name << " " << x;
            EXPECT_NEAR(qGreen(got), onWhite(c.toSrgb(qGreen(stored)), a), 1) << c.name << " " << x;
            EXPECT_NEAR(qBlue(got), onWhite(c.toSrgb(qBlue(stored)), a), 1) << c.name << " " << x;
        }
    }
}

// An RGB profile of `p`'s primaries (D65 white) whose curves raise each value to `power`.
QByteArray powerProfile(const Primaries &p, double power)
{
    const double parameters[1] = {power};
    return rgbProfile(p, 1, parameters);
}

// Every format with transparency converts its colours by its profile first and draws them on
// white after, in sRGB's light. The profile makes the stored numbers linear light, so that the
// two orders differ by far more than a lossy encoder's error.
TEST(ColorProfile, EveryFormatDrawsTransparencyOnWhiteAfterItsProfile)
{
    const QRgb colours[] = {qRgba(0, 64, 200, 128), qRgba(255, 128, 30, 64)};
    QImage picture(16, 8, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, colours[x / 8]);
    const QByteArray linear = powerProfile(kSrgb, 1.0);
    JxlSpec jxl;
    jxl.picture = picture;
    jxl.iccProfile = linear;
    AvifSpec avif;
    avif.picture = picture;
    avif.iccProfile = linear;
    const struct
    {
        const char *name;
        QByteArray file; // empty: no encoder for the format here
        int tolerance;
    } cases[] = {
        {"webp", withWebpIccProfile(writeWebp(picture, true), linear), 1},
        {"webp_animation",
         withWebpIccProfile(writeAnimatedWebp({{picture, 100}, {picture.mirrored(), 100}}, 0),
                            linear),
         1},
        {"jxl", writeJxl(jxl), 1},
        {"avif", writeAvif(avif), 2},
        {"heic", writeHeic(picture, 1, linear), 8},
    };
    for (const auto &c : cases) {
        if (c.file.isEmpty())
            continue;
        const DecodedPicture decoded = decodePictureData(c.file);
        ASSERT_FALSE(decoded.image.isNull()) << c.name << ": " << decoded.error.toStdString();
        for (int block = 0; block < 2; ++block) {
            const QRgb stored = colours[block];
            const QRgb got = decoded.image.pixel(block * 8 + 4, 4);
            const int a = qAlpha(stored);
            const auto want = [a](int v) { return onWhite(linearToSrgb(v / 255.0), a); };
            EXPECT_NEAR(qRed(got), want(qRed(stored)), c.tolerance) << c.name << " " << block;
            EXPECT_NEAR(qGreen(got), want(qGreen(stored)), c.tolerance) << c.name << " " << block;
            EXPECT_NEAR(qBlue(got), want(qBlue(stored)), c.tolerance) << c.name << " " << block;
        }
        if (decoded.animation)
            EXPECT_EQ(decoded.animation->newComposer()->compose(0), decoded.image) << c.name;
    }
}

// A profile that does not fit the picture is ignored, as libpng and browsers ignore it: the
// picture shows its stored numbers and the status bar's note says the profile was ignored.
TEST(ColorProfile, ProfilesThatDoNotFitThePictureAreIgnored)
{
    const QImage blocks = colourBlocks();
    const QByteArray png = writePng(blocks);
    const QByteArray jpeg = writeJpeg(blocks, JpegKind::Baseline, 100);
    QImage greyBlocks(blocks.size(), QImage::Format_RGB32);
    PngSpec greyPng;
    greyPng.width = blocks.width();
    greyPng.height = blocks.height();
    greyPng.colourType = 0; // grey
    for (int y = 0; y < blocks.height(); ++y)
        for (int x = 0; x < blocks.width(); ++x) {
            const int level = qGray(blocks.pixel(x, y));
            greyBlocks.setPixel(x, y, qRgb(level, level, level));
            greyPng.rows.append(char(level));
        }
    const QByteArray greyJpeg = writeJpeg(greyBlocks, JpegKind::Grey, 100);
    QByteArray garbage("ICC_PROFILE\0\1\1", 14);
    garbage += QByteArray(300, 'x');
    const struct
    {
        const char *name;
        QByteArray file;
    } cases[] = {
        {"png_colours_with_a_grey_profile", pngWithProfile(blocks, greyProfile(1.8))},
        {"jpeg_colours_with_a_grey_profile", jpegWithProfile(blocks, greyProfile(1.8))},
        {"png_greys_with_an_RGB_profile",
         withPngChunksAfterHeader(writePng(greyPng), pngIccChunk(displayP3()))},
        {"jpeg_greys_with_an_RGB_profile",
         withJpegSegment(greyJpeg, JPEG_APP0 + 2, jpegIccSegments(displayP3()).constFirst())},
        {"png_with_a_negative_gamma", pngWithProfile(blocks, powerProfile(kDisplayP3, -2.2))},
        {"jpeg_with_a_negative_gamma", jpegWithProfile(blocks, powerProfile(kDisplayP3, -2.2))},
        {"jpeg_greys_with_a_negative_gamma",
         withJpegSegment(greyJpeg, JPEG_APP0 + 2, jpegIccSegments(greyProfile(-2.2)).constFirst())},
        {"jpeg_with_a_profile_that_is_no_profile", withJpegSegment(jpeg, JPEG_APP0 + 2, garbage)},
        {"jpeg_colours_with_a_cmyk_profile", jpegWithProfile(blocks, cmykProfile())},
        {"jpeg_with_a_cut_profile", jpegWithProfile(blocks, displayP3().left(200))},
        {"png_with_a_profile_that_is_no_profile",
         withPngChunksAfterHeader(png, pngIccChunk(QByteArray(300, 'x')))},
        {"png_with_an_absurd_gamma", withPngChunksAfterHeader(png, gamma(20))},
    };
    for (const auto &c : cases) {
        const DecodedPicture stored = decodePictureData(c.file, storedNumbers());
        const DecodedPicture shown = decodePictureData(c.file);
        ASSERT_TRUE(shown.isComplete()) << c.name << ": " << shown.error.toStdString();
        EXPECT_EQ(shown.image, stored.image) << c.name;
        EXPECT_EQ(shown.profileText,
                  QStringLiteral("colour profile ignored: it does not fit the picture"))
            << c.name;
        EXPECT_TRUE(stored.profileText.isEmpty()) << c.name;
    }
}

// What the heap holds now, in bytes.
size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// A conversion is kept by a digest of its profile's bytes, not by the bytes: a profile of 60 MB
// (here one Little CMS cannot read, which is kept as well) leaves nothing of its size behind.
TEST(ColorProfile, KeptProfilesHoldNoCopyOfTheirBytes)
{
    const QByteArray huge(60 * 1024 * 1024, 'x');
    const size_t before = heapInUse();
    EXPECT_TRUE(ColorProfile::fromIcc(huge).isIgnored());
    EXPECT_LT(heapInUse(), before + 1024 * 1024);
    EXPECT_TRUE(ColorProfile::fromIcc(huge).isIgnored()) << "the kept reading is found again";
}

} // namespace
} // namespace lupora
