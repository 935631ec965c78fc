// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/PngWriter.h"

#include <QIODevice>
#include <QSysInfo>

#include <algorithm>
#include <csetjmp>
#include <png.h>

namespace lupora {

namespace {

// About this many bytes of 32-bit pixels are made and written at a time.
constexpr qint64 kBandBytes = qint64(8) * 1024 * 1024;

// Everything libpng's callbacks and the setjmp phase share; it lives in memory, so its fields
// keep their values across the longjmp, and every C++ object is made before setjmp.
struct PngWriteJob
{
    png_structp png = nullptr;
    png_infop info = nullptr;
    QIODevice *out = nullptr;
    QSize size;
    const BmpRowSource *rows = nullptr;
    QImage band;
    // The first reason recorded wins: errorExit fills this only while it is empty, so a callback
    // that sets it before calling png_error keeps its own message.
    QString error;

    PngWriteJob() = default;
    // Not copyable, because libpng holds this object's address and the destructor frees the libpng
    // structures.
    PngWriteJob(const PngWriteJob &) = delete;
    PngWriteJob &operator=(const PngWriteJob &) = delete;
    ~PngWriteJob()
    {
        // Creation can stop halfway, so this runs with both pointers set, with `png` alone or with
        // neither.
        if (png != nullptr)
            png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    }
};

PngWriteJob &jobOf(png_const_structrp png)
{
    return *static_cast<PngWriteJob *>(png_get_error_ptr(png));
}

// Control must not return to libpng after an error, so this jumps to the setjmp in run(), which
// then returns false.
[[noreturn]] void errorExit(png_structp png, png_const_charp text)
{
    PngWriteJob &job = jobOf(png);
    if (job.error.isEmpty())
        job.error = QString::fromLatin1(text != nullptr ? text : "PNG writing failed");
    png_longjmp(png, 1);
}

void warning(png_structp, png_const_charp) {}

void writeOutput(png_structp png, png_bytep data, size_t length)
{
    PngWriteJob &job = jobOf(png);
    // A short write counts as a refusal too. The device's reason is stored first, because
    // png_error does not come back.
    if (job.out->write(reinterpret_cast<const char *>(data), qint64(length)) != qint64(length)) {
        job.error = job.out->errorString();
        png_error(png, "write refused");
    }
}

void flushOutput(png_structp) {}

// The picture's rows as 8-bit RGB, the fourth byte of each Format_RGB32 pixel dropped.
void writeRows(PngWriteJob &job)
{
    png_structp png = job.png;
    const int width = job.size.width();
    const int height = job.size.height();
    png_set_write_fn(png, &job, writeOutput, flushOutput);
    png_set_IHDR(png, job.info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, job.info);
    // A Format_RGB32 pixel is the number 0xffRRGGBB: in memory B, G, R, ff on a little-endian
    // machine, so the colours are swapped and the last byte skipped; ff, R, G, B on a big-endian
    // one, so only the first byte is skipped.
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        png_set_bgr(png);
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    } else {
        png_set_filler(png, 0, PNG_FILLER_BEFORE);
    }
    const int bandRows = job.band.height();
    for (int first = 0; first < height; first += bandRows) {
        const int count = std::min(bandRows, height - first);
        // The callback learns how many rows to make from the band's height, so the last band is
        // cut to what is left. With 5000 rows in bands of 2097, the bands start at 0, 2097 and
        // 4194, and the last has 806 rows.
        if (count != job.band.height())
            job.band = job.band.copy(0, 0, width, count);
        if (!(*job.rows)(first, job.band)) {
            // The message is complete and its temporaries gone before png_error jumps, since
            // longjmp runs no destructors.
            job.error =
                QStringLiteral("The picture's rows from %1 on could not be made.").arg(first);
            png_error(png, "rows not made");
        }
        for (int y = 0; y < count; ++y)
            png_write_row(png, job.band.constScanLine(y));
    }
    png_write_end(png, nullptr);
}

// Runs libpng; false when it gave up (the reason is in the job).
bool run(PngWriteJob &job)
{
    // Returns 0 when first called and 1 when errorExit jumps back. writeRows must be called from
    // this same function, as the jump is valid only while this frame is alive.
    if (setjmp(png_jmpbuf(job.png)) != 0)
        return false;
    writeRows(job);
    return true;
}

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

QString noMemoryFor(QSize size)
{
    return QStringLiteral("Not enough memory to write a picture of %1 x %2 pixels.")
        .arg(size.width())
        .arg(size.height());
}

} // namespace

bool WritePng(QIODevice &out, QSize size, const BmpRowSource &rows, QString *error)
{
    if (size.width() <= 0 || size.height() <= 0)
        return fail(error, QStringLiteral("There is no picture to save."));
    PngWriteJob job;
    job.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &job, errorExit, warning);
    if (job.png != nullptr)
        job.info = png_create_info_struct(job.png);
    // For a width of 4000, 8388608 / 16000 gives 524 rows. The clamp keeps at least one row for
    // very wide pictures and no more than the height for small ones.
    const int bandRows =
        int(std::clamp<qint64>(kBandBytes / (qint64(size.width()) * 4), 1, size.height()));
    job.band = QImage(size.width(), bandRows, QImage::Format_RGB32);
    if (job.info == nullptr || job.band.isNull())
        return fail(error, noMemoryFor(size));
    job.out = &out;
    job.size = size;
    job.rows = &rows;
    if (run(job))
        return true;
    return fail(error, job.error);
}

bool WritePng(QIODevice &out, const QImage &picture, QString *error)
{
    // ARGB32 passes unconverted because its colour bytes lie as in RGB32; its alpha byte is
    // dropped on writing, not blended.
    const QImage rgb = picture.isNull() || picture.format() == QImage::Format_RGB32 ||
                               picture.format() == QImage::Format_ARGB32
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB32);
    // Only a failed conversion ends here; a null picture goes on with its empty size and gets the
    // "no picture" message.
    if (!picture.isNull() && rgb.isNull())
        return fail(error, noMemoryFor(picture.size()));
    return WritePng(
        out, rgb.size(),
        [&rgb](int firstRow, QImage &band) {
            for (int y = 0; y < band.height(); ++y)
                std::copy_n(rgb.constScanLine(firstRow + y), rgb.width() * 4, band.scanLine(y));
            return true;
        },
        error);
}

} // namespace lupora
