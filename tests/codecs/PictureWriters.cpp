// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/PictureWriters.h"

#include <QtEndian>

#include <cstdio>
#include <cstdlib>
#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>
#include <vector>
#include <zlib.h>

namespace lupora::testing {

// Builds small JPEG, PNG, GIF and BMP files in memory for the decoder tests, including kinds that
// ordinary image savers do not offer. JPEG, PNG and GIF go through libjpeg, libpng and giflib,
// while BMP headers are laid out byte by byte. PNG and GIF output reaches a QByteArray through
// write callbacks; libjpeg fills a buffer of its own, which is copied and freed. Another group of
// functions works on finished files, splicing in segments or chunks or overwriting the size in the
// header, so that a header can claim more than its data holds.
QByteArray writeJpeg(const QImage &source, JpegKind kind, int quality)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates one itself and enlarges it as needed; the final address
    // and size are set when compression finishes.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(image.width());
    cinfo.image_height = JDIMENSION(image.height());
    const bool cmyk = kind == JpegKind::Cmyk || kind == JpegKind::AdobeCmyk;
    // The component count and colour space must be set before jpeg_set_defaults, which chooses the
    // file's colour space from them.
    cinfo.input_components = kind == JpegKind::Grey ? 1 : cmyk ? 4 : 3;
    cinfo.in_color_space = kind == JpegKind::Grey ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    if (cmyk) {
        jpeg_set_colorspace(&cinfo, JCS_CMYK);
        // Set after jpeg_set_colorspace, which turns the Adobe marker on for CMYK and would undo
        // an earlier FALSE.
        cinfo.write_Adobe_marker = kind == JpegKind::AdobeCmyk ? TRUE : FALSE;
    }
    if (kind == JpegKind::Progressive)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    // Four samples per pixel is the widest case (CMYK), so one buffer serves all kinds.
    std::vector<JSAMPLE> row(size_t(image.width()) * 4);
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
    while (cinfo.next_scanline < cinfo.image_height) {
        const auto *line =
            reinterpret_cast<const QRgb *>(image.constScanLine(int(cinfo.next_scanline)));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            if (kind == JpegKind::Grey) {
                row[size_t(x)] = JSAMPLE(qGray(p));
            } else if (cmyk) {
                // Adobe files store CMYK inverted. Pure red is 0, 255, 255, 0 as plain CMYK and
                // 255, 0, 0, 255 inverted. Black stays at no ink, since the other three carry the
                // whole colour.
                const bool inverted = kind == JpegKind::AdobeCmyk;
                const int c[4] = {255 - qRed(p), 255 - qGreen(p), 255 - qBlue(p), 0};
                for (int i = 0; i < 4; ++i)
                    row[size_t(x) * 4 + size_t(i)] = JSAMPLE(inverted ? 255 - c[i] : c[i]);
            } else {
                row[size_t(x) * 3] = JSAMPLE(qRed(p));
                row[size_t(x) * 3 + 1] = JSAMPLE(qGreen(p));
                row[size_t(x) * 3 + 2] = JSAMPLE(qBlue(p));
            }
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Copied before the free: the buffer came from malloc, and jpeg_destroy_compress leaves it to
    // the caller.
    QByteArray bytes(reinterpret_cast<const char *>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

namespace {

// The io pointer is the output array that writePng hands to png_set_write_fn.
void appendBytes(png_structp png, png_bytep data, size_t length)
{
    static_cast<QByteArray *>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char *>(data), qsizetype(length));
}

// Given instead of null, for which libpng would use its own flush, and that takes the io pointer
// for a FILE.
void flushNothing(png_structp) {}

} // namespace

// Writes the samples exactly as the spec gives them, so rows must hold height times the row size
// libpng computes, packed without padding or filter bytes. An 8-bit grey picture of 2000 x 2000
// needs 4000000 bytes.
QByteArray writePng(const PngSpec &spec)
{
    QByteArray out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, appendBytes, flushNothing);
    png_set_compression_level(png, spec.compression);
    png_set_IHDR(png, info, png_uint_32(spec.width), png_uint_32(spec.height), spec.bitDepth,
                 spec.colourType, spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    for (QRgb c : spec.palette)
        palette.push_back(png_color{png_byte(qRed(c)), png_byte(qGreen(c)), png_byte(qBlue(c))});
    if (!palette.empty())
        png_set_PLTE(png, info, palette.data(), int(palette.size()));
    // One alpha per palette entry from the first on; the list may be shorter than the palette, and
    // the entries beyond it are opaque.
    std::vector<png_byte> alpha(spec.paletteAlpha.begin(), spec.paletteAlpha.end());
    png_color_16 trnsColour{};
    if (!alpha.empty()) {
        png_set_tRNS(png, info, alpha.data(), int(alpha.size()), nullptr);
    } else if (spec.tRnsGrey) {
        // One value names the transparent grey; otherwise three are read, as red, green and blue.
        // It is looked at only when there is no palette alpha.
        const QList<int> &v = *spec.tRnsGrey;
        if (v.size() == 1) {
            trnsColour.gray = png_uint_16(v[0]);
        } else {
            trnsColour.red = png_uint_16(v[0]);
            trnsColour.green = png_uint_16(v[1]);
            trnsColour.blue = png_uint_16(v[2]);
        }
        png_set_tRNS(png, info, nullptr, 0, &trnsColour);
    }
    png_write_info(png, info);
    const size_t rowBytes = png_get_rowbytes(png, info);
    std::vector<png_bytep> rows;
    for (int y = 0; y < spec.height; ++y)
        rows.push_back(reinterpret_cast<png_bytep>(const_cast<char *>(spec.rows.constData())) +
                       size_t(y) * rowBytes);
    // Takes whole rows even for an interlaced file; libpng picks out the pixels of each Adam7
    // pass.
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

// Drops alpha and passes the picture on as packed RGB. QImage pads its lines to 4 bytes, so just
// width times 3 bytes of each are taken: 57 of 60 for a width of 19.
QByteArray writePng(const QImage &source, bool interlaced, int compression)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    PngSpec spec;
    spec.width = image.width();
    spec.height = image.height();
    spec.colourType = PNG_COLOR_TYPE_RGB;
    spec.interlaced = interlaced;
    spec.compression = compression;
    for (int y = 0; y < image.height(); ++y)
        spec.rows.append(reinterpret_cast<const char *>(image.constScanLine(y)),
                         qsizetype(image.width()) * 3);
    return writePng(spec);
}

namespace {

// giflib takes any count other than the length it asked for as a failed write.
int appendGif(GifFileType *gif, const GifByteType *data, int length)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), length);
    return length;
}

