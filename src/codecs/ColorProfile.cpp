// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/ColorProfile.h"

#include "codecs/DecodedPicture.h"
#include "codecs/KeptProfiles.h"

#include <QByteArray>
#include <QList>
#include <QSysInfo>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <lcms2.h>
#include <limits>
#include <optional>
#include <vector>

namespace lupora {

namespace {

// Format_RGB32 and Format_ARGB32 as they lie in memory; the fourth byte is left as it is.
const cmsUInt32Number kPixelType =
    QSysInfo::ByteOrder == QSysInfo::LittleEndian ? TYPE_BGRA_8 : TYPE_ARGB_8;

constexpr double kSrgbFileGamma = 1 / 2.2;

struct ProfileCloser
{
    void operator()(void *profile) const { cmsCloseProfile(profile); }
};
using ProfileHandle = std::unique_ptr<void, ProfileCloser>;

struct CurveFreer
{
    void operator()(cmsToneCurve *curve) const { cmsFreeToneCurve(curve); }
};

} // namespace

// The conversion of a matrix-shaper profile (what cameras and displays embed) done by hand: a
// table to linear light for each channel, the matrix between the two sets of primaries, and a
// table back to sRGB's curve. Little CMS's own 8-bit path costs about three times a JPEG
// decode; this costs a fraction of one.
//
// The first two steps are folded into one table for each stored channel: what its value adds
// to each of the three sRGB sums (its linear light times its column of the matrix). The three
// sums lie side by side in one 64-bit number, each in a lane of its own, so that a pixel's
// sums are two additions of looked-up numbers. A lane holds linear light in quarter steps of
// 1/16384 (fine enough that the darkest shades, where sRGB's curve is steepest, stay within
// one unit), offset so that every sum a pixel can give is positive and fits its lane.
struct MatrixShaper
{
    static constexpr int kLinearSteps = 1 << 13;
    static constexpr int kQuarterBits = 2;
    static constexpr int kLaneBits = 21;
    static constexpr quint64 kLaneMask = (quint64(1) << kLaneBits) - 1;

    std::array<std::array<quint64, 256>, 3> sums{};
    // sRGB's curve for every sum a pixel can give, from below black (colours outside sRGB) to
    // above white, indexed by the sum in whole steps. Covering the whole range spares a clamp,
    // whose branches a photo's noise mispredicts at nearly every pixel.
    std::vector<quint8> encode;

    void convert(QRgb *pixels, int count) const;
};

void MatrixShaper::convert(QRgb *pixels, int count) const
{
    // The tables in locals: a QRgb may alias them for all the compiler knows, which would
    // make it load them again after each pixel written.
    const quint64 *fromRed = sums[0].data();
    const quint64 *fromGreen = sums[1].data();
    const quint64 *fromBlue = sums[2].data();
    const quint8 *toSrgb = encode.data();
    const auto lane = [toSrgb](quint64 all, int index) {
        return quint32(toSrgb[((all >> (index * kLaneBits)) & kLaneMask) >> kQuarterBits]);
    };
    for (int x = 0; x < count; ++x) {
        const QRgb p = pixels[x];
        const quint64 all =
            fromRed[(p >> 16) & 0xff] + fromGreen[(p >> 8) & 0xff] + fromBlue[p & 0xff];
        pixels[x] = (p & 0xff000000U) | lane(all, 0) << 16 | lane(all, 1) << 8 | lane(all, 2);
    }
}

// The sRGB grey each stored grey level means under a grey profile, applied to each channel
// of a grey picture decoded to 32 bits (its three channels equal).
using GreyLevels = std::array<quint8, 256>;

struct ColorProfile::Conversion
{
    cmsHTRANSFORM transform = nullptr;
    QString name;
    std::optional<MatrixShaper> matrixShaper;
    std::optional<GreyLevels> greyLevels;

