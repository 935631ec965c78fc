// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "graphics/ZoomedPicture.h"

#include "graphics/NearestStretcher.h"

#include <algorithm>
#include <limits>

namespace lupora {

namespace {

int zoomedLength(int length, int zoomPercent)
{
    // An integer product and a floating division, truncated: the view's size follows the same
    // rule at every zoom, so the picture's last column is shown exactly when the rule says.
    const double zoomed = double(qint64(length) * zoomPercent) / 100.0;
    return int(std::clamp(zoomed, 0.0, double(std::numeric_limits<int>::max())));
}

} // namespace

QSize ZoomedSize(QSize picture, int zoomPercent)
{
    return {zoomedLength(picture.width(), zoomPercent),
            zoomedLength(picture.height(), zoomPercent)};
}

ZoomedPicture RenderSourceImage(const QImage &source, int zoomPercent, qint64 maxPixels)
{
    const QSize size = ZoomedSize(source.size(), zoomPercent);
    if (size.isEmpty())
        return {};
    const auto tooLarge = [&size] {
        return QStringLiteral("The picture at this zoom would be %1 x %2 pixels, too large to "
                              "make at once. Choose a lower zoom.")
            .arg(size.width())
            .arg(size.height());
    };
    if (qint64(size.width()) * size.height() > maxPixels)
        return {QImage(), tooLarge()};
    QImage zoomed(size, QImage::Format_RGB32);
    if (zoomed.isNull())
        return {QImage(), tooLarge()};
    const QImage picture =
        source.depth() == 32 ? source : source.convertToFormat(QImage::Format_RGB32);
    NearestStretcher().stretch(picture, zoomed);
    return {zoomed, QString()};
}

bool RenderZoomedRows(const QImage &source, int zoomPercent, int firstRow, QImage &band)
{
    const QSize size = ZoomedSize(source.size(), zoomPercent);
    if (source.depth() != 32 || band.depth() != 32 || band.width() != size.width())
        return false;
    // The whole zoomed picture placed so that its row firstRow falls on the band's first row:
    // the stretcher writes only the rows inside the band, with the whole picture's mapping.
    NearestStretcher().stretch(source, source.rect(), band,
                               QRect(QPoint(0, -firstRow), size));
    return true;
}

} // namespace lupora
