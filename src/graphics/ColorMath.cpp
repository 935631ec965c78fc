// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/ColorMath.h"

#include "graphics/Bitmap.h"
#include "graphics/IntHelpers.h"

#include <QGuiApplication>
#include <QPalette>

namespace lupora {
namespace {

bool isSystemColor(ColorValue value)
{
    return value < 0;
}

// The decimal text as a whole: no spaces around it, no other base, within range.
std::optional<ColorValue> wholeColorValue(const QString &text)
{
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace())
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<ColorValue>(value) : std::nullopt;
}

// One channel of the blend. The sum is kept in extended precision, where both products of a
// channel and a double weight are exact; only the sum rounds. Truncating it, rather than
// rounding, keeps the figures the program has always shown (100 and 200 at 30 give 129).
int blendChannel(int a, int b, double weightA, double weightB)
{
    const long double sum = static_cast<long double>(a) * static_cast<long double>(weightA) +
                            static_cast<long double>(b) * static_cast<long double>(weightB);
    int value = static_cast<int>(sum);
    ClampInt(value, 0, 255);
    return value;
}

} // namespace

ColorRef paletteSystemColor(int index)
{
    const QPalette palette = QGuiApplication::palette();
    QPalette::ColorRole role{};
    switch (index) {
    case SysColorWindow:
        role = QPalette::Base;
        break;
    case SysColorWindowText:
        role = QPalette::Text;
        break;
    case SysColorHighlight:
        role = QPalette::Highlight;
        break;
    case SysColorHighlightText:
        role = QPalette::HighlightedText;
        break;
    case SysColorButtonFace:
        role = QPalette::Button;
        break;
    case SysColorButtonText:
        role = QPalette::ButtonText;
        break;
    default:
        return ColorRef();
    }
    return ColorRef::fromQRgb(palette.color(QPalette::Active, role).rgb());
}

ColorRef ResolveColor(ColorValue value, SystemColorResolver resolve)
{
    if (isSystemColor(value))
        return resolve ? resolve(value & 0xFF) : ColorRef();
    return ColorRef(static_cast<std::uint32_t>(value));
}

ColorRef BlendColors(ColorValue a, ColorValue b, int p, SystemColorResolver resolve)
{
    return BlendColors(ResolveColor(a, resolve), ResolveColor(b, resolve), p);
}

ColorRef BlendColors(ColorRef a, ColorRef b, int p)
{
    ClampInt(p, 0, 100);
    const double weightA = (100 - p) / 100.0;
    const double weightB = p / 100.0;
    return ColorRef::fromRgb(blendChannel(a.red(), b.red(), weightA, weightB),
                             blendChannel(a.green(), b.green(), weightA, weightB),
                             blendChannel(a.blue(), b.blue(), weightA, weightB));
}

std::optional<ColorRef> AverageColorList(const QStringList &list, ColorValue skip)
{
    qint64 count = 0;
    qint64 red = 0;
    qint64 green = 0;
    qint64 blue = 0;
    for (const QString &entry : list) {
        const std::optional<ColorValue> value = wholeColorValue(entry);
        if (!value)
            return std::nullopt;
        if (*value == skip)
            continue;
        const auto bits = static_cast<std::uint32_t>(*value);
        ++count;
        red += bits & 0xFF;
        green += bits >> 8 & 0xFF;
        blue += bits >> 16 & 0xFF;
    }
    if (count == 0)
        return std::nullopt;
    return ColorRef::fromRgb(static_cast<int>(red / count), static_cast<int>(green / count),
                             static_cast<int>(blue / count));
}

QImage CopyToBitmap24(const QImage &source)
{
    QImage copy = NewBitmap24();
    if (source.isNull() || source.width() <= 0 || source.height() <= 0)
        return copy;
    // A one-to-one copy of the colours; a 24-bit bitmap has no transparency, so every pixel
    // of the copy is opaque. A shared RGB32 source detaches when either side is written.
    copy = source.convertToFormat(QImage::Format_RGB32);
    return copy.isNull() ? NewBitmap24() : copy;
}

void FillBitmap(QImage *bitmap, ColorRef color)
{
    if (!bitmap || bitmap->isNull())
        return;
    bitmap->fill(QColor::fromRgb(color.toQRgb()));
}

} // namespace lupora
