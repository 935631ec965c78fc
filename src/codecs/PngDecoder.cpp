// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/PngDecoder.h"

#include "codecs/DrawOnWhite.h"

#include <QSysInfo>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <vector>

#include <png.h>

namespace lupora {

namespace {

// Ancillary chunks (text, palettes, unknown) are kept only up to these counts and sizes, so a
// file of millions of small chunks or a compressed text that inflates to gigabytes costs
// nothing.
constexpr png_uint_32 kMaxCachedChunks = 128;
constexpr png_alloc_size_t kMaxChunkBytes = png_alloc_size_t(8) * 1024 * 1024;

constexpr QRgb kUnreadColour = 0x00ffffff; // pixels a damaged file never gave: white once drawn

struct PngJob
{
    png_structp png = nullptr;
    png_infop info = nullptr;
    const uchar *data = nullptr;
    size_t size = 0;
    size_t pos = 0;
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

void keepMessage(PngJob &job, png_const_charp text)
{
    if (job.message[0] == '\0' && text != nullptr)
        std::strncpy(job.message, text, sizeof job.message - 1);
}

[[noreturn]] void errorExit(png_structp png, png_const_charp text)
{
    PngJob &job = *static_cast<PngJob *>(png_get_error_ptr(png));
    job.message[0] = '\0';
    keepMessage(job, text);
    png_longjmp(png, 1);
}

void warning(png_structp, png_const_charp) {}

void readBytes(png_structp png, png_bytep out, size_t length)
{
    PngJob &job = *static_cast<PngJob *>(png_get_io_ptr(png));
    if (length > job.size - job.pos)
        png_error(png, "unexpected end of file");
    std::memcpy(out, job.data + job.pos, length);
    job.pos += length;
}

// Phase 1: header and transforms to 8-bit BGRA (ARGB32 in memory). No C++ object is made
// here, so the longjmp skips no destructor.
bool readHeader(PngJob &job, qint64 maxPixels, int *passes)
{
    if (setjmp(png_jmpbuf(job.png)) != 0)
        return false;
    png_set_read_fn(job.png, &job, readBytes);
    const auto side = png_uint_32(std::min<qint64>(maxPixels, PNG_UINT_31_MAX));
    png_set_user_limits(job.png, side, side);
    png_set_chunk_cache_max(job.png, kMaxCachedChunks);
    png_set_chunk_malloc_max(job.png, kMaxChunkBytes);
    png_read_info(job.png, job.info);

    const png_byte colourType = png_get_color_type(job.png, job.info);
    const png_byte bitDepth = png_get_bit_depth(job.png, job.info);
    const bool hasAlpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0 ||
                          png_get_valid(job.png, job.info, PNG_INFO_tRNS) != 0;
    png_set_expand(job.png); // palette to RGB, grey below 8 bits to 8, tRNS to alpha
    if (bitDepth == 16)
        png_set_scale_16(job.png);
    if ((colourType & PNG_COLOR_MASK_COLOR) == 0)
        png_set_gray_to_rgb(job.png);
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        png_set_bgr(job.png);
        if (!hasAlpha)
            png_set_filler(job.png, 0xff, PNG_FILLER_AFTER);
    } else {
        if (hasAlpha)
            png_set_swap_alpha(job.png);
        else
            png_set_filler(job.png, 0xff, PNG_FILLER_BEFORE);
    }
    *passes = png_set_interlace_handling(job.png);
    png_read_update_info(job.png, job.info);
    return true;
}

// Phase 2: the rows, pass by pass. `rowsDone` counts the rows of the last pass completed,
// `rowsRead` the rows of every pass.
bool readRows(PngJob &job, uchar *bits, qsizetype bytesPerLine, int height, int passes,
              int *rowsDone, qint64 *rowsRead)
{
    if (setjmp(png_jmpbuf(job.png)) != 0)
        return false;
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < height; ++y) {
            png_read_row(job.png, bits + qsizetype(y) * bytesPerLine, nullptr);
            ++*rowsRead;
            if (pass == passes - 1)
                *rowsDone = y + 1;
        }
    }
    return true;
}

} // namespace

DecodedPicture decodePng(QByteArrayView data, const DecodeOptions &options)
{
    DecodedPicture result;
    result.format = PictureFormat::Png;
    auto job = std::make_unique<PngJob>();
    job->data = reinterpret_cast<const uchar *>(data.data());
    job->size = size_t(data.size());
    job->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, job.get(), errorExit, warning);
    if (job->png != nullptr)
        job->info = png_create_info_struct(job->png);
    if (job->info == nullptr) {
        result.error = QStringLiteral("Not enough memory to read the PNG file");
        return result;
    }
    int passes = 1;
    if (!readHeader(*job, options.maxPixels, &passes)) {
        result.error = QStringLiteral("Not a readable PNG file: %1")
                           .arg(QString::fromLatin1(job->message));
        return result;
    }
    const int width = int(png_get_image_width(job->png, job->info));
    const int height = int(png_get_image_height(job->png, job->info));
    result.fileSize = QSize(width, height);
    if (qint64(width) * height > options.maxPixels) {
        result.error =
            QStringLiteral("The PNG picture is too large: %1 x %2 pixels").arg(width).arg(height);
        return result;
    }
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull() || png_get_rowbytes(job->png, job->info) != size_t(width) * 4) {
        result.error = QStringLiteral("Not enough memory for the PNG picture");
        return result;
    }
    if (passes > 1) // a damaged interlaced file leaves gaps in every row
        image.fill(kUnreadColour);
    int rowsDone = 0;
    qint64 rowsRead = 0;
    const bool finished =
        readRows(*job, image.bits(), image.bytesPerLine(), height, passes, &rowsDone, &rowsRead);
    if (!finished) {
        result.error = QStringLiteral("The PNG file is damaged: %1")
                           .arg(QString::fromLatin1(job->message));
        if (rowsRead == 0)
            return result;
        if (passes == 1) {
            for (int y = rowsDone; y < height; ++y)
                std::fill_n(reinterpret_cast<QRgb *>(image.scanLine(y)), width, kUnreadColour);
        }
    }
    drawOnWhite(image);
    result.image = std::move(image);
    return result;
}

} // namespace lupora
