// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/JpegDecoder.h"

#include "codecs/BytesAsStream.h"
#include "codecs/ColorProfile.h"
#include "codecs/JpegMetadata.h"
#include "codecs/PictureMemory.h"
#include "codecs/PictureOrientation.h"
#include "codecs/PictureProblems.h"

#include <QIODevice>
#include <QSysInfo>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jerror.h>
#include <jpeglib.h>
#include <memory>
#include <vector>

namespace lupora {

namespace {

// A progressive file may hold any number of scans, each a full pass over the picture: past
// this many the file is taken as hostile rather than decoded for minutes.
constexpr int kMaxScans = 500;

constexpr QRgb kFillColour = 0xffffffff; // rows a truncated file never reached

// The input is read in pieces of this size, so that only this much of the file is in memory.
constexpr qint64 kInputChunkBytes = 64 * 1024;

// Where libjpeg reads: the input a chunk at a time. At its end libjpeg is given an end marker,
// as its own file reader does, and warned (JWRN_JPEG_EOF), which tells a file cut short.
struct DeviceSource
{
    jpeg_source_mgr manager{};
    QIODevice *input = nullptr;
    bool startOfInput = true;
    JOCTET chunk[kInputChunkBytes] = {};
};

// Everything the libjpeg callbacks and the setjmp phases share. It lives in memory, not in
// registers, so its fields keep their values across the longjmp.
struct JpegJob
{
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr jerr{};
    jpeg_progress_mgr progress{};
    DeviceSource source;
    std::jmp_buf escape{};
    bool created = false;
    bool reachedEnd = false; // the data ran out: libjpeg pads with an end marker
    bool tooManyScans = false;
    char message[JMSG_LENGTH_MAX] = {};