// No colours means no map. giflib also returns null unless the count is a power of two from 2 to
// 256. The caller frees the map.
ColorMapObject *makeMap(const QList<QRgb> &colours)
{
    if (colours.isEmpty())
        return nullptr;
    std::vector<GifColorType> entries;
    for (QRgb c : colours)
        entries.push_back(
            GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))});
    return GifMakeMapObject(int(entries.size()), entries.data());
}

} // namespace

// Finds the baseline frame header (ff c0), so the file must be baseline, not progressive. After
// the marker come a 2-byte length and the precision, which puts the height at 5 and the width at
// 7, high byte first: 60000 is ea 60.
QByteArray withJpegSize(QByteArray jpeg, int width, int height)
{
    const qsizetype sof = jpeg.indexOf(QByteArray("\xff\xc0"), 2);
    jpeg[sof + 5] = char(height >> 8);
    jpeg[sof + 6] = char(height & 0xff);
    jpeg[sof + 7] = char(width >> 8);
    jpeg[sof + 8] = char(width & 0xff);
    return jpeg;
}

// Inserts right after the 2-byte start marker, so of several segments added in turn the last one
// comes first in the file.
QByteArray withJpegSegment(const QByteArray &jpeg, int marker, const QByteArray &payload)
{
    QByteArray segment(4, '\0');
    segment[0] = char(0xff);
    segment[1] = char(marker);
    // The length counts its own two bytes but not the marker: a payload of 32 is written as 34.
    // The payload can be 65533 bytes at most.
    qToBigEndian(quint16(payload.size() + 2), segment.data() + 2);
    return jpeg.left(2) + segment + payload + jpeg.mid(2);
}

