// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/TiffDecoder.h"

#include "codecs/BytesAsStream.h"
#include "codecs/ColorProfile.h"
#include "codecs/PictureMemory.h"
#include "codecs/PictureOrientation.h"
#include "codecs/PictureProblems.h"

#include <QIODevice>

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <tiffio.h>

namespace lupora {

namespace {

// The file as libtiff reads it: where it lies (a file, or bytes in memory), never copied whole
// nor through a temporary file. libtiff seeks to what it needs.
struct TiffSource
{
    QIODevice &input;
    // libtiff's first complaint; later ones mostly follow from it.
    QString firstError;
};

TiffSource &sourceOf(thandle_t handle)
{
    return *static_cast<TiffSource *>(handle);
}

tmsize_t readSource(thandle_t handle, void *buffer, tmsize_t size)
{
    return tmsize_t(sourceOf(handle).input.read(static_cast<char *>(buffer), qint64(size)));
}

tmsize_t refuseWrite(thandle_t, void *, tmsize_t)
{
    return -1;
}

toff_t seekSource(thandle_t handle, toff_t offset, int whence)
{
    QIODevice &input = sourceOf(handle).input;
    const qint64 base = whence == SEEK_CUR ? input.pos() : whence == SEEK_END ? input.size() : 0;
    const auto target = base + qint64(offset);
    if (target < 0 || !input.seek(target))
        return toff_t(-1);
    return toff_t(target);
}

int closeSource(thandle_t)
{
    return 0;
}

toff_t sourceSize(thandle_t handle)
{
    return toff_t(sourceOf(handle).input.size());
}

int noMapping(thandle_t, void **, toff_t *)
{
    return 0;
}

void noUnmapping(thandle_t, void *, toff_t) {}

// libtiff's complaints go into the picture's message, never to stderr.
int keepFirstError(TIFF *, void *userData, const char *, const char *format, va_list args)
{
    auto &source = *static_cast<TiffSource *>(userData);
    if (source.firstError.isEmpty()) {
        char text[256];
        std::vsnprintf(text, sizeof text, format, args);
        source.firstError = QString::fromUtf8(text);
    }
    return 1;
}

int ignoreWarning(TIFF *, void *, const char *, const char *, va_list)
{
    return 1;
}

struct TiffCloser
{
    void operator()(TIFF *tiff) const { TIFFClose(tiff); }
};
using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

TiffHandle openTiff(TiffSource &source, qint64 maxBytes)
{
    TIFFOpenOptions *options = TIFFOpenOptionsAlloc();
    if (options == nullptr)
        return nullptr;
    // No single buffer libtiff makes (a strip, a tile, a table) may pass the picture budget.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, tmsize_t(maxBytes));
    TIFFOpenOptionsSetErrorHandlerExtR(options, keepFirstError, &source);
    TIFFOpenOptionsSetWarningHandlerExtR(options, ignoreWarning, &source);
    // "m": no memory mapping, so that libtiff never works in the caller's bytes.
    TiffHandle tiff(TIFFClientOpenExt("picture", "rm", &source, readSource, refuseWrite, seekSource,
                                      closeSource, sourceSize, noMapping, noUnmapping, options));
    TIFFOpenOptionsFree(options);
    return tiff;
}

QString problemOf(const TiffSource &source)
{
    if (source.firstError.isEmpty())
        return pictureProblem::damaged(QStringLiteral("TIFF"));
    return pictureProblem::damaged(source.firstError);
}

// libtiff's raster holds premultiplied R, G, B, A bytes in each 32-bit word from the low byte
// up; drawn on white that is each colour plus the part alpha leaves uncovered.
void rasterToWhiteBackground(QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const quint32 p = line[x];
            const int uncovered = 255 - int(TIFFGetA(p));
            line[x] = qRgb(std::min(255, int(TIFFGetR(p)) + uncovered),
                           std::min(255, int(TIFFGetG(p)) + uncovered),
                           std::min(255, int(TIFFGetB(p)) + uncovered));
        }
    }
}

// The ICC profile the file embeds; none when it has none.
QByteArrayView iccProfileOf(TIFF *tiff)
{
    uint32_t bytes = 0;
    void *profile = nullptr;
    if (TIFFGetField(tiff, TIFFTAG_ICCPROFILE, &bytes, &profile) == 0 || profile == nullptr)
        return {};
    return {static_cast<const char *>(profile), qsizetype(bytes)};
}

