// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/TiffWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <tiffio.h>
#include <vector>

namespace lupora::testing {

namespace {

// TIFF requires tile sides to be multiples of 16, so this is the smallest tile allowed.
constexpr int kTileSide = 16;

// Cuts the packed rows of `page` into tiles, left to right and top to bottom. Offsets are counted
// in whole bytes per pixel, so a tiled page needs pixels of at least 8 bits that fill whole bytes.
void writeTiles(TIFF *tiff, const TiffPage &page, qsizetype rowBytes, qsizetype pixelBytes)
{
    std::vector<char> tile(size_t(kTileSide * kTileSide * pixelBytes), 0);
    for (int ty = 0; ty < page.height; ty += kTileSide)
        for (int tx = 0; tx < page.width; tx += kTileSide) {
            // Tiles are stored at full size even at the right and bottom edges. Without clearing,
            // the part past the edge would keep samples of the tile before.
            std::fill(tile.begin(), tile.end(), 0);
            // For a page 20 pixels wide, the tile at tx = 16 gets min(16, 4) = 4 columns.
            const int columns = std::min(kTileSide, page.width - tx);
            for (int y = 0; y < kTileSide && ty + y < page.height; ++y)
                std::memcpy(tile.data() + y * kTileSide * pixelBytes,
                            page.samples.constData() + (ty + y) * rowBytes + tx * pixelBytes,
                            size_t(columns * pixelBytes));
            TIFFWriteTile(tiff, tile.data(), uint32_t(tx), uint32_t(ty), 0, 0);
        }
}

void writePage(TIFF *tiff, const TiffPage &page)
{
    // All fields have to be set before the first samples are written, and some depend on earlier
    // ones: the colour map's length comes from the bits per sample, and the extra samples are
    // checked against the samples per pixel.
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(page.width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(page.height));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(page.samplesPerPixel));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(page.bitsPerSample));
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, uint16_t(page.photometric));
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, uint16_t(page.compression));
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, uint16_t(page.orientation));
    if (!page.iccProfile.isEmpty())
        TIFFSetField(tiff, TIFFTAG_ICCPROFILE, uint32_t(page.iccProfile.size()),
                     page.iccProfile.constData());
    // libtiff knows this tag only once a compression scheme that supports prediction is set, so it
    // must follow TIFFTAG_COMPRESSION.
    if (page.predictor != 1)
        TIFFSetField(tiff, TIFFTAG_PREDICTOR, uint16_t(page.predictor));
    if (page.photometric == PHOTOMETRIC_SEPARATED)
        TIFFSetField(tiff, TIFFTAG_INKSET, uint16_t(INKSET_CMYK));
    // This only labels a sample as alpha; `samplesPerPixel` must already count it, making 4 for
    // RGB with alpha.
    if (page.hasAlpha) {
        const uint16_t extra = EXTRASAMPLE_UNASSALPHA;
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, uint16_t(1), &extra);
    }
    if (!page.palette.isEmpty()) {
        // libtiff reads 2^bitsPerSample entries from each array, 16 for 4 bits, however short the
        // palette is. Entries past its end stay black; a palette longer than that would overrun
        // the arrays.
        const size_t entries = size_t(1) << page.bitsPerSample;
        std::vector<uint16_t> red(entries), green(entries), blue(entries);
        for (qsizetype i = 0; i < page.palette.size(); ++i) {
            // Multiplying by 257 spreads 8 bits over the full 16-bit range: 0 stays 0 and 255
            // becomes 65535.
            red[size_t(i)] = uint16_t(qRed(page.palette[i]) * 257);
            green[size_t(i)] = uint16_t(qGreen(page.palette[i]) * 257);
            blue[size_t(i)] = uint16_t(qBlue(page.palette[i]) * 257);
        }
        TIFFSetField(tiff, TIFFTAG_COLORMAP, red.data(), green.data(), blue.data());
    }
    const qsizetype pixelBits = qsizetype(page.samplesPerPixel) * page.bitsPerSample;
    // Rows are rounded up to whole bytes: 10 pixels of 1 bit give (10 + 7) / 8 = 2 bytes.
    const qsizetype rowBytes = (page.width * pixelBits + 7) / 8;
    if (page.tiled) {
        TIFFSetField(tiff, TIFFTAG_TILEWIDTH, uint32_t(kTileSide));
        TIFFSetField(tiff, TIFFTAG_TILELENGTH, uint32_t(kTileSide));
        writeTiles(tiff, page, rowBytes, pixelBits / 8);
    } else {
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(page.rowsPerStrip));
        for (int y = 0; y < page.height; ++y) {
            // A copy of the row, because libtiff takes a writable buffer and may change it while
            // encoding. `samples` must hold height * rowBytes bytes.
            QByteArray row = page.samples.mid(y * rowBytes, rowBytes);
            TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0);
        }
    }
    // Ends this page's directory, so that the fields set next start a new page.
    TIFFWriteDirectory(tiff);
}

} // namespace

QByteArray writeTiff(const QList<TiffPage> &pages)
{
    // The folder is deleted with this object, so the file has to be read before returning.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("picture.tif"));
    TIFF *tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
    if (tiff == nullptr)
        return {};
    for (const TiffPage &page : pages)
        writePage(tiff, page);
    // Closing flushes what libtiff still holds and must come before the file is read back.
    TIFFClose(tiff);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray rgbSamples(const QImage &picture, int bitsPerSample, bool alpha)
{
    QByteArray samples;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            QList<int> values{qRed(p), qGreen(p), qBlue(p)};
            if (alpha)
                values << qAlpha(p);
            for (int v : values) {
                if (bitsPerSample == 16) {
                    // Stored in the machine's byte order, which is how libtiff expects 16-bit
                    // samples from its caller.
                    const auto wide = uint16_t(v * 257);
                    samples.append(reinterpret_cast<const char *>(&wide), 2);
                } else {
                    samples.append(char(v));
                }
            }
        }
    return samples;
}

} // namespace lupora::testing
