// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/FrameRing.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// The most dropped whole frames kept for reuse.
constexpr std::size_t kSpareFrames = 4;

struct RowSpan
{
    int first = 0;
    int count = 0;
};

// The bytes of one row of `image`'s pixels, whatever the stride of the memory it lies in (a
// screen cast's frame is shown in place, its rows the whole stream's width apart).
std::size_t rowBytes(const QImage &image)
{
    return std::size_t(image.width()) * std::size_t(image.depth() / 8);
}

bool sameShape(const QImage &kept, const QImage &pixels)
{
    return kept.size() == pixels.size() && kept.format() == pixels.format();
}

// The rows from the first to the last in which two images of one shape differ.
RowSpan differingRows(const QImage &a, const QImage &b)
{
    const std::size_t bytes = rowBytes(a);
    const auto rowDiffers = [&](int y) {
        return std::memcmp(a.constScanLine(y), b.constScanLine(y), bytes) != 0;
    };
    int first = 0;
    while (first < a.height() && !rowDiffers(first))
        ++first;
    if (first == a.height())
        return {};
    int last = a.height() - 1;
    while (last > first && !rowDiffers(last))
        --last;
    return {first, last - first + 1};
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
        m_shown = copyOf(capture.pixels);
    } else {
        show(count() - 1);
        Difference difference = takeDifference(capture.pixels);
        m_bytes += difference.rows.sizeInBytes();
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

QImage FrameRing::copyOf(const QImage *pixels)
{
    if (!pixels)
        return {};
    const auto spare = std::find_if(m_spares.begin(), m_spares.end(), [pixels](const QImage &kept) {
        return sameShape(kept, *pixels);
    });
    if (spare == m_spares.end())
        return pixels->copy();
    QImage copy = std::move(*spare);
    m_spares.erase(spare);
    m_spareBytes -= copy.sizeInBytes();
    const std::size_t bytes = rowBytes(copy);
    for (int y = 0; y < copy.height(); ++y)
        std::memcpy(copy.scanLine(y), pixels->constScanLine(y), bytes);
    return copy;
}

FrameRing::Difference FrameRing::takeDifference(const QImage *pixels)
{
    Difference difference;
    const RowSpan span =
        pixels && sameShape(m_shown, *pixels) ? differingRows(m_shown, *pixels) : RowSpan{0, -1};
    // Where most rows changed (the pointer moved the area, a page scrolled), the whole frame
    // goes aside as it is, which copies once rather than twice.
    if (span.count < 0 || span.count > m_shown.height() / 2) {
        difference.whole = true;
        difference.rows = std::exchange(m_shown, copyOf(pixels));
        return difference;
    }
    difference.firstRow = span.first;
    if (span.count == 0)
        return difference;
    difference.rows = QImage(m_shown.width(), span.count, m_shown.format());
    const std::size_t bytes = rowBytes(m_shown);
    for (int y = 0; y < span.count; ++y) {
        std::memcpy(difference.rows.scanLine(y), m_shown.constScanLine(span.first + y), bytes);
        std::memcpy(m_shown.scanLine(span.first + y), pixels->constScanLine(span.first + y), bytes);
    }
    return difference;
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
        swap(m_frames[std::size_t(--m_shownIndex)].toNext);
    while (m_shownIndex < index)
        swap(m_frames[std::size_t(m_shownIndex++)].toNext);
}

void FrameRing::swap(Difference &difference)
{
    if (difference.whole) {
        m_shown.swap(difference.rows);
        return;
    }
    const std::size_t bytes = rowBytes(difference.rows);
    for (int y = 0; y < difference.rows.height(); ++y) {
        uchar *shown = m_shown.scanLine(difference.firstRow + y);
        std::swap_ranges(shown, shown + bytes, difference.rows.scanLine(y));
    }
}

void FrameRing::dropOldest()
{
    // Only ever while the newest is shown: the oldest's difference holds its own rows.
    Difference &oldest = m_frames.front().toNext;
    m_bytes -= oldest.rows.sizeInBytes();
    if (oldest.whole && !oldest.rows.isNull()) {
        m_spareBytes += oldest.rows.sizeInBytes();
        m_spares.push_back(std::move(oldest.rows));
    }
    m_frames.pop_front();
    --m_shownIndex;
}

} // namespace lupora
