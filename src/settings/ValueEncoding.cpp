// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ValueEncoding.h"

#include <QRegularExpression>

#include <limits>

namespace lupora {

namespace {

// Converts between setting values and their text, strictly: a decoder returns nothing for
// malformed or out-of-range text, and the caller picks the default. The signed decoders check each
// character here before Qt converts, because Qt alone would let through forms such as surrounding
// blanks. The narrower decoders build on the wider ones, so the rules for signs and digits live in
// one place.
bool isDigits(QStringView text, int base)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        const bool decimal = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool hex = (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
                         (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
        if (!decimal && !(base == 16 && hex))
            return false;
    }
    return true;
}

// Digits of the given base after an optional sign; Qt's conversion reports overflow.
std::optional<qint64> decodeSigned(QStringView text, int base)
{
    const bool hasSign = text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'));
    // A lone sign leaves no digits and is refused, as is a second sign.
    if (!isDigits(text.mid(hasSign ? 1 : 0), base))
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, base);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

QString encodeBoolean(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

std::optional<bool> decodeBoolean(QStringView text)
{
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

std::optional<qint64> decodeInteger(QStringView text)
{
    return decodeSigned(text, 10);
}

std::optional<qint64> decodeIntegerOrHex(QStringView text)
{
    // A sign before the prefix is not recognised: "-0x10" goes on to the decimal decoder and fails
    // at the "x".
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        const QStringView digits = text.mid(2);
        // The digits are checked first because decodeSigned() would accept a sign after the
        // prefix, as in "0x-5". "0x1F" gives 31.
        return isDigits(digits, 16) ? decodeSigned(digits, 16) : std::nullopt;
    }
    return decodeInteger(text);
}

std::optional<int> decodeInt(QStringView text)
{
    // The range is checked in 64 bits before narrowing, so 2147483648 gives nothing instead of
    // wrapping to a negative number.
    const std::optional<qint64> value = decodeInteger(text);
    if (!value || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*value);
}

// The views point into `text`, which must outlive them unchanged. Empty fields hold no place:
// "1,,3" gives two words, with "3" at index 1.
QList<QStringView> positionWords(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[ \\t,]+"));
    return QStringView(text).split(separators, Qt::SkipEmptyParts);
}

QString encodePosition(int a, int b, int c, int d)
{
    return QStringLiteral("%1,%2,%3,%4").arg(a).arg(b).arg(c).arg(d);
}

std::optional<int> parseTypedInteger(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace lupora
