// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/FrameRing.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// The most dropped whole frames kept for reuse.
constexpr std::size_t kSpareFrames = 4;

// Whether a spare can take a copy of `pixels`.
bool sameShape(const QImage &kept, const QImage &pixels)
{
    return kept.size() == pixels.size() && kept.format() == pixels.format();
}

} // namespace

namespace lupora {

FrameRing::FrameRing(qint64 budgetBytes, qint64 keepMs)
    : m_budgetBytes(budgetBytes), m_keepMs(keepMs)
{
}

void FrameRing::record(const ScreenCapture &capture, qint64 atMs)
{
    m_bytes -= m_shown.sizeInBytes();
    if (m_frames.empty()) {
        m_shown = capture.pixels ? copyOf(*capture.pixels) : QImage();
    } else {
        show(count() - 1);
        FrameDifference difference = FrameDifference::between(
            m_shown, capture.pixels, [this](const QImage &pixels) { return copyOf(pixels); });
        m_bytes += difference.bytes();
        m_frames.back().toNext = std::move(difference);
    }
    m_bytes += m_shown.sizeInBytes();
    Recorded &newest = m_frames.emplace_back();
    newest.capture = capture;
    newest.capture.pixels = m_shown.isNull() ? nullptr : &m_shown;
    newest.atMs = atMs;
    m_shownIndex = count() - 1;
    // A frame stays while it was on the screen within the time kept: until the one after it
    // came. A still screen's one frame is kept however old it is.
    while (count() > 1 && (m_bytes > m_budgetBytes || atMs - m_frames[1].atMs > m_keepMs))
        dropOldest();
    // The spares stay within what the budget leaves, so that the ring and they together never
    // hold more than it; the oldest go first (a zoom may have changed their size).
    while (!m_spares.empty() &&
           (m_spares.size() > kSpareFrames || m_bytes + m_spareBytes > m_budgetBytes)) {
        m_spareBytes -= m_spares.front().sizeInBytes();
        m_spares.erase(m_spares.begin());
    }
}

QImage FrameRing::copyOf(const QImage &pixels)
{
    const auto spare =
        std::find_if(m_spares.begin(), m_spares.end(),
                     [&pixels](const QImage &kept) { return sameShape(kept, pixels); });
    if (spare == m_spares.end())
        return pixels.copy();
    QImage copy = std::move(*spare);
    m_spares.erase(spare);
    m_spareBytes -= copy.sizeInBytes();
    const auto rowBytes = std::size_t(copy.width()) * std::size_t(copy.depth() / 8);
    for (int y = 0; y < copy.height(); ++y)
        std::memcpy(copy.scanLine(y), pixels.constScanLine(y), rowBytes);
    return copy;
}

void FrameRing::clear()
{
    m_frames.clear();
    m_spares.clear();
    m_spareBytes = 0;
    m_shown = QImage();
    m_shownIndex = -1;
    m_bytes = 0;
}

const ScreenCapture *FrameRing::frame(int back)
{
    if (back < 0 || back >= count())
        return nullptr;
    const int index = count() - 1 - back;
    show(index);
    ScreenCapture &capture = m_frames[std::size_t(index)].capture;
    capture.pixels = m_shown.isNull() ? nullptr : &m_shown;
    return &capture;
}

qint64 FrameRing::offsetMs(int back) const
{
    if (back < 0 || back >= count())
        return 0;
    return m_frames[m_frames.size() - 1 - std::size_t(back)].atMs - m_frames.back().atMs;
}

void FrameRing::show(int index)
{
    while (m_shownIndex > index)
        m_frames[std::size_t(--m_shownIndex)].toNext.swapInto(m_shown);
    while (m_shownIndex < index)
        m_frames[std::size_t(m_shownIndex++)].toNext.swapInto(m_shown);
}

void FrameRing::dropOldest()
{
    // Only ever while the newest is shown: the oldest's difference holds its own rows.
    FrameDifference &oldest = m_frames.front().toNext;
    m_bytes -= oldest.bytes();
    if (QImage whole = oldest.takeWholeFrame(); !whole.isNull()) {
        m_spareBytes += whole.sizeInBytes();
        m_spares.push_back(std::move(whole));
    }
    m_frames.pop_front();
    --m_shownIndex;
}

} // namespace lupora
