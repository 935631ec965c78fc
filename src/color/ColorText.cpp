// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "color/ColorText.h"

namespace lupora {

// Formats channel values as fixed-width text, padding with spaces so that readouts line up.
QString PadDecimal3(int value)
{
    if (value >= 100)
        return QString::number(value);
    if (value < 10)
        return QStringLiteral("  ") + QString::number(value);
    return QLatin1Char(' ') + QString::number(value);
}

// Only the hex part is upper-cased, so the prefix keeps its case.
QString channelReadout(const QString &prefix, int value)
{
    return prefix + PadDecimal3(value) + QLatin1Char(' ') +
           QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace lupora