    JpegJob() = default;
    JpegJob(const JpegJob &) = delete;
    JpegJob &operator=(const JpegJob &) = delete;
    ~JpegJob()
    {
        if (created)
            jpeg_destroy_decompress(&cinfo);
    }
};

JpegJob &jobOf(j_common_ptr cinfo)
{
    // cinfo is the first member of JpegJob.
    return *reinterpret_cast<JpegJob *>(cinfo);
}

void keepMessage(j_common_ptr cinfo)
{
    JpegJob &job = jobOf(cinfo);
    if (job.message[0] == '\0')
        (*cinfo->err->format_message)(cinfo, job.message);
}

[[noreturn]] void errorExit(j_common_ptr cinfo)
{
    JpegJob &job = jobOf(cinfo);
    job.message[0] = '\0';
    if (job.tooManyScans)
        std::snprintf(job.message, sizeof job.message, "more than %d scans", kMaxScans);
    else
        keepMessage(cinfo);
    std::longjmp(job.escape, 1);
}

void emitMessage(j_common_ptr cinfo, int level)
{
    if (level >= 0)
        return; // trace messages
    JpegJob &job = jobOf(cinfo);
    if (cinfo->err->msg_code == JWRN_JPEG_EOF)
        job.reachedEnd = true;
    cinfo->err->num_warnings++;
    keepMessage(cinfo);
}

void outputNothing(j_common_ptr) {}

void watchScans(j_common_ptr cinfo)
{
    auto *dinfo = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (dinfo->input_scan_number > kMaxScans) {
        jobOf(cinfo).tooManyScans = true;
        (*cinfo->err->error_exit)(cinfo);
    }
}

DeviceSource &sourceOf(j_decompress_ptr cinfo)
{
    // The source manager is the first member of DeviceSource.
    return *reinterpret_cast<DeviceSource *>(cinfo->src);
}

void startInput(j_decompress_ptr cinfo)
{
    sourceOf(cinfo).startOfInput = true;
}

boolean fillInput(j_decompress_ptr cinfo)
{
    DeviceSource &source = sourceOf(cinfo);
    const qint64 got = source.input->read(reinterpret_cast<char *>(source.chunk), kInputChunkBytes);
    if (got > 0) {
        source.manager.next_input_byte = source.chunk;
        source.manager.bytes_in_buffer = size_t(got);
        source.startOfInput = false;
        return TRUE;
    }
    if (source.startOfInput)
        ERREXIT(cinfo, JERR_INPUT_EMPTY);
    WARNMS(cinfo, JWRN_JPEG_EOF);
    static const JOCTET endMarker[] = {0xff, JPEG_EOI};
    source.manager.next_input_byte = endMarker;
    source.manager.bytes_in_buffer = sizeof endMarker;
    return TRUE;
}

void skipInput(j_decompress_ptr cinfo, long count)
{
    if (count <= 0)
        return;
    DeviceSource &source = sourceOf(cinfo);
    if (size_t(count) <= source.manager.bytes_in_buffer) {
        source.manager.next_input_byte += count;
        source.manager.bytes_in_buffer -= size_t(count);
        return;
    }
    // Past the chunk: skipped in the input; a skip past its end is noticed at the next read.
    source.input->skip(qint64(count) - qint64(source.manager.bytes_in_buffer));
    source.manager.bytes_in_buffer = 0;
}

void endInput(j_decompress_ptr) {}

void readFrom(JpegJob &job, QIODevice &input)
{
    DeviceSource &source = job.source;
    source.input = &input;
    source.manager.init_source = startInput;
    source.manager.fill_input_buffer = fillInput;
    source.manager.skip_input_data = skipInput;
    source.manager.resync_to_restart = jpeg_resync_to_restart;
    source.manager.term_source = endInput;
    job.cinfo.src = &source.manager;
}

void prepare(JpegJob &job)
{
    job.cinfo.err = jpeg_std_error(&job.jerr);
    job.jerr.error_exit = errorExit;
    job.jerr.emit_message = emitMessage;
    job.jerr.output_message = outputNothing;
    job.progress.progress_monitor = watchScans;
    job.cinfo.progress = &job.progress;
}

// The 1/8, 1/4 or 1/2 scale that still gives `minHeight` rows, else 1.
unsigned int scaleDenominator(JDIMENSION height, int minHeight)
{
    if (minHeight <= 0)
        return 1;
    for (unsigned int denom : {8U, 4U, 2U}) {
        if ((qint64(height) + denom - 1) / denom >= minHeight)
            return denom;
    }
    return 1;
}

// Phase 1: the header, the output colour space and size. No C++ object is made here, so the
// longjmp skips no destructor.
bool readHeader(JpegJob &job, QIODevice &input, int minHeight, qint64 maxBytes)
{
    if (setjmp(job.escape) != 0)
        return false;
    jpeg_create_decompress(&job.cinfo);
    job.created = true;
    // libjpeg's own working memory (the coefficients of a progressive file) comes out of the
    // same budget as the picture.
    job.cinfo.mem->max_memory_to_use = long(std::min<qint64>(maxBytes, qint64(LONG_MAX)));
    readFrom(job, input);
    // The segments of the colour profile and the EXIF orientation, kept for JpegMetadata.
    jpeg_save_markers(&job.cinfo, JPEG_APP0 + 1, 0xffff);
    jpeg_save_markers(&job.cinfo, JPEG_APP0 + 2, 0xffff);
    jpeg_read_header(&job.cinfo, TRUE);
    jpeg_calc_output_dimensions(&job.cinfo); // checks the stated size
    const J_COLOR_SPACE in = job.cinfo.jpeg_color_space;
    if (in == JCS_CMYK || in == JCS_YCCK)
        job.cinfo.out_color_space = JCS_CMYK;
    else
        job.cinfo.out_color_space =
            QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    job.cinfo.scale_num = 1;
    job.cinfo.scale_denom = scaleDenominator(job.cinfo.image_height, minHeight);
    jpeg_calc_output_dimensions(&job.cinfo);
    return true;
}

// What the file's numbers are, for its colour profile to fit.
ColorProfile::Colours coloursOf(J_COLOR_SPACE stored)
{
    if (stored == JCS_GRAYSCALE)
        return ColorProfile::Colours::Grey;
    if (stored == JCS_CMYK || stored == JCS_YCCK)
        return ColorProfile::Colours::Cmyk;
    return ColorProfile::Colours::Rgb;
}

// CMYK as Photoshop writes it (with an Adobe marker) is stored inverted.
void cmykRowToRgb(const JSAMPLE *cmyk, QRgb *out, JDIMENSION width, bool inverted)
{
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4) {
        int c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        out[x] = qRgb((c * k + 127) / 255, (m * k + 127) / 255, (y * k + 127) / 255);
    }
}

// Where the rows read so far stand: written, and converted to sRGB. Kept in memory, not in
// registers, so that they survive the longjmp of an error.
struct RowsRead
{
    JDIMENSION written = 0;
    JDIMENSION converted = 0;
};

// The rows written since the last conversion, converted to sRGB by `profile`.
void convertWrittenRows(uchar *bits, qsizetype bytesPerLine, int width, const ColorProfile &profile,
                        RowsRead &rows)
{
    for (; rows.converted < rows.written; ++rows.converted)
        profile.convertRowToSrgb(
            reinterpret_cast<QRgb *>(bits + qsizetype(rows.converted) * bytesPerLine), width);
}

// Rows are converted to sRGB in bands of this many, while they are still in the cache, and the
// conversion's tables stay there for a whole band rather than being pushed out by the decoder's
// own at each row.
constexpr JDIMENSION kConversionBandRows = 16;

// Phase 2: the pixels into `image` (already the output size), converted to sRGB by `profile`
// a band at a time (the last rows, up to a band, are left to the caller). Returns the rows
// written; a truncated baseline file stops at the row where its data ran out.
bool readPixels(JpegJob &job, uchar *bits, qsizetype bytesPerLine, JSAMPLE *cmykRow,
                const ColorProfile &profile, RowsRead *rows)
{
    if (setjmp(job.escape) != 0)
        return false;
    jpeg_start_decompress(&job.cinfo);
    // A progressive file has read all its input by now: every row shows what was there.
    const bool stopAtEnd = !jpeg_has_multiple_scans(&job.cinfo);
    const bool inverted = job.cinfo.saw_Adobe_marker != 0;
    while (job.cinfo.output_scanline < job.cinfo.output_height) {
        uchar *line = bits + qsizetype(job.cinfo.output_scanline) * bytesPerLine;
        JSAMPROW row = cmykRow != nullptr ? cmykRow : line;
        if (jpeg_read_scanlines(&job.cinfo, &row, 1) != 1)
            break;
        if (cmykRow != nullptr)
            cmykRowToRgb(cmykRow, reinterpret_cast<QRgb *>(line), job.cinfo.output_width, inverted);
        rows->written = job.cinfo.output_scanline;
        if (rows->written - rows->converted >= kConversionBandRows)
            convertWrittenRows(bits, bytesPerLine, int(job.cinfo.output_width), profile, *rows);
        if (stopAtEnd && job.reachedEnd)
            return true;
    }
    jpeg_finish_decompress(&job.cinfo);
    return true;
}

} // namespace

