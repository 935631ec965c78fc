// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/NearestStretcher.h"

#include "pixels/PixelCopy.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace lupora {

namespace {

// Every row below is written with an opaque top byte: screen captures leave it as the X server
// gave it, and setting it as the row is written costs nothing, where a pass over the capture
// would not.

// Writes each of `pairs` source pixels twice: the 200 % row, in a loop the compiler vectorises.
void doublePixels(const quint32 *in, quint32 *out, int pairs)
{
    for (int j = 0; j < pairs; ++j) {
        out[2 * j] = in[j] | OpaqueBits;
        out[2 * j + 1] = in[j] | OpaqueBits;
    }
}

void fillOpaqueBlack(QImage &image, const QRect &area)
{
    if (area.isEmpty())
        return;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto *row = reinterpret_cast<quint32 *>(image.scanLine(y)) + area.left();
        std::fill_n(row, area.width(), OpaqueBits);
    }
}

// Paints `outer` black but for `inner` (empty, or inside outer), band by band: the rows above and
// below inner, then the parts left and right of it. No region is built, as this runs every tick.
void fillOpaqueBlackAround(QImage &image, const QRect &outer, const QRect &inner)
{
    if (inner.isEmpty()) {
        fillOpaqueBlack(image, outer);
        return;
    }
    fillOpaqueBlack(image, QRect(outer.topLeft(), QPoint(outer.right(), inner.top() - 1)));
    fillOpaqueBlack(image, QRect(QPoint(outer.left(), inner.bottom() + 1), outer.bottomRight()));
    fillOpaqueBlack(
        image, QRect(QPoint(outer.left(), inner.top()), QPoint(inner.left() - 1, inner.bottom())));
    fillOpaqueBlack(image, QRect(QPoint(inner.right() + 1, inner.top()),
                                 QPoint(outer.right(), inner.bottom())));
}

} // namespace

int NearestSourceIndex(int dst, int srcLen, int dstLen)
{
    if (dstLen <= 0)
        return 0;
    // 64-bit product: a zoomed picture times a source length overflows 32 bits. Both factors
    // are non-negative here, so the integer division is the floor.
    return int(std::int64_t(dst) * srcLen / dstLen);
}

int NearestCellStart(int src, int srcLen, int dstLen)
{
    if (srcLen <= 0)
        return 0;
    return int((std::int64_t(src) * dstLen + srcLen - 1) / srcLen);
}

void NearestStretcher::stretch(const QImage &src, QImage &dst)
{
    stretch(src, src.rect(), dst, dst.rect());
}

void NearestStretcher::stretch(const QImage &src, const QRect &from, QImage &dst, const QRect &to)
{
    stretch(src, from, dst, to, dst.rect());
}

void NearestStretcher::stretch(const QImage &src, const QRect &from, QImage &dst, const QRect &to,
                               const QRect &clip)
{
    const QRect visible = to & dst.rect() & clip;
    if (from.isEmpty() || visible.isEmpty() || !src.rect().contains(from) || src.depth() != 32 ||
        dst.depth() != 32)
        return;
    stretchRows(src, QPoint(0, 0), from, dst, to, visible);
}

void NearestStretcher::stretchPart(const QImage &src, const QRect &held, const QRect &from,
                                   QImage &dst, const QRect &to, const QRect &clip)
{
    const QRect visible = to & dst.rect() & clip;
    if (visible.isEmpty() || dst.depth() != 32)
        return;
    QRect drawn; // an empty `from` is a picture with nothing in it: all black
    const QRect shown = held & from;
    if (!shown.isEmpty() && src.size() == held.size() && src.depth() == 32) {
        const auto cellStart = [](int c, int fromStart, int fromLen, int toStart, int toLen) {
            return toStart + NearestCellStart(c - fromStart, fromLen, toLen);
        };
        const QPoint topLeft(
            cellStart(shown.left(), from.left(), from.width(), to.left(), to.width()),
            cellStart(shown.top(), from.top(), from.height(), to.top(), to.height()));
        const QPoint pastEnd(
            cellStart(shown.right() + 1, from.left(), from.width(), to.left(), to.width()),
            cellStart(shown.bottom() + 1, from.top(), from.height(), to.top(), to.height()));
        drawn = QRect(topLeft, pastEnd - QPoint(1, 1)) & visible;
    }
    fillOpaqueBlackAround(dst, visible, drawn);
    if (!drawn.isEmpty())
        stretchRows(src, held.topLeft(), from, dst, to, drawn);
}

void NearestStretcher::stretchRows(const QImage &src, QPoint srcOrigin, const QRect &from,
                                   QImage &dst, const QRect &to, const QRect &drawn)
{
    prepareColumns({from.left() - srcOrigin.x(), from.width(), to.width(), drawn.left() - to.left(),
                    drawn.width()});

    uchar *dstBits = dst.bits(); // detaches a shared destination once, before the loop
    const qsizetype dstStride = dst.bytesPerLine();
    const uchar *srcBits = src.constBits();
    const qsizetype srcStride = src.bytesPerLine();
    const size_t rowBytes = size_t(drawn.width()) * sizeof(quint32);
    int previousSourceRow = -1;
    const quint32 *previousOut = nullptr;
    for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
        const int sourceRow = from.top() - srcOrigin.y() +
                              NearestSourceIndex(y - to.top(), from.height(), to.height());
        auto *out = reinterpret_cast<quint32 *>(dstBits + y * dstStride) + drawn.left();
        if (sourceRow == previousSourceRow)
            std::memcpy(out, previousOut, rowBytes);
        else
            stretchRow(reinterpret_cast<const quint32 *>(srcBits + sourceRow * srcStride), out);
        previousSourceRow = sourceRow;
        previousOut = out;
    }
}

void NearestStretcher::stretchRow(const quint32 *in, quint32 *out) const
{
    const int *columns = m_columns.data();
    const int count = int(m_columns.size());
    switch (m_rowKind) {
    case RowKind::Copy:
        copyRowOpaque(in + columns[0], out, count);
        return;
    case RowKind::Double: {
        // A written run may start on the second half of a cell: that pixel stands alone.
        int i = m_geometry.firstColumn % 2;
        if (i == 1)
            out[0] = in[columns[0]] | OpaqueBits;
        const int pairs = (count - i) / 2;
        if (pairs > 0)
            doublePixels(in + columns[i], out + i, pairs);
        i += 2 * pairs;
        if (i < count)
            out[i] = in[columns[i]] | OpaqueBits;
        return;
    }
    case RowKind::Gather:
        for (int i = 0; i < count; ++i)
            out[i] = in[columns[i]] | OpaqueBits;
        return;
    }
}

void NearestStretcher::prepareColumns(const ColumnGeometry &geometry)
{
    if (geometry == m_geometry && !m_columns.empty())
        return;
    m_geometry = geometry;
    m_columns.resize(size_t(geometry.columnCount));
    if (geometry.dstWidth == geometry.srcWidth)
        m_rowKind = RowKind::Copy;
    else if (geometry.dstWidth == 2 * geometry.srcWidth)
        m_rowKind = RowKind::Double;
    else
        m_rowKind = RowKind::Gather;
    for (int i = 0; i < geometry.columnCount; ++i)
        m_columns[size_t(i)] =
            geometry.srcLeft +
            NearestSourceIndex(geometry.firstColumn + i, geometry.srcWidth, geometry.dstWidth);
}

} // namespace lupora
