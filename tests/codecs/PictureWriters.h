// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Writers for the test pictures, over the same libraries the decoders read with, so each test
// makes exactly the file it needs.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>

#include <optional>

namespace lupora::testing {

enum class JpegKind { Baseline, Progressive, Grey, Cmyk, AdobeCmyk };

// `image` as a JPEG of the given kind (quality 95). For the CMYK kinds each pixel is written
// as C = 255 - R, M = 255 - G, Y = 255 - B, K = 255 (stored inverted for AdobeCmyk).
QByteArray writeJpeg(const QImage &image, JpegKind kind, int quality = 95);

// `jpeg` with the size in its (baseline) frame header changed.
QByteArray withJpegSize(QByteArray jpeg, int width, int height);

// `jpeg` with a segment (`marker`, JPEG_APP0 + 1 for EXIF, + 2 for an ICC profile) of `payload`
// put right after its start marker.
QByteArray withJpegSegment(const QByteArray &jpeg, int marker, const QByteArray &payload);

// An EXIF block (a JPEG's APP1 payload) whose first directory holds the Orientation tag
// `orientation`, in big-endian ("MM") or little-endian ("II") order.
QByteArray exifBlock(int orientation, bool bigEndian = false);

// `profile` as the APP2 segments of a JPEG carry it, in pieces of at most `pieceBytes`.
QList<QByteArray> jpegIccSegments(const QByteArray &profile, qsizetype pieceBytes = 65519);

struct PngSpec
{
    int width = 0;
    int height = 0;
    int colourType = 0; // PNG_COLOR_TYPE_*
    int bitDepth = 8;
    bool interlaced = false;
    QByteArray rows;                    // packed rows, height * rowbytes
    QList<QRgb> palette;                // for palette pictures
    QList<uchar> paletteAlpha;          // tRNS of a palette picture
    std::optional<QList<int>> tRnsGrey; // tRNS of a grey (one value) or RGB (three) picture
    int compression = 6;
};
QByteArray writePng(const PngSpec &spec);

// An opaque RGB picture as 8-bit RGB PNG.
QByteArray writePng(const QImage &image, bool interlaced = false, int compression = 6);

// `png` with the size in its header changed, the header's checksum put right so that only the
// size is at stake.
QByteArray withPngSize(QByteArray png, quint32 width, quint32 height);

// A PNG chunk of `type` and `data`, its length and checksum filled in.
QByteArray pngChunk(const char type[4], const QByteArray &data);

// `extra` chunks put right after the IHDR chunk of `png`.
QByteArray withPngChunksAfterHeader(const QByteArray &png, const QByteArray &extra);

struct GifFrameSpec
{
    QRect rect;
    QByteArray indexes; // rect.width() * rect.height() colour indexes, row by row
    QList<QRgb> localMap;
    int transparent = -1;
    int disposal = 0; // DISPOSE_* of giflib
    int delayCs = 0;  // hundredths of a second
    bool interlaced = false;
    bool withControlBlock = true;
};

struct GifSpec
{
    int width = 0;
    int height = 0;
    QList<QRgb> globalMap; // 2, 4, 8, ... 256 entries
    std::optional<int> loopCount;
    QList<GifFrameSpec> frames;
};
QByteArray writeGif(const GifSpec &spec);

struct BmpSpec
{
    int headerSize = 40; // 12 (OS/2 version 1), 40, 56, 108 or 124
    int width = 0;
    int height = 0; // negative: rows from the top
    int bitCount = 24;
    int compression = 0;  // BI_RGB 0, BI_RLE8 1, BI_RLE4 2, BI_BITFIELDS 3
    QList<QRgb> palette;  // written as the header asks (three bytes each for OS/2)
    QList<quint32> masks; // red, green, blue (and alpha): after a 40-byte header, else inside
    QByteArray pixels;    // exactly the bytes the file stores, rows padded as it pads them
};
// A BMP file as `spec` says, byte for byte: nothing is checked or filled in, so that a test
// writes the variant (or the fault) it needs.
QByteArray writeBmp(const BmpSpec &spec);

// A small 8-colour map: black, white, red, green, blue, yellow, cyan, magenta.
QList<QRgb> basicColourMap();

} // namespace lupora::testing