DecodedPicture decodeJpeg(QIODevice &input, const DecodeOptions &options)
{
    DecodedPicture result;
    auto job = std::make_unique<JpegJob>();
    prepare(*job);
    if (!readHeader(*job, input, options.minHeight, options.maxBytes)) {
        result.error = job->reachedEnd ? pictureProblem::endsEarly()
                                       : pictureProblem::damaged(QString::fromLatin1(job->message));
        return result;
    }
    const jpeg_decompress_struct &cinfo = job->cinfo;
    const JpegMetadata metadata = JpegMetadata::read(cinfo.marker_list);
    const int orientation = options.applyOrientation ? metadata.orientation : 1;
    result.fileSize =
        orientedSize(QSize(int(cinfo.image_width), int(cinfo.image_height)), orientation);
    const QSize outputSize(int(cinfo.output_width), int(cinfo.output_height));
    // The picture (twice when it is turned) and, for a progressive file, libjpeg's coefficients
    // (two bytes for each of the picture's samples) must all fit.
    const qint64 working =
        (jpeg_has_multiple_scans(&job->cinfo)
             ? qint64(cinfo.image_width) * cinfo.image_height * cinfo.num_components * 2
             : 0) +
        (swapsSides(orientation) ? bitmapBytes(outputSize) : 0);
    if (!options.claim(bitmapBytes(outputSize) + working)) {
        result.error = pictureProblem::tooLarge(result.fileSize);
        return result;
    }
    job->cinfo.mem->max_memory_to_use = long(options.maxBytes - bitmapBytes(outputSize));
    QImage image = allocatePicture(outputSize, QImage::Format_RGB32);
    if (image.isNull()) {
        result.error = pictureProblem::tooLarge(result.fileSize);
        return result;
    }
    std::vector<JSAMPLE> cmykRow;
    if (cinfo.out_color_space == JCS_CMYK)
        cmykRow.resize(size_t(cinfo.output_width) * 4);
    const ColorProfile profile =
        iccProfileFor(metadata.iccProfile, coloursOf(cinfo.jpeg_color_space), options);
    RowsRead rows;
    const bool finished = readPixels(*job, image.bits(), image.bytesPerLine(),
                                     cmykRow.empty() ? nullptr : cmykRow.data(), profile, &rows);
    convertWrittenRows(image.bits(), image.bytesPerLine(), image.width(), profile, rows);
    for (int y = int(rows.written); y < image.height(); ++y)
        std::fill_n(reinterpret_cast<QRgb *>(image.scanLine(y)), image.width(), kFillColour);
    if (job->reachedEnd)
        result.error = pictureProblem::endsEarly();
    else if (!finished || job->jerr.num_warnings > 0 || job->message[0] != '\0')
        result.error = pictureProblem::damaged(QString::fromLatin1(job->message));
    if (rows.written > 0 || finished) {
        result.image = orientedPicture(std::move(image), orientation);
        nameColorProfile(result, profile);
    }
    return result;
}

DecodedPicture decodeJpeg(QByteArrayView data, const DecodeOptions &options)
{
    return decodeBytesAsStream(data, options, decodeJpeg);
}

} // namespace lupora
