// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/PngDecoder.h"

#include "codecs/BytesAsStream.h"
#include "codecs/ColorProfile.h"
#include "codecs/DrawOnWhite.h"
#include "codecs/PictureMemory.h"
#include "codecs/PictureProblems.h"

#include <QIODevice>
#include <QSysInfo>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <png.h>

namespace lupora {

namespace {

// Ancillary chunks (text, palettes, unknown) are kept only up to these counts and sizes, so a
// file of millions of small chunks or a compressed text that inflates to gigabytes costs
// nothing.
constexpr png_uint_32 kMaxCachedChunks = 128;
constexpr png_alloc_size_t kMaxChunkBytes = png_alloc_size_t(8) * 1024 * 1024;

constexpr QRgb kUnreadColour = 0xffffffff; // pixels a damaged file never gave

// libpng asks for compressed data in pieces of this size. A request the input cannot fill is
// lost whole, so near the input's end the pieces shrink to a few bytes: a file cut short keeps
// every row its data gave.
constexpr size_t kReadBytes = 32 * 1024;
constexpr size_t kTailReadBytes = 16;
// More than the bytes of chunk headers and checksums libpng may read between two pieces.
constexpr qint64 kTailMargin = 64;

// Everything libpng's callbacks and the setjmp phase share. It lives in memory, not in
// registers, so its fields keep their values across the longjmp.
struct PngJob
{
    png_structp png = nullptr;
    png_infop info = nullptr;
    QIODevice *input = nullptr;
    qint64 inputEnd = -1; // unknown for a sequential input
    size_t readBytes = kReadBytes;
    const DecodeOptions *options = nullptr;
    bool useColorProfiles = true;
    QSize size;
    QImage image;
    bool hasAlpha = false;
    bool interlaced = false;
    qint64 rowCalls = 0; // png_read_row calls the picture takes: its height for every pass
    qint64 rowsRead = 0;
    bool tooLarge = false;
    bool ranOut = false; // the input ended before libpng had what it asked for
    bool finished = false;
    bool profileRefused = false; // libpng dropped the file's ICC profile as unfit
    ColorProfile profile;        // what the header's colour chunks state
    char message[160] = {};

