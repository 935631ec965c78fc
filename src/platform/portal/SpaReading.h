// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/portal/StreamBuffer.h"

#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

struct spa_buffer;
struct spa_pod;

namespace lupora {

// The picture format a PipeWire video stream agreed on.
struct StreamVideoFormat
{
    StreamPixelFormat pixels = StreamPixelFormat::BGRx;
    QSize size;

    friend bool operator==(const StreamVideoFormat &, const StreamVideoFormat &) = default;
};

// The raw video format described by a Format parameter; nothing when it is not raw video of one
// of the byte orders Lupora reads, or has no size.
std::optional<StreamVideoFormat> readVideoFormat(const spa_pod *format);

// What a PipeWire buffer of a stream in `format` holds: its picture (no data when it carries
// none: a buffer in memory Lupora cannot map, a corrupted or empty chunk, or one that brings
// only the pointer), the parts drawn (kept in `damage`, whose memory is reused from buffer to
// buffer) and the pointer's position, both in stream coordinates, when its metadata says so.
StreamBuffer readSpaBuffer(const spa_buffer &buffer, const StreamVideoFormat &format,
                           std::vector<QRect> &damage);

} // namespace lupora
