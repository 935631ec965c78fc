// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

#include <memory>
#include <optional>

namespace lupora {

struct DecodedPicture;
struct DecodeOptions;

// The colour space a file states for its pixels, where it differs from sRGB, and the conversion
// of those pixels to sRGB (with Little CMS), so that what the view shows and the colour grab
// picks are the colours the picture means. A profile that is sRGB already converts nothing, so
// that ordinary pictures pay nothing. One that does not fit the picture (a grey profile on a
// colour picture or the reverse, one Little CMS cannot read, one whose curves would wash the
// picture out to a single shade) is ignored, as libpng and browsers ignore it, and says so.
class ColorProfile
{
public:
    // What a picture's stored numbers are: colours, grey levels (decoded to three equal
    // channels), or the inks of a CMYK picture (which its decoder turns into colours by its
    // own arithmetic: their profile converts nothing, and is not ignored either).
    enum class Colours { Rgb, Grey, Cmyk };

    // The x, y chromaticities of white and of the three primaries, as PNG's cHRM gives them.
    struct Chromaticities
    {
        double whiteX, whiteY, redX, redY, greenX, greenY, blueX, blueY;
    };

    // sRGB: converts nothing.
    ColorProfile() = default;

    // An embedded ICC profile of a picture whose stored numbers are `picture`. The conversion is
    // made once for each profile (kept by a digest of its bytes), so that the pictures of one
    // camera share it.
    static ColorProfile fromIcc(QByteArrayView icc, Colours picture = Colours::Rgb);

    // PNG's gAMA (the file's gamma, 0.45455 for the common 2.2) and cHRM. As common viewers
    // do, a gamma near 1/2.2 with no primaries or sRGB's counts as sRGB.
    static ColorProfile fromGamma(double fileGamma, const std::optional<Chromaticities> &primaries);

    // Colours a file states as numbers rather than as a profile (AVIF's and HEIF's nclx box):
    // the code points of their primaries and transfer, as video formats number them. As common
    // viewers do, BT.709's transfer counts as sRGB's. sRGB's own primaries and transfer, unknown
    // primaries and the transfers of high dynamic range (which would need tone mapping) convert
    // nothing.
    static ColorProfile fromCodePoints(int primaries, int transfer);

    // A profile the file states but the decoder's library refused to read: converts nothing, and
    // says it was ignored.
    static ColorProfile ignored();

    bool convertsAnything() const { return m_conversion != nullptr; }

    // Whether the file stated a profile that was ignored (it converts nothing).
    bool isIgnored() const { return m_ignored; }

    // The profile's own name ("Display P3"); empty for sRGB.
    QString name() const;

    // What the status bar says of the profile: its conversion ("Display P3 -> sRGB"), or that it
    // was ignored; empty for sRGB.
    QString conversionText() const;

    // Converts a 32-bit picture (RGB32 or ARGB32, not premultiplied) in place to sRGB; alpha
    // stays as it is.
    void convertToSrgb(QImage &image) const;

    // The same for `count` pixels of one row. A decoder converts each row as it has written
    // it, while the row is still in the cache, rather than the whole picture again after.
    void convertRowToSrgb(QRgb *pixels, int count) const;

    struct Conversion;

private:
    // A profile that describes no `colours` is one that cannot be used: ignored.
    ColorProfile(std::shared_ptr<const Conversion> conversion, std::optional<Colours> colours);
    // The profile as read from its bytes, before it is matched with a picture.
    static ColorProfile readIcc(QByteArrayView icc);

    std::shared_ptr<const Conversion> m_conversion;
    // The colours the profile itself describes; none when it cannot be used at all.
    std::optional<Colours> m_colours = Colours::Rgb;
    bool m_ignored = false;
};

// Converts `picture` to sRGB as `profile` says, unless `options` ask for the stored numbers, and
// names the conversion in its profileText ("Display P3 -> sRGB").
void applyColorProfile(DecodedPicture &picture, const ColorProfile &profile,
                       const DecodeOptions &options);

// Names the conversion of `profile` in the picture's profileText, for a decoder that converted
// its rows itself.
void nameColorProfile(DecodedPicture &picture, const ColorProfile &profile);

// The profile a decoder converts its rows by: the embedded ICC profile's bytes (of a picture whose
// numbers are `colours`) when `options` ask for the conversion, else sRGB (nothing).
ColorProfile iccProfileFor(QByteArrayView icc, ColorProfile::Colours colours,
                           const DecodeOptions &options);

// The same for an embedded ICC profile's bytes (none: nothing), read only when `options` ask for
// the conversion.
void applyIccProfile(DecodedPicture &picture, QByteArrayView icc, ColorProfile::Colours colours,
                     const DecodeOptions &options);

} // namespace lupora
