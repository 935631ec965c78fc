// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/ColorProfile.h"

#include "codecs/DecodedPicture.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSysInfo>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <lcms2.h>
#include <limits>
#include <mutex>
#include <optional>

namespace lupora {

namespace {

// Format_RGB32 and Format_ARGB32 as they lie in memory; the fourth byte is left as it is.
const cmsUInt32Number kPixelType =
    QSysInfo::ByteOrder == QSysInfo::LittleEndian ? TYPE_BGRA_8 : TYPE_ARGB_8;

// Conversions kept for profiles seen lately (and the knowledge that a profile is sRGB already).
constexpr qsizetype kKeptConversions = 8;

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
struct MatrixShaper
{
    // Linear light in 14 bits, the matrix in 2.12 fixed point.
    static constexpr int kLinearBits = 14;
    static constexpr int kMatrixBits = 12;
    static constexpr int kEncodeSteps = 1 << kLinearBits;
    std::array<std::array<qint32, 256>, 3> linear{};
    std::array<std::array<qint32, 3>, 3> matrix{};
    std::array<quint8, kEncodeSteps + 1> encode{};
};

struct ColorProfile::Conversion
{
    cmsHTRANSFORM transform = nullptr;
    QString name;
    std::optional<MatrixShaper> matrixShaper;

    Conversion(cmsHTRANSFORM made, QString profileName)
        : transform(made), name(std::move(profileName))
    {
    }
    Conversion(const Conversion &) = delete;
    Conversion &operator=(const Conversion &) = delete;
    ~Conversion() { cmsDeleteTransform(transform); }
};

namespace {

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
    MatrixShaper shaper;
    for (int c = 0; c < 3; ++c) {
        const auto *curve = static_cast<const cmsToneCurve *>(cmsReadTag(profile, curveTags[c]));
        if (curve == nullptr)
            return std::nullopt;
        for (int v = 0; v < 256; ++v)
            shaper.linear[c][v] =
                qint32(std::lround(cmsEvalToneCurveFloat(curve, cmsFloat32Number(v / 255.0)) *
                                   MatrixShaper::kEncodeSteps));
        for (int r = 0; r < 3; ++r) {
            double sum = 0;
            for (int k = 0; k < 3; ++k)
                sum += (*toInverse)[r][k] * (*from)[k][c];
            shaper.matrix[r][c] = qint32(std::lround(sum * (1 << MatrixShaper::kMatrixBits)));
        }
    }
    for (int i = 0; i <= MatrixShaper::kEncodeSteps; ++i)
        shaper.encode[i] =
            quint8(std::lround(srgbEncoded(double(i) / MatrixShaper::kEncodeSteps) * 255));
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

// The conversion from `profile` (named `name`) to sRGB; none when it cannot be made or changes
// nothing.
std::shared_ptr<const ColorProfile::Conversion> conversionFrom(cmsHPROFILE profile,
                                                               const QString &name)
{
    if (profile == nullptr || cmsGetColorSpace(profile) != cmsSigRgbData)
        return nullptr;
    const ProfileHandle srgb(cmsCreate_sRGBProfile());
    // No cache inside the transform: decoders on several threads share it.
    cmsHTRANSFORM transform = cmsCreateTransform(profile, kPixelType, srgb.get(), kPixelType,
                                                 INTENT_PERCEPTUAL, cmsFLAGS_NOCACHE);
    if (transform == nullptr)
        return nullptr;
    auto conversion = std::make_shared<ColorProfile::Conversion>(transform, name);
    if (changesNothing(transform))
        return nullptr;
    conversion->matrixShaper = matrixShaperFrom(profile, srgb.get());
    return conversion;
}

// The conversions made lately, by the bytes they were made from (an ICC profile, or a key
// standing for PNG's gamma and primaries), the most recent first.
class KeptConversions
{
public:
    template<typename Make>
    std::shared_ptr<const ColorProfile::Conversion> get(QByteArrayView key, Make make)
    {
        const size_t hash = qHash(key);
        {
            const std::lock_guard lock(m_mutex);
            for (const Entry &entry : m_entries) {
                if (entry.hash == hash && entry.key == key)
                    return entry.conversion;
            }
        }
        // Made unlocked: another thread may make the same one meanwhile, which costs only time.
        std::shared_ptr<const ColorProfile::Conversion> conversion = make();
        const std::lock_guard lock(m_mutex);
        m_entries.prepend({hash, key.toByteArray(), conversion});
        if (m_entries.size() > kKeptConversions)
            m_entries.removeLast();
        return conversion;
    }

private:
    struct Entry
    {
        size_t hash;
        QByteArray key;
        std::shared_ptr<const ColorProfile::Conversion> conversion;
    };

