// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/portal/SpaReading.h"

#include <spa/buffer/buffer.h>
#include <spa/buffer/meta.h>
#include <spa/param/video/format-utils.h>

namespace lupora {

namespace {

// Turns a format pod or a buffer from libspa into the plain types the frame code works with. The
// format has to be read first, because readSpaBuffer needs it to give the picture its size and
// pixel order. It then fills one StreamBuffer from three independent sources: picture, damage and
// pointer. The pixels are not copied, so the result points into the buffer's memory and into the
// caller's damage vector, and holds only while both stay untouched.
std::optional<StreamPixelFormat> pixelFormatOf(spa_video_format format)
{
    switch (format) {
    case SPA_VIDEO_FORMAT_BGRx:
        return StreamPixelFormat::BGRx;
    case SPA_VIDEO_FORMAT_RGBx:
        return StreamPixelFormat::RGBx;
    case SPA_VIDEO_FORMAT_BGRA:
        return StreamPixelFormat::BGRA;
    case SPA_VIDEO_FORMAT_RGBA:
        return StreamPixelFormat::RGBA;
    default:
        return std::nullopt;
    }
}

void readDamage(const spa_buffer &buffer, std::vector<QRect> &damage, StreamBuffer &out)
{
    // Cleared before the metadata is looked for, so a buffer without any cannot pass on the
    // rectangles of the one before.
    damage.clear();
    const spa_meta *meta = spa_buffer_find_meta(&buffer, SPA_META_VideoDamage);
    if (!meta || !meta->data)
        return;
    const auto *region = static_cast<const spa_meta_region *>(meta->data);
    const auto *end = static_cast<const spa_meta_region *>(spa_meta_end(meta));
    // The list ends at the first empty region.
    for (; region + 1 <= end && spa_meta_region_is_valid(region); ++region)
        damage.emplace_back(region->region.position.x, region->region.position.y,
                            int(region->region.size.width), int(region->region.size.height));
    // Metadata without a region tells nothing: the whole buffer counts as drawn.
    if (!damage.empty())
        out.damage = std::span<const QRect>(damage);
}

void readPointer(const spa_buffer &buffer, StreamBuffer &out)
{
    const auto *cursor = static_cast<const spa_meta_cursor *>(
        spa_buffer_find_meta_data(&buffer, SPA_META_Cursor, sizeof(spa_meta_cursor)));
    // An id of 0 brings no news of the pointer.
    if (cursor && cursor->id != 0)
        out.pointer = QPoint(cursor->position.x, cursor->position.y);
}

void readPicture(const spa_buffer &buffer, const StreamVideoFormat &format, StreamBuffer &out)
{
    if (buffer.n_datas < 1 || !buffer.datas)
        return;
    const spa_data &data = buffer.datas[0];
    if ((data.type != SPA_DATA_MemPtr && data.type != SPA_DATA_MemFd) || !data.data ||
        !data.chunk || (data.chunk->flags & SPA_CHUNK_FLAG_CORRUPTED) || data.chunk->size == 0)
        return;
    const spa_chunk &chunk = *data.chunk;
    // The offset wraps around the size of the memory: with maxsize 4096, an offset of 5000 becomes
    // 904. A maxsize of 0 cannot be divided by, so it gives offset 0 and the next check turns the
    // buffer away.
    const quint32 offset = data.maxsize ? chunk.offset % data.maxsize : 0;
    if (offset >= data.maxsize)
        return;
    out.format = format.pixels;
    out.size = format.size;
    // Without a positive stride the rows are taken as packed: a width of 1920 gives 7680 bytes.
    out.stride = chunk.stride > 0 ? chunk.stride : qsizetype(format.size.width()) * 4;
    out.data = static_cast<const uchar *>(data.data) + offset;
    // Stops at the end of the memory: from offset 904 of 4096, a chunk of 4096 bytes yields 3192.
    out.bytes = qMin<qsizetype>(chunk.size, data.maxsize - offset);
}

} // namespace

std::optional<StreamVideoFormat> readVideoFormat(const spa_pod *format)
{
    if (!format)
        return std::nullopt;
    uint32_t mediaType = 0;
    uint32_t mediaSubtype = 0;
    if (spa_format_parse(format, &mediaType, &mediaSubtype) < 0 ||
        mediaType != SPA_MEDIA_TYPE_video || mediaSubtype != SPA_MEDIA_SUBTYPE_raw)
        return std::nullopt;
    spa_video_info_raw info{};
    if (spa_format_video_raw_parse(format, &info) < 0)
        return std::nullopt;
    const std::optional<StreamPixelFormat> pixels = pixelFormatOf(info.format);
    // A width or height beyond the range of int turns negative here, so isEmpty() rejects it along
    // with zero.
    const QSize size(int(info.size.width), int(info.size.height));
    if (!pixels || size.isEmpty())
        return std::nullopt;
    return StreamVideoFormat{*pixels, size};
}

StreamBuffer readSpaBuffer(const spa_buffer &buffer, const StreamVideoFormat &format,
                           std::vector<QRect> &damage)
{
    StreamBuffer out;
    readPicture(buffer, format, out);
    readDamage(buffer, damage, out);
    readPointer(buffer, out);
    return out;
}

} // namespace lupora
