// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pixels/ColorRef.h"

#include <QString>
#include <QStringList>

namespace lupora {

// The formats "Copy" of the Color Info dialog puts a colour on the clipboard in: ten texts for
// web pages, image editors, spreadsheets and source code, then two square bitmaps, then the
// style sheets' newer notations (rgb(), hsl(), oklch(), lab()) and HSV, each a row of one table.
// A format is known by its position in the table, which is also how the chosen one is stored:
// new formats only ever go at the end.
inline constexpr int kCopyFormatCount = 17;
// No format chosen (a stored number outside the table): Copy only beeps.
inline constexpr int kNoCopyFormat = -1;

// The item texts of the format list, in order.
const QStringList &copyFormatCaptions();

// A channel as two upper-case hexadecimal digits: 10 gives "0A".
QString hexChannel(int channel);
// A channel as a whole percent, (channel + 1) * 100 / 256 truncated: 0 and 1 give 0, 255 gives
// 100, so that black and white read 0 % and 100 %.
int percentChannel(int channel);

// What one copy puts on the clipboard: a text, a square bitmap of the colour, or nothing when
// no format is chosen (the dialog then only beeps).
struct ColorCopy
{
    enum class Kind { Nothing, Text, Bitmap };
    Kind kind = Kind::Nothing;
    QString text;       // Kind::Text
    int bitmapSide = 0; // Kind::Bitmap: 1 or 32 pixels a side
};
ColorCopy colorCopyFor(int formatIndex, ColorRef color);

// The format chosen when a dialog opens, from the stored caption of its hidden label: text
// that is no whole number (a first run stores none) chooses the first format; a number outside
// the list chooses none (kNoCopyFormat).
int restoredCopyFormat(const QString &storedCaption);

} // namespace lupora
