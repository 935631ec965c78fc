// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/BmpWriter.h"

#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

namespace lupora {

// Writes an 8-bit RGB PNG file of a picture of `size`, asking `rows` for it band by band from
// the top (as WriteBmp24 does, so a picture far larger than memory allows is written in pieces
// of a few megabytes). False with a message in `error` when the picture is empty, a band cannot
// be had or the device refuses a write (then the device's own reason): as for BMP, a full disk
// shows only as a refused write when `out` is unbuffered, which writeWholeFile gives.
bool WritePng(QIODevice &out, QSize size, const BmpRowSource &rows, QString *error);

// The same for a picture held whole.
bool WritePng(QIODevice &out, const QImage &picture, QString *error);

} // namespace lupora
