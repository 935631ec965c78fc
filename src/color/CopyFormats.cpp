// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "color/CopyFormats.h"

#include "settings/ValueEncoding.h"

namespace lupora {

namespace {

enum Format {
    HtmlWithHash,
    Html,
    RgbDecimal,
    RgbPercent,
    CsvOfRgb,
    Photoshop,
    CppHex,
    AccessHex,
    VbHex,
    DelphiHex,
    SinglePixelBitmap,
    SquareBitmap,
};

ColorCopy text(QString value)
{
    return {ColorCopy::Kind::Text, std::move(value), 0};
}

} // namespace

const QStringList &copyFormatCaptions()
{
    static const QStringList captions{
        QStringLiteral("HTML with # (\"#RRGGBB\" as Hex)"),
        QStringLiteral("HTML (\"RRGGBB\" as Hex)"),
        QStringLiteral("RGB (\"255, 255, 255\")"),
        QStringLiteral("RGB (\"100%, 100%, 100%\")"),
        QStringLiteral("CSV of RGB (\"R=x,G=y,B=z\")"),
        QStringLiteral("Photoshop (\"RRGGBB\" as Hex)"),
        QStringLiteral("C++ (\"0xBBGGRR\" as Hex)"),
        QStringLiteral("Microsoft Access (\"&HBBGGRR\")"),
        QStringLiteral("VB (\"&H00BBGGRR\" as Hex)"),
        QStringLiteral("Delphi (\"$00BBGGRR\" as Hex)"),
        QStringLiteral("single pixel bitmap"),
        QStringLiteral("32x32 pixel bitmap"),
    };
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
    const int r = color.red();
    const int g = color.green();
    const int b = color.blue();
    const QString rgbHex = hexChannel(r) + hexChannel(g) + hexChannel(b);
    // The source-code formats keep the platform's byte order: blue first. The Access and VB
    // prefixes have no "H", though their captions show one.
    const QString bgrHex = hexChannel(b) + hexChannel(g) + hexChannel(r);
    switch (formatIndex) {
    case HtmlWithHash:
        return text(QLatin1Char('#') + rgbHex);
    case Html:
    case Photoshop:
        return text(rgbHex);
    case RgbDecimal:
        return text(QStringLiteral("%1, %2, %3").arg(r).arg(g).arg(b));
    case RgbPercent:
        return text(QStringLiteral("%1%, %2%, %3%")
                        .arg(percentChannel(r))
                        .arg(percentChannel(g))
                        .arg(percentChannel(b)));
    case CsvOfRgb:
        return text(QStringLiteral("R=%1,G=%2,B=%3").arg(r).arg(g).arg(b));
    case CppHex:
        return text(QStringLiteral("0x") + bgrHex);
    case AccessHex:
        return text(QLatin1Char('&') + bgrHex);
    case VbHex:
        return text(QStringLiteral("&00") + bgrHex);
    case DelphiHex:
        return text(QStringLiteral("$00") + bgrHex);
    case SinglePixelBitmap:
        return {ColorCopy::Kind::Bitmap, QString(), 1};
    case SquareBitmap:
        return {ColorCopy::Kind::Bitmap, QString(), 32};
    default:
        return {};
    }
}

int restoredCopyFormat(const QString &storedCaption)
{
    const int index = decodeInt(storedCaption.trimmed()).value_or(0);
    return index >= 0 && index < kCopyFormatCount ? index : -1;
}

} // namespace lupora
