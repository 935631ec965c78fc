// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace lupora {

// How stored values are spelled in the settings file. Texts handed in are already trimmed.

QString encodeBoolean(bool value);
// "True" or "False" in any case; anything else is no Boolean.
std::optional<bool> decodeBoolean(QStringView text);

// An optional sign and decimal digits whose value fits in 64 bits; anything else is no integer.
std::optional<qint64> decodeInteger(QStringView text);
// As decodeInteger(), and also "0x" (or "0X") followed by hexadecimal digits.
std::optional<qint64> decodeIntegerOrHex(QStringView text);
// As decodeInteger(), for values that must fit in an int.
std::optional<int> decodeInt(QStringView text);

// A whole number typed by the user (in a dialog, or stored as a caption): optional blanks
// around decimal digits with an optional sign, within the range of int. Anything else is no
// number.
std::optional<int> parseTypedInteger(const QString &text);

// The words of a position value: separated by any run of blanks and commas.
QList<QStringView> positionWords(const QString &text);
// Four numbers as a position value: "1,2,3,4".
QString encodePosition(int a, int b, int c, int d);

} // namespace lupora
