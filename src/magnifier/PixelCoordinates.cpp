// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "magnifier/PixelCoordinates.h"

#include "graphics/NearestStretcher.h"
#include "graphics/ZoomedPicture.h"

#include <cmath>

namespace lupora {

// Turns logical view positions into device pixels, device pixels into picture pixels, and the
// result into text. Single points truncate while widget edges round, so the two conversions can
// differ by one pixel.
QPoint devicePixelAt(QPointF point, qreal scale)
{
    return {int(point.x() * scale), int(point.y() * scale)};
}

QRect deviceRectCovered(const QRect &logical, qreal scale)
{
    const auto edge = [scale](int v) { return int(std::lround(v * scale)); };
    const QPoint topLeft(edge(logical.left()), edge(logical.top()));
    // Both edges are rounded, not the size: at 1.5, 301 rows from 0 cover 0 up to 452, but from 1
    // they cover 2 up to 453, which is 451.
    const QPoint end(edge(logical.left() + logical.width()),
                     edge(logical.top() + logical.height()));
    return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}

std::optional<QPoint> middleOfVisible(const QRect &visible, qreal scale, QSize content)
{
    // The visible part in device pixels: its first pixel to the one before its end.
    const QPoint first = devicePixelAt(visible.topLeft(), scale);
    const QPoint end =
        devicePixelAt(visible.topLeft() + QPoint(visible.width(), visible.height()), scale);
    // A QRect built from two points includes both, so the exclusive end steps back by one.
    const QRect shown = QRect(first, end - QPoint(1, 1)) & QRect(QPoint(0, 0), content);
    if (shown.isEmpty())
        return std::nullopt;
    return QPoint(shown.left() + shown.width() / 2, shown.top() + shown.height() / 2);
}

std::optional<QPoint> picturePixelAt(QPoint point, QSize picture, int zoomPercent)
{
    const QSize zoomed = ZoomedSize(picture, zoomPercent);
    // An empty zoomed size contains no point, so the index lookup below never gets a zero length.
    if (!QRect(QPoint(0, 0), zoomed).contains(point))
        return std::nullopt;
    return QPoint(NearestSourceIndex(point.x(), picture.width(), zoomed.width()),
                  NearestSourceIndex(point.y(), picture.height(), zoomed.height()));
}

QString coordinatesText(QPoint position)
{
    return QStringLiteral("%1, %2").arg(position.x()).arg(position.y());
}

QString inspectedPixelText(const InspectedPixel &pixel)
{
    const auto hex = [](int channel) {
        // Padded to two digits, so 10 gives 0A and the colour keeps six.
        return QStringLiteral("%1").arg(channel, 2, 16, QLatin1Char('0')).toUpper();
    };
    return QStringLiteral("%1  #%2%3%4")
        .arg(coordinatesText(pixel.position), hex(pixel.colour.red()), hex(pixel.colour.green()),
             hex(pixel.colour.blue()));
}

} // namespace lupora