    std::mutex m_mutex;
    QList<Entry> m_entries;
};

KeptConversions &keptConversions()
{
    static KeptConversions kept;
    return kept;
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

std::shared_ptr<const ColorProfile::Conversion>
conversionFromGamma(double fileGamma, const ColorProfile::Chromaticities &c, bool ownPrimaries)
{
    const cmsCIExyY white{c.whiteX, c.whiteY, 1.0};
    const cmsCIExyYTRIPLE primaries{
        {c.redX, c.redY, 1.0}, {c.greenX, c.greenY, 1.0}, {c.blueX, c.blueY, 1.0}};
    const std::unique_ptr<cmsToneCurve, CurveFreer> curve(cmsBuildGamma(nullptr, 1 / fileGamma));
    if (!curve)
        return nullptr;
    cmsToneCurve *curves[3] = {curve.get(), curve.get(), curve.get()};
    const ProfileHandle profile(cmsCreateRGBProfile(&white, &primaries, curves));
    const QString gamma = QString::number(1 / fileGamma, 'g', 3);
    return conversionFrom(profile.get(), ownPrimaries
                                             ? QStringLiteral("Gamma %1 and primaries").arg(gamma)
                                             : QStringLiteral("Gamma %1").arg(gamma));
}

} // namespace

ColorProfile::ColorProfile(std::shared_ptr<const Conversion> conversion)
    : m_conversion(std::move(conversion))
{
}

ColorProfile ColorProfile::fromIcc(QByteArrayView icc)
{
    if (icc.isEmpty())
        return {};
    return ColorProfile(keptConversions().get(icc, [icc] {
        const ProfileHandle profile(cmsOpenProfileFromMem(
            icc.data(), cmsUInt32Number(std::min<qsizetype>(
                            icc.size(), std::numeric_limits<cmsUInt32Number>::max()))));
        if (!profile)
            return std::shared_ptr<const Conversion>();
        const QString name = descriptionOf(profile.get());
        return conversionFrom(profile.get(),
                              name.isEmpty() ? QStringLiteral("Embedded profile") : name);
    }));
}

ColorProfile ColorProfile::fromGamma(double fileGamma,
                                     const std::optional<Chromaticities> &primaries)
{
    // A gamma no picture means (none, or past any real display's) is ignored, as is the common
    // 1/2.2 where the primaries are sRGB's or not given.
    if (!(fileGamma >= 0.01 && fileGamma <= 10))
        return {};
    if (isNear(fileGamma, kSrgbFileGamma, 0.005) && (!primaries || areSrgbPrimaries(*primaries)))
        return {};
    const Chromaticities chosen = primaries.value_or(kSrgbPrimaries);
    QByteArray key("gAMA");
    key.append(reinterpret_cast<const char *>(&fileGamma), sizeof fileGamma);
    key.append(reinterpret_cast<const char *>(&chosen), sizeof chosen);
    return ColorProfile(keptConversions().get(
        key, [&] { return conversionFromGamma(fileGamma, chosen, primaries.has_value()); }));
}

QString ColorProfile::name() const
{
    return m_conversion ? m_conversion->name : QString();
}

void ColorProfile::convertToSrgb(QImage &image) const
{
    if (!m_conversion || image.isNull() || image.depth() != 32)
        return;
    const auto width = cmsUInt32Number(image.width());
    const std::optional<MatrixShaper> &shaper = m_conversion->matrixShaper;
    for (int y = 0; y < image.height(); ++y) {
        uchar *line = image.scanLine(y);
        if (!shaper) {
            cmsDoTransform(m_conversion->transform, line, line, width);
            continue;
        }
        auto *pixels = reinterpret_cast<QRgb *>(line);
        for (cmsUInt32Number x = 0; x < width; ++x) {
            const QRgb p = pixels[x];
            const qint32 r = shaper->linear[0][qRed(p)];
            const qint32 g = shaper->linear[1][qGreen(p)];
            const qint32 b = shaper->linear[2][qBlue(p)];
            int out[3];
            for (int c = 0; c < 3; ++c) {
                const qint32 v =
                    (shaper->matrix[c][0] * r + shaper->matrix[c][1] * g +
                     shaper->matrix[c][2] * b + (1 << (MatrixShaper::kMatrixBits - 1))) >>
                    MatrixShaper::kMatrixBits;
                out[c] = shaper->encode[size_t(std::clamp(v, 0, MatrixShaper::kEncodeSteps))];
            }
            pixels[x] = qRgba(out[0], out[1], out[2], qAlpha(p));
        }
    }
}

void applyColorProfile(DecodedPicture &picture, const ColorProfile &profile,
                       const DecodeOptions &options)
{
    if (!options.useColorProfiles || !profile.convertsAnything() || picture.image.isNull())
        return;
    profile.convertToSrgb(picture.image);
    picture.profileText = profile.name() + QStringLiteral(" -> sRGB");
}

void applyIccProfile(DecodedPicture &picture, QByteArrayView icc, const DecodeOptions &options)
{
    if (options.useColorProfiles && !icc.isEmpty() && !picture.image.isNull())
        applyColorProfile(picture, ColorProfile::fromIcc(icc), options);
}

} // namespace lupora
