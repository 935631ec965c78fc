// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/JpegMetadata.h"

#include "codecs/ExifOrientation.h"

#include <QByteArrayView>
#include <QList>

#include <cstdio>
#include <jpeglib.h>

namespace lupora {

namespace {

constexpr int kExifMarker = JPEG_APP0 + 1;
constexpr int kIccMarker = JPEG_APP0 + 2;
// An ICC APP2 segment: this name, its piece's number (from 1), the number of pieces, the piece.
constexpr QByteArrayView kIccName("ICC_PROFILE\0", 12);
constexpr qsizetype kIccHeaderBytes = kIccName.size() + 2;

QByteArrayView dataOf(const jpeg_marker_struct &marker)
{
    return {reinterpret_cast<const char *>(marker.data), qsizetype(marker.data_length)};
}

// The profile's pieces joined in their order; empty when one is missing or given twice.
QByteArray joinedProfile(const QList<QByteArrayView> &pieces, int pieceCount)
{
    QList<QByteArrayView> inOrder(pieceCount);
    for (QByteArrayView piece : pieces) {
        const int number = quint8(piece[kIccName.size()]);
        if (number < 1 || number > pieceCount || !inOrder[number - 1].isNull())
            return {};
        inOrder[number - 1] = piece.sliced(kIccHeaderBytes);
    }
    QByteArray profile;
    for (QByteArrayView piece : inOrder) {
        if (piece.isNull())
            return {};
        profile += piece;
    }
    return profile;
}

} // namespace

JpegMetadata JpegMetadata::read(const jpeg_marker_struct *markers)
{
    JpegMetadata metadata;
    QList<QByteArrayView> iccPieces;
    int pieceCount = 0;
    bool piecesAgree = true; // every piece counts the same number of pieces
    bool exifSeen = false;
    for (const jpeg_marker_struct *marker = markers; marker != nullptr; marker = marker->next) {
        const QByteArrayView data = dataOf(*marker);
        if (marker->marker == kIccMarker && data.size() >= kIccHeaderBytes &&
            data.startsWith(kIccName)) {
            const int count = quint8(data[kIccName.size() + 1]);
            piecesAgree = piecesAgree && (pieceCount == 0 || count == pieceCount);
            pieceCount = count;
            iccPieces << data;
        } else if (marker->marker == kExifMarker && !exifSeen && data.startsWith("Exif")) {
            exifSeen = true;
            metadata.orientation = exifOrientation(data);
        }
    }
    if (pieceCount > 0 && piecesAgree)
        metadata.iccProfile = joinedProfile(iccPieces, pieceCount);
    return metadata;
}

} // namespace lupora
