// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "color/CopyFormats.h"

#include "color/ColorSpaces.h"
#include "settings/ValueEncoding.h"

#include <cmath>

namespace lupora {

namespace {

ColorCopy text(QString value)
{
    return {ColorCopy::Kind::Text, std::move(value), 0};
}

ColorCopy bitmap(int side)
{
    return {ColorCopy::Kind::Bitmap, QString(), side};
}

QString rgbHex(ColorRef c)
{
    return hexChannel(c.red()) + hexChannel(c.green()) + hexChannel(c.blue());
}

// The source-code formats keep the platform's byte order: blue first.
QString bgrHex(ColorRef c)
{
    return hexChannel(c.blue()) + hexChannel(c.green()) + hexChannel(c.red());
}

// A number rounded to `decimals` places, without trailing zeros: 100 rather than 100.00, and 0
// rather than -0 for a tiny negative that rounds away.
QString rounded(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double r = std::round(value * scale) / scale;
    QString text = QString::number(r == 0 ? 0.0 : r, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

// A hue to two places; one that rounds up to 360 is written as 0, the same direction.
QString roundedHue(double degrees)
{
    const QString text = rounded(degrees, 2);
    return text == QLatin1String("360") ? QStringLiteral("0") : text;
}

ColorCopy cssRgb(ColorRef c)
{
    return text(QStringLiteral("rgb(%1 %2 %3)").arg(c.red()).arg(c.green()).arg(c.blue()));
}

ColorCopy cssHsl(ColorRef c)
{
    const Hsl hsl = toHsl(c);
    return text(
        QStringLiteral("hsl(%1 %2% %3%)")
            .arg(roundedHue(hsl.hue), rounded(hsl.saturation, 2), rounded(hsl.lightness, 2)));
}

ColorCopy editorHsv(ColorRef c)
{
    const Hsv hsv = toHsv(c);
    return text(QStringLiteral("hsv(%1, %2%, %3%)")
                    .arg(roundedHue(hsv.hue), rounded(hsv.saturation, 2), rounded(hsv.value, 2)));
}

ColorCopy cssOklch(ColorRef c)
{
    const Oklch lch = toOklch(c);
    // A chroma that rounds to nothing has no hue worth writing.
    const QString chroma = rounded(lch.chroma, 4);
    const QString hue = chroma == QLatin1String("0") ? chroma : roundedHue(lch.hue);
    return text(QStringLiteral("oklch(%1 %2 %3)").arg(rounded(lch.lightness, 4), chroma, hue));
}

ColorCopy cssLab(ColorRef c)
{
    const Lab lab = toLabD50(c);
    return text(QStringLiteral("lab(%1 %2 %3)")
                    .arg(rounded(lab.lightness, 2), rounded(lab.a, 2), rounded(lab.b, 2)));
}

// One format: the caption the list shows, and what it puts on the clipboard. A row's position
// is the number the chosen format is stored as: a new format is a new row at the end.
struct CopyFormat
{
    const char *caption;
    ColorCopy (*copy)(ColorRef);
};

const CopyFormat kFormats[] = {
    {"HTML with # (\"#RRGGBB\" as Hex)",
     [](ColorRef c) { return text(QLatin1Char('#') + rgbHex(c)); }},
    {"HTML (\"RRGGBB\" as Hex)", [](ColorRef c) { return text(rgbHex(c)); }},
    {"RGB (\"255, 255, 255\")",
     [](ColorRef c) {
         return text(QStringLiteral("%1, %2, %3").arg(c.red()).arg(c.green()).arg(c.blue()));
     }},
    {"RGB (\"100%, 100%, 100%\")",
     [](ColorRef c) {
         return text(QStringLiteral("%1%, %2%, %3%")
                         .arg(percentChannel(c.red()))
                         .arg(percentChannel(c.green()))
                         .arg(percentChannel(c.blue())));
     }},
    {"CSV of RGB (\"R=x,G=y,B=z\")",
     [](ColorRef c) {
         return text(QStringLiteral("R=%1,G=%2,B=%3").arg(c.red()).arg(c.green()).arg(c.blue()));
     }},
    {"Photoshop (\"RRGGBB\" as Hex)", [](ColorRef c) { return text(rgbHex(c)); }},
    {"C++ (\"0xBBGGRR\" as Hex)",
     [](ColorRef c) { return text(QStringLiteral("0x") + bgrHex(c)); }},
    // The Access and VB prefixes have no "H", though their captions show one.
    {"Microsoft Access (\"&HBBGGRR\")",
     [](ColorRef c) { return text(QLatin1Char('&') + bgrHex(c)); }},
    {"VB (\"&H00BBGGRR\" as Hex)",
     [](ColorRef c) { return text(QStringLiteral("&00") + bgrHex(c)); }},
    {"Delphi (\"$00BBGGRR\" as Hex)",
     [](ColorRef c) { return text(QStringLiteral("$00") + bgrHex(c)); }},
    {"single pixel bitmap", [](ColorRef) { return bitmap(1); }},
    {"32x32 pixel bitmap", [](ColorRef) { return bitmap(32); }},
    {"CSS rgb() (\"rgb(255 255 255)\")", cssRgb},
    {"CSS hsl() (\"hsl(H S% L%)\")", cssHsl},
    {"HSV (\"hsv(H, S%, V%)\")", editorHsv},
    {"CSS oklch() (\"oklch(L C H)\")", cssOklch},
    {"CSS lab() (\"lab(L a b)\", D50)", cssLab},
};
static_assert(std::size(kFormats) == kCopyFormatCount);

} // namespace

const QStringList &copyFormatCaptions()
{
    static const QStringList captions = [] {
        QStringList all;
        for (const CopyFormat &format : kFormats)
            all << QString::fromUtf8(format.caption);
        return all;
    }();
    return captions;
}

QString hexChannel(int channel)
{
    return QStringLiteral("%1").arg(channel, 2, 16, QLatin1Char('0')).toUpper();
}

int percentChannel(int channel)
{
    return (channel + 1) * 100 / 256;
}

ColorCopy colorCopyFor(int formatIndex, ColorRef color)
{
    if (formatIndex < 0 || formatIndex >= kCopyFormatCount)
        return {};
    return kFormats[formatIndex].copy(color);
}

int restoredCopyFormat(const QString &storedCaption)
{
    const int index = decodeInt(storedCaption.trimmed()).value_or(0);
    return index >= 0 && index < kCopyFormatCount ? index : kNoCopyFormat;
}

} // namespace lupora
