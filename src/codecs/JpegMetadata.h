// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

struct jpeg_marker_struct;

namespace lupora {

// What a JPEG's APP segments say beyond its pixels: the ICC profile of its APP2 segments (split
// over several when large) and the EXIF orientation of its APP1 segment. The decoder asks
// libjpeg to keep those segments (APP1 and APP2, whole) and reads them here once decoded.
struct JpegMetadata
{
    // Empty when the file has none, or its pieces are not all there exactly once.
    QByteArray iccProfile;
    // As PictureOrientation counts it; 1 when the file states none.
    int orientation = 1;

    static JpegMetadata read(const jpeg_marker_struct *markers);
};

} // namespace lupora