// What the stored numbers are: grey levels (either way round), inks or colours.
ColorProfile::Colours coloursOf(TIFF *tiff)
{
    uint16_t photometric = PHOTOMETRIC_RGB;
    TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
    if (photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE)
        return ColorProfile::Colours::Grey;
    if (photometric == PHOTOMETRIC_SEPARATED)
        return ColorProfile::Colours::Cmyk;
    return ColorProfile::Colours::Rgb;
}

// libtiff turns the raster only by mirroring: asked for the orientation the file states (or,
// for those that swap sides, the one that mirrors the same way), it gives the rows as stored.
int storedOrderFor(int orientation)
{
    return swapsSides(orientation) ? orientation - 4 : orientation;
}

// The buffers libtiff's raster reading decodes with, as the header states them: the samples of
// a strip or tile, and its bytes as stored (the first one's, no more than the file holds).
qint64 decodingBufferBytes(TIFF *tiff, qint64 fileBytes)
{
    uint16_t planar = PLANARCONFIG_CONTIG;
    uint16_t samples = 1;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    const uint64_t unit = TIFFIsTiled(tiff) ? TIFFTileSize64(tiff) : TIFFStripSize64(tiff);
    const qint64 bytes = unit > uint64_t(std::numeric_limits<qint64>::max())
                             ? std::numeric_limits<qint64>::max()
                             : qint64(unit);
    const auto stored = qint64(std::min<uint64_t>(TIFFGetStrileByteCount(tiff, 0),
                                                  uint64_t(std::max<qint64>(fileBytes, 0))));
    return bytesTogether(copiesOf(bytes, planar == PLANARCONFIG_SEPARATE ? samples : 1), stored);
}

} // namespace

DecodedPicture decodeTiff(QIODevice &input, const DecodeOptions &options)
{
    DecodedPicture result;
    TiffSource source{input, {}};
    const TiffHandle tiff = openTiff(source, options.maxBytes);
    if (!tiff) {
        result.error = problemOf(source);
        return result;
    }
    uint32_t width = 0;
    uint32_t height = 0;
    uint16_t orientation = ORIENTATION_TOPLEFT;
    TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_ORIENTATION, &orientation);
    if (orientation < ORIENTATION_TOPLEFT || orientation > ORIENTATION_LEFTBOT)
        orientation = ORIENTATION_TOPLEFT;
    const QSize stored(int(std::min<uint32_t>(width, INT_MAX)),
                       int(std::min<uint32_t>(height, INT_MAX)));
    // Off, the raster is still read in its stored order, and left so.
    const int shown = options.applyOrientation ? int(orientation) : 1;
    result.fileSize = orientedSize(stored, shown);
    result.pageCount = int(TIFFNumberOfDirectories(tiff.get()));
    // A turned picture is copied once more; libtiff reads into a buffer of one strip or tile
    // (of each plane when planes are stored apart), which for a picture in one strip is as
    // large as its samples, from one of the strip or tile as stored.
    const qint64 copies = swapsSides(shown) ? 2 : 1;
    const qint64 bufferBytes = decodingBufferBytes(tiff.get(), input.size());
    if (stored.isEmpty() ||
        !options.claim(bytesTogether(copiesOf(bitmapBytes(stored), copies), bufferBytes))) {
        result.error = stored.isEmpty() ? problemOf(source) : pictureProblem::tooLarge(stored);
        return result;
    }
    char why[1024] = {};
    if (TIFFRGBAImageOK(tiff.get(), why) == 0) {
        result.error = pictureProblem::unsupportedKind(QString::fromUtf8(why));
        return result;
    }
    QImage image = allocatePicture(stored, QImage::Format_RGB32);
    if (image.isNull()) {
        result.error = pictureProblem::tooLarge(stored);
        return result;
    }
    // Whatever a damaged file does not give stays opaque white.
    image.fill(0xffffffff);
    const int read = TIFFReadRGBAImageOriented(tiff.get(), width, height,
                                               reinterpret_cast<uint32_t *>(image.bits()),
                                               storedOrderFor(orientation), 0);
    if (read == 0 || !source.firstError.isEmpty())
        result.error = problemOf(source);
    rasterToWhiteBackground(image);
    result.image = orientedPicture(std::move(image), shown);
    applyIccProfile(result, iccProfileOf(tiff.get()), coloursOf(tiff.get()), options);
    return result;
}

DecodedPicture decodeTiff(QByteArrayView data, const DecodeOptions &options)
{
    return decodeBytesAsStream(data, options, decodeTiff);
}

} // namespace lupora