    Conversion(cmsHTRANSFORM made, QString profileName)
        : transform(made), name(std::move(profileName))
    {
    }
    Conversion(const Conversion &) = delete;
    Conversion &operator=(const Conversion &) = delete;
    ~Conversion() { cmsDeleteTransform(transform); }
};

namespace {

// What a profile was found to be once read: the colours it describes (none when it cannot be
// used at all) and the conversion it needs (none when it changes nothing).
struct Reading
{
    std::optional<ColorProfile::Colours> colours;
    std::shared_ptr<const ColorProfile::Conversion> conversion;
};

using Columns = std::array<std::array<double, 3>, 3>;

// The profile's colorants as the columns of a matrix; none when it lacks one.
std::optional<Columns> colorantsOf(cmsHPROFILE profile)
{
    Columns m{};
    const cmsTagSignature tags[3] = {cmsSigRedColorantTag, cmsSigGreenColorantTag,
                                     cmsSigBlueColorantTag};
    for (int c = 0; c < 3; ++c) {
        const auto *xyz = static_cast<const cmsCIEXYZ *>(cmsReadTag(profile, tags[c]));
        if (xyz == nullptr)
            return std::nullopt;
        m[0][c] = xyz->X;
        m[1][c] = xyz->Y;
        m[2][c] = xyz->Z;
    }
    return m;
}

std::optional<Columns> inverse(const Columns &m)
{
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    if (std::abs(det) < 1e-12)
        return std::nullopt;
    Columns r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int a = (j + 1) % 3, b = (j + 2) % 3, c = (i + 1) % 3, d = (i + 2) % 3;
            r[i][j] = (m[a][c] * m[b][d] - m[a][d] * m[b][c]) / det;
        }
    return r;
}

double srgbEncoded(double linear)
{
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

// The hand-made conversion of a matrix-shaper `profile` to sRGB (`srgb`); none for others.
std::optional<MatrixShaper> matrixShaperFrom(cmsHPROFILE profile, cmsHPROFILE srgb)
{
    // A profile with a table for the intent is converted by that table, not by its matrix.
    if (!cmsIsMatrixShaper(profile) || cmsIsCLUT(profile, INTENT_PERCEPTUAL, LCMS_USED_AS_INPUT))
        return std::nullopt;
    const std::optional<Columns> from = colorantsOf(profile);
    const std::optional<Columns> to = colorantsOf(srgb);
    const std::optional<Columns> toInverse = to ? inverse(*to) : std::nullopt;
    const cmsTagSignature curveTags[3] = {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag};
    if (!from || !toInverse)
        return std::nullopt;
    Columns matrix{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            for (int k = 0; k < 3; ++k)
                matrix[r][c] += (*toInverse)[r][k] * (*from)[k][c];
    // Every sum is offset by the most negative one any row can give (its negative weights
    // times white), in whole steps, and by half a step for the rounding. A lane too narrow
    // for the sums' range (primaries far wider than any real device's) leaves the conversion
    // to Little CMS.
    constexpr qint64 kQuartersPerStep = 1 << MatrixShaper::kQuarterBits;
    constexpr double kQuarters = double(MatrixShaper::kLinearSteps * kQuartersPerStep);
    qint64 offsetSteps = 0, highestQuarters = 0;
    for (const std::array<double, 3> &row : matrix) {
        double negative = 0, positive = 0;
        for (double weight : row)
            (weight < 0 ? negative : positive) += weight;
        offsetSteps =
            std::max(offsetSteps, qint64(std::ceil(-negative * MatrixShaper::kLinearSteps)));
        highestQuarters = std::max(highestQuarters, qint64(std::ceil(positive * kQuarters)));
    }
    const qint64 offset = offsetSteps * kQuartersPerStep + kQuartersPerStep / 2;
    // Each of the three rounded terms may add half a quarter.
    const qint64 highestSum = offset + highestQuarters + 2;
    if (highestSum > qint64(MatrixShaper::kLaneMask))
        return std::nullopt;
    MatrixShaper shaper;
    for (int c = 0; c < 3; ++c) {
        const auto *curve = static_cast<const cmsToneCurve *>(cmsReadTag(profile, curveTags[c]));
        if (curve == nullptr)
            return std::nullopt;
        for (int v = 0; v < 256; ++v) {
            // Kept within black and white, so that the sums stay within the range above.
            const double light = std::clamp(
                double(cmsEvalToneCurveFloat(curve, cmsFloat32Number(v / 255.0))), 0.0, 1.0);
            // Lane by lane, wrapping as unsigned numbers do: a lane negative here borrows from
            // the lane above and gives it back when the three are added, since each lane's sum
            // is positive. The red table carries the offset.
            quint64 packed = 0;
            for (int r = 0; r < 3; ++r) {
                const qint64 quarters =
                    std::llround(matrix[r][c] * light * kQuarters) + (c == 0 ? offset : 0);
                packed += quint64(quarters) << (r * MatrixShaper::kLaneBits);
            }
            shaper.sums[c][v] = packed;
        }
    }
    shaper.encode.resize(size_t(highestSum / kQuartersPerStep) + 1);
    for (size_t i = 0; i < shaper.encode.size(); ++i) {
        const double light =
            std::clamp(double(qint64(i) - offsetSteps) / MatrixShaper::kLinearSteps, 0.0, 1.0);
        shaper.encode[i] = quint8(std::lround(srgbEncoded(light) * 255));
    }
    return shaper;
}

// Whether `transform` leaves every colour of a coarse grid within one unit: a profile that is
// sRGB under another name (or one close enough that nobody could tell) needs no conversion.
bool changesNothing(cmsHTRANSFORM transform)
{
    constexpr int kSteps[] = {0, 16, 64, 128, 192, 240, 255};
    QList<QRgb> probes;
    for (int r : kSteps)
        for (int g : kSteps)
            for (int b : kSteps)
                probes << qRgb(r, g, b);
    QList<QRgb> converted(probes.size());
    cmsDoTransform(transform, probes.constData(), converted.data(), cmsUInt32Number(probes.size()));
    for (qsizetype i = 0; i < probes.size(); ++i) {
        const QRgb a = probes[i];
        const QRgb b = converted[i];
        if (std::abs(qRed(a) - qRed(b)) > 1 || std::abs(qGreen(a) - qGreen(b)) > 1 ||
            std::abs(qBlue(a) - qBlue(b)) > 1)
            return false;
    }
    return true;
}

QString descriptionOf(cmsHPROFILE profile)
{
    char text[256] = {};
    cmsGetProfileInfoASCII(profile, cmsInfoDescription, "en", "US", text, sizeof text);
    return QString::fromLatin1(text).simplified();
}

// Whether grey levels from black to white (`shades`, each as the conversion left it) keep their
// order and stay apart: a curve with a negative or absurd gamma turns every level but black
// white (or all black), which no picture means.
bool keepsShades(const GreyLevels &shades)
{
    constexpr int kStepBack = 2;       // rounding in the conversion may step back a unit or two
    constexpr int kLeastDistinct = 64; // of 256 levels
    int distinct = 1;
    for (size_t v = 1; v < shades.size(); ++v) {
        if (int(shades[v]) < int(shades[v - 1]) - kStepBack)
            return false;
        distinct += shades[v] != shades[v - 1] ? 1 : 0;
    }
    return distinct >= kLeastDistinct;
}

// The green channel of each grey level as `transform` (from 8-bit BGRA or ARGB) converts it.
GreyLevels convertedGreys(cmsHTRANSFORM transform)
{
    std::array<QRgb, 256> greys{};
    for (int v = 0; v < 256; ++v)
        greys[size_t(v)] = qRgb(v, v, v);
    cmsDoTransform(transform, greys.data(), greys.data(), cmsUInt32Number(greys.size()));
    GreyLevels shades{};
    for (size_t v = 0; v < greys.size(); ++v)
        shades[v] = quint8(qGreen(greys[v]));
    return shades;
}

// The conversion of a grey `profile` to sRGB grey, level by level; none when it changes no
// level by more than one unit.
Reading greyConversionFrom(cmsHPROFILE profile, const QString &name)
{
    const ProfileHandle srgb(cmsCreate_sRGBProfile());
    cmsHTRANSFORM transform = cmsCreateTransform(profile, TYPE_GRAY_8, srgb.get(), TYPE_RGB_8,
                                                 INTENT_PERCEPTUAL, cmsFLAGS_NOCACHE);
    if (transform == nullptr)
        return {};
    auto conversion = std::make_shared<ColorProfile::Conversion>(transform, name);
    GreyLevels levels{};
    std::array<quint8, 256> stored{};
    std::array<std::array<quint8, 3>, 256> converted{};
    for (int v = 0; v < 256; ++v)
        stored[size_t(v)] = quint8(v);
    cmsDoTransform(transform, stored.data(), converted.data(), 256);
    bool changes = false;
    for (int v = 0; v < 256; ++v) {
        // The green channel: sRGB's white is D65 and the profile's D50, so a grey can come out a
        // hair off neutral; green carries most of its lightness.
        levels[size_t(v)] = converted[size_t(v)][1];
        changes = changes || std::abs(int(levels[size_t(v)]) - v) > 1;
    }
    if (!keepsShades(levels))
        return {};
    if (!changes)
        return {ColorProfile::Colours::Grey, nullptr};
    conversion->greyLevels = levels;
    return {ColorProfile::Colours::Grey, std::move(conversion)};
}

// The conversion from `profile` (named `name`) to sRGB. A profile of neither RGB nor grey, or
// one Little CMS cannot convert or whose curves lose the picture's shades, cannot be used.
Reading conversionFrom(cmsHPROFILE profile, const QString &name)
{
    if (profile != nullptr && cmsGetColorSpace(profile) == cmsSigGrayData)
        return greyConversionFrom(profile, name);
    if (profile != nullptr && cmsGetColorSpace(profile) == cmsSigCmykData)
        return {ColorProfile::Colours::Cmyk, nullptr};
    if (profile == nullptr || cmsGetColorSpace(profile) != cmsSigRgbData)
        return {};
    const ProfileHandle srgb(cmsCreate_sRGBProfile());
    // No cache inside the transform: decoders on several threads share it.
    cmsHTRANSFORM transform = cmsCreateTransform(profile, kPixelType, srgb.get(), kPixelType,
                                                 INTENT_PERCEPTUAL, cmsFLAGS_NOCACHE);
    if (transform == nullptr)
        return {};
    auto conversion = std::make_shared<ColorProfile::Conversion>(transform, name);
    if (!keepsShades(convertedGreys(transform)))
        return {};
    if (changesNothing(transform))
        return {ColorProfile::Colours::Rgb, nullptr};
    conversion->matrixShaper = matrixShaperFrom(profile, srgb.get());
    return {ColorProfile::Colours::Rgb, std::move(conversion)};
}

bool isNear(double a, double b, double tolerance)
{
    return std::abs(a - b) <= tolerance;
}

constexpr ColorProfile::Chromaticities kSrgbPrimaries{0.3127, 0.3290, 0.64, 0.33,
                                                      0.30,   0.60,   0.15, 0.06};

bool areSrgbPrimaries(const ColorProfile::Chromaticities &c)
{
    constexpr double kTolerance = 0.01;
    const ColorProfile::Chromaticities &s = kSrgbPrimaries;
    return isNear(c.whiteX, s.whiteX, kTolerance) && isNear(c.whiteY, s.whiteY, kTolerance) &&
           isNear(c.redX, s.redX, kTolerance) && isNear(c.redY, s.redY, kTolerance) &&
           isNear(c.greenX, s.greenX, kTolerance) && isNear(c.greenY, s.greenY, kTolerance) &&
           isNear(c.blueX, s.blueX, kTolerance) && isNear(c.blueY, s.blueY, kTolerance);
}

Reading conversionFromGamma(double fileGamma, const ColorProfile::Chromaticities &c,
                            bool ownPrimaries)
{
    const cmsCIExyY white{c.whiteX, c.whiteY, 1.0};
    const cmsCIExyYTRIPLE primaries{
        {c.redX, c.redY, 1.0}, {c.greenX, c.greenY, 1.0}, {c.blueX, c.blueY, 1.0}};
    const std::unique_ptr<cmsToneCurve, CurveFreer> curve(cmsBuildGamma(nullptr, 1 / fileGamma));
    if (!curve)
        return {};
    cmsToneCurve *curves[3] = {curve.get(), curve.get(), curve.get()};
    const ProfileHandle profile(cmsCreateRGBProfile(&white, &primaries, curves));
    const QString gamma = QString::number(1 / fileGamma, 'g', 3);
    return conversionFrom(profile.get(), ownPrimaries
                                             ? QStringLiteral("Gamma %1 and primaries").arg(gamma)
                                             : QStringLiteral("Gamma %1").arg(gamma));
}

// Primaries video formats number, other than sRGB's (1, or 2: unstated).
struct NumberedPrimaries
{
    int code;
    const char *name;
    ColorProfile::Chromaticities xy;
};
constexpr NumberedPrimaries kNumberedPrimaries[] = {
    {5, "BT.601 625-line", {0.3127, 0.3290, 0.64, 0.33, 0.29, 0.60, 0.15, 0.06}},
    {6, "BT.601 525-line", {0.3127, 0.3290, 0.630, 0.340, 0.310, 0.595, 0.155, 0.070}},
    {9, "BT.2020", {0.3127, 0.3290, 0.708, 0.292, 0.170, 0.797, 0.131, 0.046}},
    {11, "DCI-P3", {0.314, 0.351, 0.680, 0.320, 0.265, 0.690, 0.150, 0.060}},
    {12, "Display P3", {0.3127, 0.3290, 0.680, 0.320, 0.265, 0.690, 0.150, 0.060}},
};

// The transfers numbered like sRGB's curve: sRGB's own, unstated, and BT.709's family, which
// common viewers show with sRGB's curve.
bool isSrgbLikeTransfer(int transfer)
{
    return transfer == 1 || transfer == 2 || transfer == 6 || transfer == 13 || transfer == 14 ||
           transfer == 15;
}

// The tone curve of a numbered transfer and its name; no curve for one not converted.
std::pair<std::unique_ptr<cmsToneCurve, CurveFreer>, QString> numberedCurve(int transfer)
{
    using Curve = std::unique_ptr<cmsToneCurve, CurveFreer>;
    if (isSrgbLikeTransfer(transfer)) {
        const cmsFloat64Number srgb[] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
        return {Curve(cmsBuildParametricToneCurve(nullptr, 4, srgb)), QString()};
    }
    const struct
    {
        int code;
        double gamma;
        const char *name;
    } gammas[] = {{4, 2.2, "gamma 2.2"}, {5, 2.8, "gamma 2.8"}, {8, 1.0, "linear"}};
    for (const auto &known : gammas) {
        if (known.code == transfer)
            return {Curve(cmsBuildGamma(nullptr, known.gamma)), QLatin1String(known.name)};
    }
    return {};
}

Reading conversionFromNumbers(const ColorProfile::Chromaticities &c, QString name, int transfer)
{
    auto [curve, curveName] = numberedCurve(transfer);
    if (!curve)
        return {ColorProfile::Colours::Rgb, nullptr};
    const cmsCIExyY white{c.whiteX, c.whiteY, 1.0};
    const cmsCIExyYTRIPLE primaries{
        {c.redX, c.redY, 1.0}, {c.greenX, c.greenY, 1.0}, {c.blueX, c.blueY, 1.0}};
    cmsToneCurve *curves[3] = {curve.get(), curve.get(), curve.get()};
    const ProfileHandle profile(cmsCreateRGBProfile(&white, &primaries, curves));
    if (!curveName.isEmpty())
        name += QStringLiteral(", ") + curveName;
    return conversionFrom(profile.get(), name);
}

} // namespace

ColorProfile::ColorProfile(std::shared_ptr<const Conversion> conversion,
                           std::optional<Colours> colours)
    : m_conversion(std::move(conversion)), m_colours(colours), m_ignored(!colours)
{
}

ColorProfile ColorProfile::ignored()
{
    return {nullptr, std::nullopt};
}

ColorProfile ColorProfile::readIcc(QByteArrayView icc)
{
    const ProfileHandle profile(cmsOpenProfileFromMem(
        icc.data(), cmsUInt32Number(std::min<qsizetype>(
                        icc.size(), std::numeric_limits<cmsUInt32Number>::max()))));
    if (!profile)
        return ignored();
    const QString name = descriptionOf(profile.get());
    const Reading reading =
        conversionFrom(profile.get(), name.isEmpty() ? QStringLiteral("Embedded profile") : name);
    return {reading.conversion, reading.colours};
}

ColorProfile ColorProfile::fromIcc(QByteArrayView icc, Colours picture)
{
    if (icc.isEmpty())
        return {};
    const ColorProfile read = KeptProfiles::shared().get(icc, [icc] { return readIcc(icc); });
    return read.m_colours == picture ? read : ignored();
}

ColorProfile ColorProfile::fromGamma(double fileGamma,
                                     const std::optional<Chromaticities> &primaries)
{
    // A gamma no picture means (none, or past any real display's) is ignored, as is the common
    // 1/2.2 where the primaries are sRGB's or not given.
    if (!(fileGamma >= 0.01 && fileGamma <= 10))
        return ignored();
    if (isNear(fileGamma, kSrgbFileGamma, 0.005) && (!primaries || areSrgbPrimaries(*primaries)))
        return {};
    const Chromaticities chosen = primaries.value_or(kSrgbPrimaries);
    QByteArray key("gAMA");
    key.append(reinterpret_cast<const char *>(&fileGamma), sizeof fileGamma);
    key.append(reinterpret_cast<const char *>(&chosen), sizeof chosen);
    return KeptProfiles::shared().get(key, [&] {
        const Reading reading = conversionFromGamma(fileGamma, chosen, primaries.has_value());
        return ColorProfile(reading.conversion, reading.colours);
    });
}

ColorProfile ColorProfile::fromCodePoints(int primaries, int transfer)
{
    const bool srgbPrimaries = primaries == 1 || primaries == 2;
    const auto *numbered = std::find_if(
        std::begin(kNumberedPrimaries), std::end(kNumberedPrimaries),
        [primaries](const NumberedPrimaries &known) { return known.code == primaries; });
    if ((srgbPrimaries && isSrgbLikeTransfer(transfer)) ||
        (!srgbPrimaries && numbered == std::end(kNumberedPrimaries)))
        return {};
    const Chromaticities chosen = srgbPrimaries ? kSrgbPrimaries : numbered->xy;
    const QString name =
        srgbPrimaries ? QStringLiteral("sRGB primaries") : QLatin1String(numbered->name);
    QByteArray key("nclx");
    key.append(reinterpret_cast<const char *>(&primaries), sizeof primaries);
    key.append(reinterpret_cast<const char *>(&transfer), sizeof transfer);
    return KeptProfiles::shared().get(key, [&] {
        const Reading reading = conversionFromNumbers(chosen, name, transfer);
        return ColorProfile(reading.conversion, reading.colours);
    });
}

QString ColorProfile::name() const
{
    return m_conversion ? m_conversion->name : QString();
}

QString ColorProfile::conversionText() const
{
    if (m_ignored)
        return QStringLiteral("colour profile ignored: it does not fit the picture");
    return m_conversion ? m_conversion->name + QStringLiteral(" -> sRGB") : QString();
}

void ColorProfile::convertToSrgb(QImage &image) const
{
    if (!m_conversion || image.isNull() || image.depth() != 32)
        return;
    for (int y = 0; y < image.height(); ++y)
        convertRowToSrgb(reinterpret_cast<QRgb *>(image.scanLine(y)), image.width());
}

void ColorProfile::convertRowToSrgb(QRgb *pixels, int count) const
{
    if (!m_conversion)
        return;
    if (m_conversion->matrixShaper) {
        m_conversion->matrixShaper->convert(pixels, count);
    } else if (m_conversion->greyLevels) {
        const GreyLevels &levels = *m_conversion->greyLevels;
        for (int x = 0; x < count; ++x) {
            const QRgb p = pixels[x];
            pixels[x] = qRgba(levels[size_t(qRed(p))], levels[size_t(qGreen(p))],
                              levels[size_t(qBlue(p))], qAlpha(p));
        }
    } else {
        cmsDoTransform(m_conversion->transform, pixels, pixels, cmsUInt32Number(count));
    }
}

void applyColorProfile(DecodedPicture &picture, const ColorProfile &profile,
                       const DecodeOptions &options)
{
    if (!options.useColorProfiles || picture.image.isNull())
        return;
    profile.convertToSrgb(picture.image);
    nameColorProfile(picture, profile);
}

void nameColorProfile(DecodedPicture &picture, const ColorProfile &profile)
{
    if (!picture.image.isNull() && !profile.conversionText().isEmpty())
        picture.profileText = profile.conversionText();
}

ColorProfile iccProfileFor(QByteArrayView icc, ColorProfile::Colours colours,
                           const DecodeOptions &options)
{
    return options.useColorProfiles ? ColorProfile::fromIcc(icc, colours) : ColorProfile();
}

void applyIccProfile(DecodedPicture &picture, QByteArrayView icc, ColorProfile::Colours colours,
                     const DecodeOptions &options)
{
    if (options.useColorProfiles && !icc.isEmpty() && !picture.image.isNull())
        applyColorProfile(picture, ColorProfile::fromIcc(icc, colours), options);
}

} // namespace lupora
