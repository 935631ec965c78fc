// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// write_fuzz_seeds FOLDER: writes the seed pictures of the WebP, TIFF, AVIF, HEIC and JPEG XL
// fuzz targets, and the JPEG seeds with metadata (EXIF orientation, colour profiles), into
// FOLDER/<format> (fuzz/corpus in the source tree), made with the same writers the decoder tests
// use, so that every seed is a variant the tests know.
#include "codecs/AvifWriter.h"
#include "codecs/CodecTestHelpers.h"
#include "codecs/HeicWriter.h"
#include "codecs/JxlWriter.h"
#include "codecs/PictureWriters.h"
#include "codecs/TiffWriter.h"
#include "codecs/WebpWriters.h"

#include <QColorSpace>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <jpeglib.h>

namespace {

using namespace lupora::testing;

// Builds a set of small pictures in memory and saves each under the given folder, in a subfolder
// for its format. main first prepares the inputs that take several steps, then runs one chain of
// save calls. Each call creates its folder when needed, replaces a file of the same name and
// reports whether all bytes were written. The first failure ends the chain with exit status 1 and
// leaves the earlier files in place; a wrong number of arguments gives 2. An empty result from a
// writer still counts as saved.
bool save(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(folder);
    QFile file(folder + u'/' + name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A gradient whose alpha rises from 0 at the left edge and stays below 255: at width 17 the last
// column gets 16 * 255 / 17 = 240.
QImage translucent(int width, int height)
{
    QImage image = gradientPicture(width, height).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, (image.pixel(x, y) & 0xffffff) | (uint(x * 255 / width) << 24));
    return image;
}

// An RGB page of 20 x 12, which is no multiple of the tile or strip size: it takes two tiles, or
// strips of 8 and 4 rows. The samples are made at the same depth as the tag states, as the two
// must agree.
TiffPage page(int bits, int compression, bool tiled)
{
    TiffPage p;
    p.width = 20;
    p.height = 12;
    p.bitsPerSample = bits;
    p.compression = compression;
    p.tiled = tiled;
    p.samples = rgbSamples(gradientPicture(20, 12), bits);
    return p;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_fuzz_seeds FOLDER\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QString webp = root + QStringLiteral("/webp");
    const QString tiff = root + QStringLiteral("/tiff");
    const QString avif = root + QStringLiteral("/avif");
    const QString heic = root + QStringLiteral("/heic");
    const QString jxl = root + QStringLiteral("/jxl");
    const QString jpeg = root + QStringLiteral("/jpeg");
    const QByteArray plainJpeg = writeJpeg(gradientPicture(24, 16), JpegKind::Baseline);
    // A Display P3 profile in two pieces, and a turned picture.
    QByteArray profiledJpeg = withJpegSegment(plainJpeg, JPEG_APP0 + 1, exifBlock(6, true));
    // Each piece gets an APP2 segment of its own, the marker used for ICC profiles, and each round
    // builds on the result of the last.
    for (const QByteArray &piece :
         jpegIccSegments(QColorSpace(QColorSpace::DisplayP3).iccProfile(), 300))
        profiledJpeg = withJpegSegment(profiledJpeg, JPEG_APP0 + 2, piece);
    // The length is given because the text holds a zero byte, where it would otherwise end after
    // 11 characters. The header is well formed, piece 1 of 1, but the 200 bytes behind it are no
    // profile.
    const QByteArray noProfile = QByteArray("ICC_PROFILE\0\1\1", 14) + QByteArray(200, 'x');
    QImage red(6, 4, QImage::Format_ARGB32);
    red.fill(qRgb(255, 0, 0));
    QImage blue = red;
    // Filling detaches `blue` from `red`, so the first frame stays opaque red while the second is
    // half transparent.
    blue.fill(qRgba(0, 0, 255, 128));
    TiffPage greyOriented = page(8, 5 /* LZW */, false);
    greyOriented.samplesPerPixel = 1;
    greyOriented.photometric = 1; // black is zero
    greyOriented.orientation = 6;
    // One byte per pixel now, so 240 of the 720 RGB bytes are enough: the first four RGB rows,
    // read as grey values.
    greyOriented.samples = greyOriented.samples.left(20 * 12);
    // The && also holds back the writers: a picture built inside the chain is made only once all
    // those before it are saved.
    const bool ok =
        save(jpeg, QStringLiteral("exif-turned-p3-profile.jpg"), profiledJpeg) &&
        save(jpeg, QStringLiteral("malformed-profile.jpg"),
             withJpegSegment(plainJpeg, JPEG_APP0 + 2, noProfile)) &&
        save(webp, QStringLiteral("lossy.webp"), writeWebp(gradientPicture(24, 16), false)) &&
        save(webp, QStringLiteral("lossless-alpha.webp"), writeWebp(translucent(17, 9), true)) &&
        save(webp, QStringLiteral("animated.webp"),
             writeAnimatedWebp({{red, 100}, {blue, 0}}, 2)) &&
        save(tiff, QStringLiteral("rgb8-strips.tif"), writeTiff({page(8, 1, false)})) &&
        save(tiff, QStringLiteral("rgb16-deflate-tiles.tif"), writeTiff({page(16, 8, true)})) &&
        save(tiff, QStringLiteral("grey-lzw-turned-two-pages.tif"),
             writeTiff({greyOriented, page(8, 32773 /* PackBits */, false)})) &&
        save(avif, QStringLiteral("lossless-alpha-turned.avif"),
             writeAvif({translucent(12, 8), 8, true, 1, -1, {}})) &&
        save(avif, QStringLiteral("lossy-10bit.avif"),
             writeAvif({gradientPicture(24, 16), 10, false, -1, 1, {}})) &&
        save(heic, QStringLiteral("plain.heic"), writeHeic(gradientPicture(24, 16))) &&
        save(heic, QStringLiteral("alpha-turned.heic"), writeHeic(translucent(16, 8), 6)) &&
        save(jxl, QStringLiteral("lossless-alpha.jxl"),
             writeJxl({translucent(12, 8), 8, true, 1, {}})) &&
        save(jxl, QStringLiteral("lossy-12bit-turned.jxl"),
             writeJxl({gradientPicture(24, 16), 12, false, 6, {}}));
    return ok ? 0 : 1;
}
