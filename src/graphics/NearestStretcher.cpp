// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/NearestStretcher.h"

#include <cstdint>
#include <cstring>

namespace lupora {

int NearestSourceIndex(int dst, int srcLen, int dstLen)
{
    if (dstLen <= 0)
        return 0;
    // 64-bit product: a zoomed picture times a source length overflows 32 bits. Both factors
    // are non-negative here, so the integer division is the floor.
    return int(std::int64_t(dst) * srcLen / dstLen);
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

    prepareColumns(
        {from.left(), from.width(), to.width(), visible.left() - to.left(), visible.width()});

    uchar *dstBits = dst.bits(); // detaches a shared destination once, before the loop
    const qsizetype dstStride = dst.bytesPerLine();
    const uchar *srcBits = src.constBits();
    const qsizetype srcStride = src.bytesPerLine();
    const size_t rowBytes = size_t(visible.width()) * sizeof(quint32);
    const int *columns = m_columns.data();
    const int count = visible.width();
    int previousSourceRow = -1;
    const quint32 *previousOut = nullptr;
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        const int sourceRow =
            from.top() + NearestSourceIndex(y - to.top(), from.height(), to.height());
        auto *out = reinterpret_cast<quint32 *>(dstBits + y * dstStride) + visible.left();
        if (sourceRow == previousSourceRow) {
            std::memcpy(out, previousOut, rowBytes);
        } else {
            const auto *in = reinterpret_cast<const quint32 *>(srcBits + sourceRow * srcStride);
            if (m_identityColumns) {
                std::memcpy(out, in + columns[0], rowBytes);
            } else {
                for (int i = 0; i < count; ++i)
                    out[i] = in[columns[i]];
            }
        }
        previousSourceRow = sourceRow;
        previousOut = out;
    }
}

void NearestStretcher::prepareColumns(const ColumnGeometry &geometry)
{
    if (geometry == m_geometry && !m_columns.empty())
        return;
    m_geometry = geometry;
    m_columns.resize(size_t(geometry.columnCount));
    m_identityColumns = geometry.srcWidth == geometry.dstWidth;
    for (int i = 0; i < geometry.columnCount; ++i)
        m_columns[size_t(i)] =
            geometry.srcLeft +
            NearestSourceIndex(geometry.firstColumn + i, geometry.srcWidth, geometry.dstWidth);
}

} // namespace lupora
