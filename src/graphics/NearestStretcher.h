// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>

#include <vector>

namespace lupora {

// The one nearest-pixel mapping of every stretch in the program: destination pixel `dst` of a
// run of `dstLen` pixels shows source pixel floor(dst * srcLen / dstLen) of a run of `srcLen`.
// Rows and columns are repeated or dropped, never blended. The cell of source pixel c therefore
// starts at destination pixel ceil(c * dstLen / srcLen). 0 when dstLen is not positive.
int NearestSourceIndex(int dst, int srcLen, int dstLen);

// The first destination pixel that shows source pixel `src` (or lies past it): ceil(src * dstLen /
// srcLen). Source pixels [a, b) are shown by destination pixels [NearestCellStart(a),
// NearestCellStart(b)). 0 when srcLen is not positive.
int NearestCellStart(int src, int srcLen, int dstLen);

// Nearest-pixel stretch between 32-bit images; the pixels written are opaque (top byte 0xff)
// whatever the source's top byte holds. The column table is kept while the geometry
// stays the same, and a destination row that repeats the previous source row is one memcpy, so
// a steady stream of same-sized frames allocates nothing and runs close to memcpy speed.
class NearestStretcher
{
public:
    // The whole of `src` into the whole of `dst`.
    void stretch(const QImage &src, QImage &dst);

    // The part `from` of `src` scaled to fill the rectangle `to` of `dst`. `to` may reach past
    // dst's edges (for example a scrolled view of a large zoomed picture): only the pixels of
    // `to` that lie inside `dst` (and inside `clip`, when given) are written, and each shows the
    // source pixel the full mapping from `from` to `to` gives it, so partial and whole stretches
    // agree pixel for pixel. `from` must lie inside `src`; otherwise nothing is drawn. Both
    // images must have 32 bits per pixel.
    void stretch(const QImage &src, const QRect &from, QImage &dst, const QRect &to);
    void stretch(const QImage &src, const QRect &from, QImage &dst, const QRect &to,
                 const QRect &clip);

    // The same for a source that holds only part of the picture `from` lies in: `src` holds the
    // pixels of `held` (in the coordinates of `from`, top-left at src's 0, 0). Destination pixels
    // whose source pixel lies outside `held` are painted black, so the result equals a stretch of
    // the whole picture with black outside `held`, while only `held` needs memory.
    void stretchPart(const QImage &src, const QRect &held, const QRect &from, QImage &dst,
                     const QRect &to, const QRect &clip);

private:
    struct ColumnGeometry
    {
        int srcLeft = 0;
        int srcWidth = 0;
        int dstWidth = 0;
        int firstColumn = 0; // first written column, counted from the left of `to`
        int columnCount = 0;
        friend bool operator==(const ColumnGeometry &, const ColumnGeometry &) = default;
    };

    // How a row is made: a plain copy at 100 %, pixel doubling at 200 %, else the column table.
    enum class RowKind { Copy, Double, Gather };

    // Writes the pixels of `drawn` (inside dst and `to`), reading src as the part of the
    // picture whose top-left is `srcOrigin` in the coordinates of `from`.
    void stretchRows(const QImage &src, QPoint srcOrigin, const QRect &from, QImage &dst,
                     const QRect &to, const QRect &drawn);
    void prepareColumns(const ColumnGeometry &geometry);
    void stretchRow(const quint32 *in, quint32 *out) const;

    ColumnGeometry m_geometry;
    RowKind m_rowKind = RowKind::Gather;
    std::vector<int> m_columns; // source column of each written destination column
};

} // namespace lupora