QByteArray exifBlock(int orientation, bool bigEndian)
{
    // An 8-byte TIFF header, the entry count, one 12-byte entry and the offset of the next
    // directory: 26 bytes. Offsets count from here, not from the Exif prefix added at the end.
    QByteArray tiff(8 + 2 + 12 + 4, '\0');
    char *at = tiff.data();
    const auto put16 = [bigEndian](char *to, quint16 v) {
        bigEndian ? qToBigEndian(v, to) : qToLittleEndian(v, to);
    };
    const auto put32 = [bigEndian](char *to, quint32 v) {
        bigEndian ? qToBigEndian(v, to) : qToLittleEndian(v, to);
    };
    at[0] = at[1] = bigEndian ? 'M' : 'I';
    put16(at + 2, 42);
    put32(at + 4, 8);       // the first directory
    put16(at + 8, 1);       // of one entry:
    put16(at + 10, 0x0112); // Orientation,
    put16(at + 12, 3);      // a SHORT,
    put32(at + 14, 1);      // one of them,
    // A SHORT fills the first two bytes of the 4-byte value field in either byte order; the other
    // two stay zero.
    put16(at + 18, quint16(orientation));
    return QByteArray("Exif\0\0", 6) + tiff; // no next directory
}

QList<QByteArray> jpegIccSegments(const QByteArray &profile, qsizetype pieceBytes)
{
    // Rounds up: 25 bytes in pieces of 10 make 3 segments, of 10, 10 and 5. An empty profile makes
    // none.
    const qsizetype count = (profile.size() + pieceBytes - 1) / pieceBytes;
    QList<QByteArray> segments;
    for (qsizetype i = 0; i < count; ++i) {
        QByteArray segment("ICC_PROFILE\0", 12);
        // Pieces are numbered from 1, and number and count take one byte each, so a profile can
        // have at most 255 pieces.
        segment.append(char(i + 1)).append(char(count));
        segments << segment + profile.mid(i * pieceBytes, pieceBytes);
    }
    return segments;
}

// The length counts the data alone, while the checksum covers the type and the data.
QByteArray pngChunk(const char type[4], const QByteArray &data)
{
    QByteArray out(4, '\0');
    qToBigEndian(quint32(data.size()), out.data());
    const QByteArray body = QByteArray(type, 4) + data;
    out += body;
    QByteArray crc(4, '\0');
    qToBigEndian(
        quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))),
        crc.data());
    return out + crc;
}

QByteArray withPngChunksAfterHeader(const QByteArray &png, const QByteArray &extra)
{
    // The signature, then the header chunk's length, type, 13 data bytes and checksum: 33 bytes.
    // The extra chunks so come before any palette or image data.
    constexpr qsizetype afterHeader = 8 + 4 + 4 + 13 + 4;
    return png.left(afterHeader) + extra + png.mid(afterHeader);
}

QByteArray withPngSize(QByteArray png, quint32 width, quint32 height)
{
    qToBigEndian(width, png.data() + 16);
    qToBigEndian(height, png.data() + 20);
    // A header whose checksum no longer fits would be rejected for that instead of for its size.
    // It covers the type and 13 data bytes, 17 from offset 12, and is stored right behind them at
    // 29.
    const quint32 crc =
        quint32(crc32(0, reinterpret_cast<const Bytef *>(png.constData() + 12), 17));
    qToBigEndian(crc, png.data() + 29);
    return png;
}