    PngJob() = default;
    PngJob(const PngJob &) = delete;
    PngJob &operator=(const PngJob &) = delete;
    ~PngJob()
    {
        if (png != nullptr)
            png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
    }
};

PngJob &jobOf(png_const_structrp png)
{
    return *static_cast<PngJob *>(png_get_error_ptr(png));
}

[[noreturn]] void errorExit(png_structp png, png_const_charp text)
{
    PngJob &job = jobOf(png);
    if (job.message[0] == '\0' && text != nullptr)
        std::strncpy(job.message, text, sizeof job.message - 1);
    png_longjmp(png, 1);
}

// libpng warns, and drops the chunk, where an ICC profile is unreadable or does not fit the
// colour type; its warnings name the chunk first.
void warning(png_structp png, png_const_charp text)
{
    if (text != nullptr && std::strncmp(text, "iCCP", 4) == 0)
        jobOf(png).profileRefused = true;
}

// libpng reads straight from the input, in pieces of at most kReadBytes (fewer near its end).
void readInput(png_structp png, png_bytep data, size_t length)
{
    PngJob &job = jobOf(png);
    if (job.input->read(reinterpret_cast<char *>(data), qint64(length)) != qint64(length)) {
        job.ranOut = true;
        png_error(png, "ends early");
    }
    if (job.readBytes > kTailReadBytes && job.inputEnd >= 0 &&
        job.inputEnd - job.input->pos() < qint64(job.readBytes) + kTailMargin) {
        job.readBytes = kTailReadBytes;
        png_set_compression_buffer_size(png, job.readBytes);
    }
}

// Transforms to 8-bit BGRA, or BGRX for a picture without transparency (ARGB32 and RGB32 in
// memory on a little-endian machine), each asked only where the colour type needs it.
void chooseTransforms(png_structp png, png_infop info, bool hasAlpha)
{
    const png_byte colourType = png_get_color_type(png, info);
    if (colourType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    else if (png_get_bit_depth(png, info) < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS) != 0)
        png_set_tRNS_to_alpha(png);
    if (png_get_bit_depth(png, info) == 16)
        png_set_scale_16(png);
    const bool grey = (colourType & PNG_COLOR_MASK_COLOR) == 0;
    if (grey)
        png_set_gray_to_rgb(png);
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        if (!grey)
            png_set_bgr(png);
        if (!hasAlpha)
            png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    } else {
        if (hasAlpha)
            png_set_swap_alpha(png);
        else
            png_set_filler(png, 0xff, PNG_FILLER_BEFORE);
    }
}

// The colour space the header's chunks state, as common viewers honour them: an sRGB chunk
// means sRGB, an ICC profile wins over gamma and primaries, and a gamma alone is taken with
// sRGB's primaries. A profile libpng refused is ignored, gamma and primaries with it.
ColorProfile profileOf(const PngJob &job, png_structp png, png_infop info)
{
    if (png_get_valid(png, info, PNG_INFO_sRGB) != 0)
        return {};
    png_charp name = nullptr;
    int compression = 0;
    png_bytep icc = nullptr;
    png_uint_32 iccBytes = 0;
    const bool grey = (png_get_color_type(png, info) & PNG_COLOR_MASK_COLOR) == 0;
    if (png_get_iCCP(png, info, &name, &compression, &icc, &iccBytes) != 0)
        return ColorProfile::fromIcc(
            QByteArrayView(reinterpret_cast<const char *>(icc), qsizetype(iccBytes)),
            grey ? ColorProfile::Colours::Grey : ColorProfile::Colours::Rgb);
    if (job.profileRefused)
        return ColorProfile::ignored();
    double gamma = 0;
    if (png_get_gAMA(png, info, &gamma) == 0)
        return {};
    ColorProfile::Chromaticities c{};
    if (png_get_cHRM(png, info, &c.whiteX, &c.whiteY, &c.redX, &c.redY, &c.greenX, &c.greenY,
                     &c.blueX, &c.blueY) == 0)
        return ColorProfile::fromGamma(gamma, std::nullopt);
    return ColorProfile::fromGamma(gamma, c);
}

// The header, then the picture to fill. Makes no C++ object that would outlive a longjmp: what
// it makes lives in the job.
void readHeader(PngJob &job)
{
    png_structp png = job.png;
    png_infop info = job.info;
    png_read_info(png, info);
    if (job.useColorProfiles)
        job.profile = profileOf(job, png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    job.size = QSize(int(width), int(height));
    if (!job.options->claim(bitmapBytes(width, height))) {
        job.tooLarge = true;
        png_error(png, "too large");
    }
    job.hasAlpha = (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 ||
                   png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    chooseTransforms(png, info, job.hasAlpha);
    const int passes = png_set_interlace_handling(png);
    job.interlaced = passes > 1;
    job.rowCalls = qint64(passes) * height;
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * 4)
        png_error(png, "unexpected row layout");
    job.image =
        allocatePicture(job.size, job.hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (job.image.isNull()) {
        job.tooLarge = true;
        png_error(png, "not enough memory");
    }
}

// libpng writes each row straight into the picture. An interlaced picture is first white, and
// every pass draws its pixels as blocks over the rows it has not reached yet, so that a file
// that ends early still shows the coarse picture of the passes it gave.
void readRows(PngJob &job)
{
    uchar *const bits = job.image.bits();
    const qsizetype bytesPerLine = job.image.bytesPerLine();
    const int height = job.image.height();
    if (job.interlaced)
        job.image.fill(kUnreadColour);
    while (job.rowsRead < job.rowCalls) {
        uchar *line = bits + qsizetype(job.rowsRead % height) * bytesPerLine;
        if (job.interlaced)
            png_read_row(job.png, nullptr, line);
        else
            png_read_row(job.png, line, nullptr);
        ++job.rowsRead;
    }
}

// Runs libpng over the input; what it made of it is in `job`.
void read(PngJob &job)
{
    if (setjmp(png_jmpbuf(job.png)) != 0)
        return;
    const auto side = png_uint_32(std::min<qint64>(job.options->maxBytes / 4, PNG_UINT_31_MAX));
    png_set_user_limits(job.png, side, side);
    png_set_chunk_cache_max(job.png, kMaxCachedChunks);
    png_set_chunk_malloc_max(job.png, kMaxChunkBytes);
    png_set_compression_buffer_size(job.png, job.readBytes);
    png_set_read_fn(job.png, &job, readInput);
    readHeader(job);
    readRows(job);
    // A file may end its compressed data early and still close properly: only the rows it gave
    // show that the picture is incomplete. The rest of the file is read for its checksums.
    png_read_end(job.png, nullptr);
    job.finished = true;
}

// The rows of a non-interlaced picture that the file never gave.
void fillUnreadRows(PngJob &job)
{
    if (job.interlaced)
        return;
    for (int y = int(job.rowsRead); y < job.image.height(); ++y)
        std::fill_n(reinterpret_cast<QRgb *>(job.image.scanLine(y)), job.image.width(),
                    kUnreadColour);
}

QString problemOf(const PngJob &job)
{
    if (job.tooLarge)
        return pictureProblem::tooLarge(job.size);
    if (job.ranOut || job.rowsRead < job.rowCalls || job.message[0] == '\0')
        return pictureProblem::endsEarly();
    return pictureProblem::damaged(QString::fromLatin1(job.message));
}

} // namespace

DecodedPicture decodePng(QIODevice &input, const DecodeOptions &options)
{
    DecodedPicture result;
    auto job = std::make_unique<PngJob>();
    job->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, job.get(), errorExit, warning);
    if (job->png != nullptr)
        job->info = png_create_info_struct(job->png);
    if (job->info == nullptr) {
        result.error = QStringLiteral("Not enough memory to read the PNG file");
        return result;
    }
    job->input = &input;
    if (!input.isSequential())
        job->inputEnd = input.size();
    job->options = &options;
    job->useColorProfiles = options.useColorProfiles;
    read(*job);
    result.fileSize = job->size;
    if (job->finished && job->rowsRead == job->rowCalls) {
        result.image = std::move(job->image);
    } else {
        result.error = problemOf(*job);
        if (job->rowsRead == 0)
            return result;
        fillUnreadRows(*job);
        result.image = std::move(job->image);
    }
    // The colours are converted to sRGB before they are drawn on white, and drawn there in sRGB's
    // light, as browsers show them.
    applyColorProfile(result, job->profile, options);
    if (job->hasAlpha)
        drawOnWhite(result.image);
    return result;
}

DecodedPicture decodePng(QByteArrayView data, const DecodeOptions &options)
{
    return decodeBytesAsStream(data, options, decodePng);
}

} // namespace lupora
