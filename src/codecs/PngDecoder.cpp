// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/PngDecoder.h"

#include "codecs/DrawOnWhite.h"
#include "codecs/PictureProblems.h"

#include <QSysInfo>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <memory>
#include <png.h>
#include <vector>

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
    qint64 maxBytes = 0;
    QSize size;
    QImage image;            // made once the header is read, all white until rows arrive
    qint64 rowsExpected = 0; // rows of every pass together
    qint64 rowsRead = 0;
    bool tooLarge = false;
    bool finished = false;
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

PngJob &jobOf(png_structp png)
{
    return *static_cast<PngJob *>(png_get_progressive_ptr(png));
}

[[noreturn]] void errorExit(png_structp png, png_const_charp text)
{
    auto &job = *static_cast<PngJob *>(png_get_error_ptr(png));
    if (job.message[0] == '\0' && text != nullptr)
        std::strncpy(job.message, text, sizeof job.message - 1);
    png_longjmp(png, 1);
}

void warning(png_structp, png_const_charp) {}

// The header is read: transforms to 8-bit BGRA (ARGB32 in memory) and the picture to fill.
// These callbacks run inside png_process_data and may leave by longjmp, so they hold no C++
// object across a libpng call; what they make lives in the job.
void headerRead(png_structp png, png_infop info)
{
    PngJob &job = jobOf(png);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    job.size = QSize(int(width), int(height));
    if (bitmapBytes(width, height) > job.maxBytes) {
        job.tooLarge = true;
        png_error(png, "too large");
    }

    const png_byte colourType = png_get_color_type(png, info);
    const png_byte bitDepth = png_get_bit_depth(png, info);
    const bool hasAlpha =
        (colourType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_set_expand(png); // palette to RGB, grey below 8 bits to 8, tRNS to alpha
    if (bitDepth == 16)
        png_set_scale_16(png);
    if ((colourType & PNG_COLOR_MASK_COLOR) == 0)
        png_set_gray_to_rgb(png);
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        png_set_bgr(png);
        if (!hasAlpha)
            png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    } else {
        if (hasAlpha)
            png_set_swap_alpha(png);
        else
            png_set_filler(png, 0xff, PNG_FILLER_BEFORE);
    }
    const int passes = png_set_interlace_handling(png);
    // A file may end its compressed data early and still close properly: only counting the
    // rows it gave shows that the picture is incomplete.
    if (passes == 1) {
        job.rowsExpected = height;
    } else {
        for (int pass = 0; pass < 7; ++pass) {
            if (PNG_PASS_COLS(width, pass) > 0)
                job.rowsExpected += PNG_PASS_ROWS(height, pass);
        }
    }
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(width) * 4)
        png_error(png, "unexpected row layout");
    job.image = QImage(int(width), int(height), QImage::Format_ARGB32);
    if (job.image.isNull()) {
        job.tooLarge = true;
        png_error(png, "not enough memory");
    }
    job.image.fill(kUnreadColour);
}

void rowRead(png_structp png, png_bytep row, png_uint_32 y, int)
{
    PngJob &job = jobOf(png);
    if (row == nullptr || y >= png_uint_32(job.image.height()))
        return;
    png_progressive_combine_row(png, job.image.scanLine(int(y)), row);
    ++job.rowsRead;
}

void endRead(png_structp png, png_infop)
{
    jobOf(png).finished = true;
}

// Feeds the whole file to libpng, which calls back as it goes; what it made of it is in `job`.
void feed(PngJob &job, QByteArrayView data)
{
    if (setjmp(png_jmpbuf(job.png)) != 0)
        return;
    const auto side = png_uint_32(std::min<qint64>(job.maxBytes / 4, PNG_UINT_31_MAX));
    png_set_user_limits(job.png, side, side);
    png_set_chunk_cache_max(job.png, kMaxCachedChunks);
    png_set_chunk_malloc_max(job.png, kMaxChunkBytes);
    png_set_progressive_read_fn(job.png, &job, headerRead, rowRead, endRead);
    png_process_data(job.png, job.info,
                     reinterpret_cast<png_bytep>(const_cast<char *>(data.data())),
                     size_t(data.size()));
}

} // namespace

DecodedPicture decodePng(QByteArrayView data, const DecodeOptions &options)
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
    job->maxBytes = options.maxBytes;
    feed(*job, data);
    result.fileSize = job->size;
    if (job->image.isNull()) {
        if (job->tooLarge)
            result.error = pictureProblem::tooLarge(job->size);
        else if (job->message[0] != '\0')
            result.error = pictureProblem::damaged(QString::fromLatin1(job->message));
        else
            result.error = pictureProblem::endsEarly();
        return result;
    }
    if (job->rowsRead < job->rowsExpected || !job->finished) {
        result.error = job->rowsRead < job->rowsExpected || job->message[0] == '\0'
                           ? pictureProblem::endsEarly()
                           : pictureProblem::damaged(QString::fromLatin1(job->message));
        if (job->rowsRead == 0)
            return result;
    }
    QImage image = std::move(job->image);
    drawOnWhite(image);
    result.image = std::move(image);
    return result;
}

} // namespace lupora
