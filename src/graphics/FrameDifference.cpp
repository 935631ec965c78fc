// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/FrameDifference.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// How many guesses at a scroll are checked through the band: each stops at the first row that
// does not fit, but on a plain page many guesses fit for a while.
constexpr int kScrollGuesses = 4;
// Bands lower than this are copied as rows: nothing to gain from looking for a scroll.
constexpr int kLeastScrollBand = 8;

struct RowSpan
{
    int first = 0;
    int count = 0;
    int last() const { return first + count - 1; }
};

// The bytes of one row of `image`'s pixels, whatever the stride of the memory it lies in (a
// screen cast's frame is shown in place, its rows the whole stream's width apart).
std::size_t rowBytes(const QImage &image)
{
    return std::size_t(image.width()) * std::size_t(image.depth() / 8);
}

bool sameShape(const QImage &a, const QImage &b)
{
    return a.size() == b.size() && a.format() == b.format();
}

void copyRows(const QImage &from, int fromRow, QImage &to, int toRow, int count)
{
    const std::size_t bytes = rowBytes(to);
    for (int y = 0; y < count; ++y)
        std::memcpy(to.scanLine(toRow + y), from.constScanLine(fromRow + y), bytes);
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

// How far every row of `band` that stayed in it moved from `before` to `after` (positive: down),
// by at most half the band; 0 where they did not all move one way.
int scrollBetween(const QImage &before, const QImage &after, RowSpan band)
{
    const std::size_t bytes = rowBytes(before);
    const auto same = [&](int afterRow, int beforeRow) {
        return std::memcmp(after.constScanLine(afterRow), before.constScanLine(beforeRow), bytes) ==
               0;
    };
    const auto movedBy = [&](int by) {
        for (int y = std::max(band.first, band.first + by);
             y <= std::min(band.last(), band.last() + by); ++y) {
            if (!same(y, y - by))
                return false;
        }
        return true;
    };
    int guesses = 0;
    for (int by = 1; by <= band.count / 2; ++by) {
        for (const int guess : {-by, by}) {
            // One row where it would be if all moved so; then all of them.
            const bool rowFits = guess < 0 ? same(band.first, band.first - guess)
                                           : same(band.last(), band.last() - guess);
            if (!rowFits)
                continue;
            if (movedBy(guess))
                return guess;
            if (++guesses == kScrollGuesses)
                return 0;
        }
    }
    return 0;
}

// Moves the rows of `band` in `shown` by `by` (positive: down) and takes the rows that come in
// from `source`, where they begin at `sourceRow`; returns the rows that went out.
QImage scrollRows(QImage &shown, RowSpan band, int by, const QImage &source, int sourceRow)
{
    const int moved = std::abs(by);
    const int outFirst = by > 0 ? band.last() - moved + 1 : band.first;
    const int inFirst = by > 0 ? band.first : band.last() - moved + 1;
    QImage out(shown.width(), moved, shown.format());
    copyRows(shown, outFirst, out, 0, moved);
    const int staying = band.count - moved;
    uchar *from = shown.scanLine(by > 0 ? band.first : band.first + moved);
    uchar *to = shown.scanLine(by > 0 ? band.first + moved : band.first);
    std::memmove(to, from, std::size_t(staying) * std::size_t(shown.bytesPerLine()));
    copyRows(source, sourceRow, shown, inFirst, moved);
    return out;
}

} // namespace

namespace lupora {

FrameDifference FrameDifference::between(QImage &shown, const QImage *next, const Copier &copy)
{
    FrameDifference difference;
    const bool comparable = next && sameShape(shown, *next);
    const RowSpan span = comparable ? differingRows(shown, *next) : RowSpan{};
    if (comparable && span.count == 0)
        return difference;
    if (comparable && span.count >= kLeastScrollBand) {
        if (const int by = scrollBetween(shown, *next, span); by != 0) {
            const int inFirst = by > 0 ? span.first : span.last() + by + 1;
            difference.m_rows = scrollRows(shown, span, by, *next, inFirst);
            difference.m_firstRow = span.first;
            difference.m_bandRows = span.count;
            difference.m_scroll = -by;
            return difference;
        }
    }
    // Where most rows changed the whole frame goes aside as it is, which copies once rather
    // than twice.
    if (!comparable || span.count > shown.height() / 2) {
        difference.m_whole = true;
        difference.m_rows = std::exchange(shown, next ? copy(*next) : QImage());
        return difference;
    }
    difference.m_firstRow = span.first;
    difference.m_rows = QImage(shown.width(), span.count, shown.format());
    copyRows(shown, span.first, difference.m_rows, 0, span.count);
    copyRows(*next, span.first, shown, span.first, span.count);
    return difference;
}

void FrameDifference::swapInto(QImage &shown)
{
    if (m_whole) {
        shown.swap(m_rows);
    } else if (m_scroll != 0) {
        m_rows = scrollRows(shown, {m_firstRow, m_bandRows}, m_scroll, m_rows, 0);
        m_scroll = -m_scroll;
    } else {
        const std::size_t bytes = rowBytes(m_rows);
        for (int y = 0; y < m_rows.height(); ++y) {
            uchar *row = shown.scanLine(m_firstRow + y);
            std::swap_ranges(row, row + bytes, m_rows.scanLine(y));
        }
    }
}

QImage FrameDifference::takeWholeFrame()
{
    return m_whole ? std::exchange(m_rows, QImage()) : QImage();
}

} // namespace lupora
