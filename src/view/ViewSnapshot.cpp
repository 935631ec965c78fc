// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ViewSnapshot.h"

#include "codecs/BmpWriter.h"
#include "codecs/PngWriter.h"

namespace lupora {

namespace {

// Everything here turns on one number kept beside the picture, its zoom percent. At 100 the stored
// picture goes straight to the BMP or PNG writer or to the caller; at another zoom the writers
// pull stretched rows band by band through rowsInto(), while image() has the stretched picture
// rendered whole. The writers are given size() up front, so it has to agree with the rows that
// rowsInto() makes.
constexpr int kAsIs = 100;

} // namespace

ViewSnapshot::ViewSnapshot(QImage picture, int zoomPercent)
    : m_picture(std::move(picture)), m_zoomPercent(zoomPercent)
{
}

ViewSnapshot ViewSnapshot::asIs(QImage picture)
{
    return ViewSnapshot(std::move(picture), kAsIs);
}

ViewSnapshot ViewSnapshot::zoomed(QImage picture, int zoomPercent)
{
    return ViewSnapshot(std::move(picture), zoomPercent);
}

ViewSnapshot ViewSnapshot::recolored(const std::function<void(QImage &)> &recolor) const
{
    // copy() is deep, so `recolor` can write into the pixels without changing this snapshot, which
    // is const, or another QImage that shares its data.
    QImage picture = m_picture.copy();
    recolor(picture);
    return ViewSnapshot(std::move(picture), m_zoomPercent);
}

QSize ViewSnapshot::size() const
{
    return m_zoomPercent == kAsIs ? m_picture.size() : ZoomedSize(m_picture.size(), m_zoomPercent);
}

bool ViewSnapshot::rowsInto(int firstRow, QImage &band) const
{
    return RenderZoomedRows(m_picture, m_zoomPercent, firstRow, band);
}

bool ViewSnapshot::writeBmp24(QIODevice &file, QString *reason) const
{
    if (m_zoomPercent == kAsIs)
        return WriteBmp24(file, m_picture, reason);
    return WriteBmp24(
        file, size(), [this](int firstRow, QImage &band) { return rowsInto(firstRow, band); },
        reason);
}

bool ViewSnapshot::writePng(QIODevice &file, QString *reason) const
{
    if (m_zoomPercent == kAsIs)
        return WritePng(file, m_picture, reason);
    return WritePng(
        file, size(), [this](int firstRow, QImage &band) { return rowsInto(firstRow, band); },
        reason);
}

ZoomedPicture ViewSnapshot::image() const
{
    if (m_zoomPercent == kAsIs)
        return {m_picture, {}};
    return RenderSourceImage(m_picture, m_zoomPercent);
}

} // namespace lupora