QByteArray writeGif(const GifSpec &spec)
{
    QByteArray out;
    int error = 0;
    GifFileType *gif = EGifOpen(&out, appendGif, &error);
    // Must come before the screen descriptor, as the version is part of the first bytes written;
    // extensions belong to GIF89a.
    EGifSetGifVersion(gif, true);
    ColorMapObject *global = makeMap(spec.globalMap);
    EGifPutScreenDesc(gif, spec.width, spec.height, 8, 0, global);
    // giflib keeps a copy of its own, so the map can be freed at once; a null map is accepted too.
    GifFreeMapObject(global);
    if (spec.loopCount) {
        // The count is stored low byte first: 300 becomes 44, 1.
        const GifByteType loop[3] = {1, GifByteType(*spec.loopCount & 0xff),
                                     GifByteType(*spec.loopCount >> 8)};
        EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE);
        EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0");
        EGifPutExtensionBlock(gif, 3, loop);
        EGifPutExtensionTrailer(gif);
    }
    for (const GifFrameSpec &frame : spec.frames) {
        // A control block applies to the image that follows it, so it is written before the
        // descriptor.
        if (frame.withControlBlock) {
            GraphicsControlBlock gcb{};
            gcb.DisposalMode = frame.disposal;
            gcb.DelayTime = frame.delayCs;
            gcb.TransparentColor = frame.transparent;
            GifByteType ext[4];
            const size_t length = EGifGCBToExtension(&gcb, ext);
            EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), ext);
        }
        ColorMapObject *local = makeMap(frame.localMap);
        const QRect r = frame.rect;
        EGifPutImageDesc(gif, r.left(), r.top(), r.width(), r.height(), frame.interlaced, local);
        GifFreeMapObject(local);
        auto *indexes = reinterpret_cast<GifPixelType *>(const_cast<char *>(frame.indexes.data()));
        // The descriptor merely flags interlacing; the rows have to be handed over in pass order.
        // Ten rows go out as 0 8, then 4, then 2 6, then 1 3 5 7 9.
        if (frame.interlaced) {
            static constexpr int kStart[] = {0, 4, 2, 1};
            static constexpr int kStep[] = {8, 8, 4, 2};
            for (int pass = 0; pass < 4; ++pass) {
                for (int y = kStart[pass]; y < r.height(); y += kStep[pass])
                    EGifPutLine(gif, indexes + y * r.width(), r.width());
            }
        } else {
            for (int y = 0; y < r.height(); ++y)
                EGifPutLine(gif, indexes + y * r.width(), r.width());
        }
    }
    // Writes the trailer and releases the encoder; out is complete only after this.
    EGifCloseFile(gif, &error);
    return out;
}

namespace {

// The caller names T, and with it the number of bytes the field takes in the file.
template<typename T> void append(QByteArray &out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

} // namespace

// A header size of 12 selects the short OS/2 layout with 16-bit sizes; any other size gets the
// 40-byte fields first. Pixels are appended untouched, so the spec must already hold them in file
// order with padded rows, and leaving them empty gives a file of headers alone.
QByteArray writeBmp(const BmpSpec &spec)
{
    const bool os2 = spec.headerSize == 12;
    QByteArray info;
    append<quint32>(info, quint32(spec.headerSize));
    if (os2) {
        append<quint16>(info, quint16(spec.width));
        append<quint16>(info, quint16(spec.height));
        append<quint16>(info, 1);
        append<quint16>(info, quint16(spec.bitCount));
    } else {
        append<qint32>(info, spec.width);
        append<qint32>(info, spec.height);
        append<quint16>(info, 1);
        append<quint16>(info, quint16(spec.bitCount));
        append<quint32>(info, quint32(spec.compression));
        append<quint32>(info, quint32(spec.pixels.size()));
        append<qint32>(info, 2835);
        append<qint32>(info, 2835);
        append<quint32>(info, quint32(spec.palette.size()));
        append<quint32>(info, 0);
    }
    // After a 40-byte header the masks follow it; in a longer one they fill its own mask fields
    // and count towards its size.
    for (quint32 mask : spec.masks)
        append<quint32>(info, mask);
    // The rest of a longer header (colour space and the like) is left zero.
    if (info.size() < spec.headerSize)
        info.append(QByteArray(spec.headerSize - info.size(), '\0'));
    // Entries are blue, green, red, with a fourth zero byte except in the OS/2 layout.
    for (QRgb colour : spec.palette) {
        info.append(char(qBlue(colour)));
        info.append(char(qGreen(colour)));
        info.append(char(qRed(colour)));
        if (!os2)
            info.append('\0');
    }
    QByteArray file("BM");
    append<quint32>(file, quint32(14 + info.size() + spec.pixels.size()));
    append<quint32>(file, 0);
    // Where the pixels start: 14 for the file header plus all of info. A 40-byte header with 8
    // colours gives 14 + 40 + 32 = 86.
    append<quint32>(file, quint32(14 + info.size()));
    return file + info + spec.pixels;
}

// Eight entries, a power of two as giflib requires. Tests refer to them by position, such as 2 for
// red, so the order matters.
QList<QRgb> basicColourMap()
{
    return {qRgb(0, 0, 0),   qRgb(255, 255, 255), qRgb(255, 0, 0),   qRgb(0, 255, 0),
            qRgb(0, 0, 255), qRgb(255, 255, 0),   qRgb(0, 255, 255), qRgb(255, 0, 255)};
}

} // namespace lupora::testing
