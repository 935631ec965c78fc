// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class QIODevice;

namespace lupora {

// Fills `band` (Format_RGB32, the picture's width, as many rows as it has) with the picture's
// rows from `firstRow` on. False when they cannot be made; writing then stops.
using BmpRowSource = std::function<bool(int firstRow, QImage &band)>;

// Why a picture of `size` cannot be a 24-bit BMP file (its sizes and its pixel data must fit the
// format's signed 32-bit fields, so at most 2 GiB of pixel data), in words that name the size;
// empty when it can.
QString Bmp24SizeProblem(QSize size);

// The bytes a 24-bit BMP file of `size` takes: the 54-byte header and the rows, each padded to
// a multiple of 4 bytes.
qint64 Bmp24FileSize(QSize size);

// Writes a 24-bit uncompressed BMP file (rows bottom-up, each padded to 4 bytes) of a picture of
// `size`, asking `rows` for it band by band from the bottom, so that a picture far larger than
// memory allows is written in pieces of a few megabytes. An empty size writes an empty bitmap.
// False with a message in `error` when the size cannot be a BMP, a band cannot be had or the
// device refuses a write (then the device's own reason). A full disk shows only as a refused
// write when `out` is unbuffered: writeWholeFile gives such a device.
bool WriteBmp24(QIODevice &out, QSize size, const BmpRowSource &rows, QString *error);

// The same for a picture held whole.
bool WriteBmp24(QIODevice &out, const QImage &picture, QString *error);

} // namespace lupora
