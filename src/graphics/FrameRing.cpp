// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/FrameRing.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// The most dropped frames whose pixels are kept for reuse.
constexpr std::size_t kSpareFrames = 4;

// The bytes a copy of `pixels` takes: its rows packed, whatever the stride of the memory it
// lies in (a screen cast's frame is shown in place, its rows the whole stream's width apart).
qint64 copyBytes(const QImage *pixels)
{
    return pixels ? qint64(pixels->width()) * pixels->height() * (pixels->depth() / 8) : 0;
}

bool sameShape(const QImage &kept, const QImage *pixels)
{
    return pixels ? kept.size() == pixels->size() && kept.format() == pixels->format()
                  : kept.isNull();
}

} // namespace

namespace lupora {

FrameRing::FrameRing(qint64 budgetBytes, qint64 keepMs)
    : m_budgetBytes(budgetBytes), m_keepMs(keepMs)
{
}

void FrameRing::record(const ScreenCapture &capture, qint64 atMs)
{
    const qint64 size = copyBytes(capture.pixels);
    // A frame stays while it was on the screen within the time kept: until the one after it
    // came. A still screen's one frame is kept however old it is.
    auto replacedAt = [this, atMs] { return m_frames.size() > 1 ? m_frames[1].atMs : atMs; };
    while (!m_frames.empty() && (m_bytes + size > m_budgetBytes || atMs - replacedAt() > m_keepMs))
        dropOldest();
    Recorded &newest = m_frames.emplace_back();
    // Into the buffer of a frame just dropped where it fits, so that a steady stream of frames
    // costs a copy each and no fresh memory.
    if (capture.pixels)
        newest.pixels = takeSpareLike(*capture.pixels);
    copyInto(newest, capture, atMs);
    m_bytes += newest.pixels.sizeInBytes();
    // The spares stay within what the budget leaves, so that the ring and they together never
    // hold more than it; the oldest go first (a zoom may have changed their size).
    while (!m_spares.empty() &&
           (m_spares.size() > kSpareFrames || m_bytes + m_spareBytes > m_budgetBytes)) {
        m_spareBytes -= m_spares.front().sizeInBytes();
        m_spares.erase(m_spares.begin());
    }
}

void FrameRing::copyInto(Recorded &kept, const ScreenCapture &capture, qint64 atMs)
{
    // A copy of its own, as the capture's pixels are the screen's buffer, which the next grab
    // overwrites.
    if (!capture.pixels) {
        kept.pixels = QImage();
    } else if (sameShape(kept.pixels, capture.pixels)) {
        const auto rowBytes =
            std::size_t(capture.pixels->width()) * std::size_t(capture.pixels->depth() / 8);
        for (int y = 0; y < kept.pixels.height(); ++y)
            std::memcpy(kept.pixels.scanLine(y), capture.pixels->constScanLine(y), rowBytes);
    } else {
        kept.pixels = capture.pixels->copy();
    }
    kept.capture = capture;
    kept.capture.pixels = kept.pixels.isNull() ? nullptr : &kept.pixels;
    kept.atMs = atMs;
}

QImage FrameRing::takeSpareLike(const QImage &pixels)
{
    const auto spare =
        std::find_if(m_spares.begin(), m_spares.end(), [&pixels](const QImage &kept) {
            return kept.size() == pixels.size() && kept.format() == pixels.format();
        });
    if (spare == m_spares.end())
        return {};
    QImage taken = std::move(*spare);
    m_spares.erase(spare);
    m_spareBytes -= taken.sizeInBytes();
    return taken;
}

void FrameRing::clear()
{
    m_frames.clear();
    m_spares.clear();
    m_spareBytes = 0;
    m_bytes = 0;
}

const ScreenCapture *FrameRing::frame(int back) const
{
    if (back < 0 || back >= count())
        return nullptr;
    return &m_frames[m_frames.size() - 1 - std::size_t(back)].capture;
}

qint64 FrameRing::offsetMs(int back) const
{
    if (back < 0 || back >= count())
        return 0;
    return m_frames[m_frames.size() - 1 - std::size_t(back)].atMs - m_frames.back().atMs;
}

void FrameRing::dropOldest()
{
    m_bytes -= m_frames.front().pixels.sizeInBytes();
    m_spareBytes += m_frames.front().pixels.sizeInBytes();
    m_spares.push_back(std::move(m_frames.front().pixels));
    m_frames.pop_front();
}

} // namespace lupora
