// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "codecs/DecodedPicture.h"
#include "codecs/PictureFormat.h"

#include <QByteArrayView>
#include <QString>

namespace lupora {

// Decodes the picture file at `path`, choosing the decoder by its content (formatFromSignature),
// never by its name, and reading the file as it decodes where the format allows (PictureFile).
// Never throws; an unreadable, empty or damaged file gives an empty or partial picture and the
// reason.
DecodedPicture decodePictureFile(const QString &path, const DecodeOptions &options = {});

// The same for a whole file's bytes in memory.
DecodedPicture decodePictureData(QByteArrayView data, const DecodeOptions &options = {});

// The same for bytes in memory, with the format already chosen.
DecodedPicture decodePicture(QByteArrayView data, const PictureFormat &format,
                             const DecodeOptions &options = {});

// A picture file reduced for a thumbnail where its format decodes reduced (a JPEG: the smallest
// DCT scale, 1/8, 1/4, 1/2 or 1, whose height is still at least `minHeight`). Other formats
// decode whole. fileSize keeps the full size.
DecodedPicture decodeJpegForHeight(const QString &path, int minHeight);

} // namespace lupora
