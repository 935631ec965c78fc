// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/portal/StreamFrame.h"

#include <utility>

namespace lupora {

namespace {

// BGRx read as 32-bit words of this machine is Format_RGB32, which is what lets it be shown in
// place.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "stream pixels are read as little-endian words");

constexpr int BytesPerPixel = 4;

bool inRgb32Order(StreamPixelFormat format)
{
    return format == StreamPixelFormat::BGRx || format == StreamPixelFormat::BGRA;
}

bool readable(const StreamBuffer &buffer)
{
    if (!buffer.data || buffer.size.isEmpty() ||
        buffer.stride < buffer.size.width() * BytesPerPixel)
        return false;
    const qsizetype needed =
        buffer.stride * (buffer.size.height() - 1) + qsizetype(buffer.size.width()) * BytesPerPixel;
    return buffer.bytes >= needed;
}

// Copies `width` pixels with red and blue swapped; the top byte stays as it was.
void copySwappingRedAndBlue(const quint32 *in, quint32 *out, int width)
{
    for (int x = 0; x < width; ++x) {
        const quint32 p = in[x];
        out[x] = (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
    }
}

} // namespace

bool StreamFrame::take(const StreamBuffer &buffer)
{
    const QRect before = area();
    if (!readable(buffer)) {
        clear();
        return false;
    }
    keepLastGrab();
    m_buffer = buffer;
    m_buffer->damage.reset();
    if (buffer.pointer)
        m_pointer = *buffer.pointer + m_origin;
    const QRect streamRect(QPoint(0, 0), buffer.size);
    if (area() != before || !buffer.damage) {
        // A new size or place: what the old frame covered and the new one does not turns black.
        m_filter.add(before);
        addDamage(streamRect);
    } else {
        for (const QRect &part : *buffer.damage)
            addDamage(part & streamRect);
    }
    return true;
}

void StreamFrame::clear()
{
    keepLastGrab();
    m_filter.add(area());
    m_buffer.reset();
    m_pointer.reset();
}

void StreamFrame::setOrigin(QPoint origin)
{
    if (origin == m_origin)
        return;
    m_filter.add(area());
    m_origin = origin;
    m_filter.add(area());
}

QRect StreamFrame::area() const
{
    return m_buffer ? QRect(m_origin, m_buffer->size) : QRect();
}

void StreamFrame::keepLastGrab()
{
    // The view may paint the last grab again before its next tick (an expose), and the buffer it
    // lies in goes back to the stream, which writes the next frames there or unmaps it.
    if (!m_view.isNull() && m_buffer)
        m_view = m_view.copy();
}

void StreamFrame::addDamage(const QRect &streamPart)
{
    if (!streamPart.isEmpty())
        m_filter.add(streamPart.translated(m_origin));
}

ScreenCapture StreamFrame::grabVisible(const QRect &wanted)
{
    const QRect held = wanted & area();
    if (held.isEmpty())
        return {wanted, QRect(), nullptr};
    const QImage &pixels = pixelsOf(held.translated(-m_origin));
    if (pixels.isNull())
        return {wanted, QRect(), nullptr};
    return {wanted, held, &pixels};
}

const QImage &StreamFrame::pixelsOf(const QRect &part)
{
    const StreamBuffer &buffer = *m_buffer;
    const uchar *first = buffer.data + part.y() * buffer.stride + part.x() * BytesPerPixel;
    if (inRgb32Order(buffer.format)) {
        // A view is made again only when the part or the buffer moved.
        if (m_view.constBits() != first || m_view.size() != part.size() ||
            m_view.bytesPerLine() != buffer.stride)
            m_view =
                QImage(first, part.width(), part.height(), buffer.stride, QImage::Format_RGB32);
        return m_view;
    }
    if (m_converted.size() != part.size())
        m_converted = QImage(part.size(), QImage::Format_RGB32);
    if (m_converted.isNull())
        return m_converted;
    for (int y = 0; y < part.height(); ++y)
        copySwappingRedAndBlue(reinterpret_cast<const quint32 *>(first + y * buffer.stride),
                               reinterpret_cast<quint32 *>(m_converted.scanLine(y)), part.width());
    return m_converted;
}

bool StreamFrame::contentsChanged(const QRect &wanted)
{
    const bool moved = m_filter.watch(wanted, m_ownWindow);
    const bool changed = std::exchange(m_firstQuestion, false) || m_filter.hasChanges();
    // A new area starts afresh: drawing outside the part watched before is known only as a box,
    // which would keep reporting changes for every later area it touches.
    if (moved)
        m_filter.forgetAll();
    else
        m_filter.clearChanges();
    return changed;
}

} // namespace lupora
