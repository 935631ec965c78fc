// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// HEIC test pictures, written with libheif's own HEVC encoder.

#include <QByteArray>
#include <QImage>

namespace lupora::testing {

// `picture` (its alpha kept when it has one) as a HEIC file at quality 90, with an orientation
// (the TIFF and EXIF value) that libheif stores as irot and imir; empty when libheif has no HEVC
// encoder. Without a profile, `nclxPrimaries` states the colours as numbers when not 0.
QByteArray writeHeic(const QImage &picture, int orientation = 1, const QByteArray &iccProfile = {},
                     int nclxPrimaries = 0);

} // namespace lupora::testing
