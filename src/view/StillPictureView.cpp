// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/StillPictureView.h"

#include "controls/FlickerlessPaintBox.h"
#include "graphics/ZoomedPicture.h"

#include <QPainter>

#include <cmath>

namespace lupora {

// Holds one picture and draws it magnified, while the reading methods map view points back to its
// pixels by nearest-pixel arithmetic. setPicture and setZoom drop the cached bitmaps they make
// stale, and wholePicture and viewBitmap build them again on demand. Painting stretches straight
// from m_picture, so it needs neither cache. Overlays are drawn only while painting, so what is
// sampled, saved or copied stays without them.
StillPictureView::StillPictureView(TFlickerlessPaintBox &view, SavedAs savedAs,
                                   const ViewOverlays &overlays)
    : m_view(view), m_savedAs(savedAs), m_overlays(overlays)
{
}

void StillPictureView::setPicture(QImage picture, QSize size)
{
    if (!picture.isNull() && picture.depth() != 32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    // Must come before the move, which empties `picture`. A null picture ignores `size` and takes
    // its own empty one.
    m_size = size.isValid() && !picture.isNull() ? size : picture.size();
    m_picture = std::move(picture);
    m_stretched = QImage();
    m_zoomed = QImage();
    m_view.update();
}

void StillPictureView::setZoom(int percent)
{
    if (percent == m_zoomPercent)
        return;
    m_zoomPercent = percent;
    // m_stretched stays, as it depends on m_size and not on the zoom.
    m_zoomed = QImage();
    m_view.update();
}

QSize StillPictureView::zoomedSize() const
{
    return ZoomedSize(m_size, m_zoomPercent);
}

QSize StillPictureView::contentSize(int zoomPercent, QSize) const
{
    return ZoomedSize(m_size, zoomPercent);
}

void StillPictureView::paint(QPainter &painter, const QRect &dirty)
{
    if (m_picture.isNull())
        return;
    const qreal ratio = m_view.devicePixelRatioF();
    const QRect whole(QPoint(0, 0), zoomedSize());
    // Logical pixels are rounded outwards to device pixels so that no partly covered one is left
    // stale: at a ratio of 1.5, logical columns 1 to 3 become device columns 1 to 5.
    const QRect area =
        QRect(QPoint(int(std::floor(dirty.left() * ratio)), int(std::floor(dirty.top() * ratio))),
              QPoint(int(std::ceil((dirty.right() + 1) * ratio)) - 1,
                     int(std::ceil((dirty.bottom() + 1) * ratio)) - 1)) &
        whole;
    if (area.isEmpty())
        return;
    // Straight into the window's buffer where the painter allows it: the visible part of the
    // zoomed picture is written once, with no copy in between.
    const TFlickerlessPaintBox::DirectSurface surface =
        TFlickerlessPaintBox::directSurface(painter);
    // Without a centre cell the crosshairs stay out. The source size is that of m_picture, not
    // m_size, so grid lines follow the pixels really stretched.
    const OverlayFrame frame{whole.size(), m_zoomPercent, std::nullopt, m_picture.size()};
    if (surface.image) {
        // The parts of a region are never empty, which matters because overlays take an empty clip
        // as no clip.
        for (const QRect &part : surface.writable &area.translated(surface.origin)) {
            m_stretcher.stretch(m_picture, m_picture.rect(), *surface.image,
                                whole.translated(surface.origin), part);
            m_overlays.drawOver(*surface.image, frame, surface.origin, part);
        }
        return;
    }
    // Elsewhere the dirty part is stretched into a buffer of its own, in device pixels.
    QImage part(area.size(), QImage::Format_RGB32);
    if (part.isNull())
        return;
    // The target is still the whole zoomed picture, only shifted, so cell edges match a full
    // paint: for an area starting at (40, 30) it begins at (-40, -30) in the buffer.
    m_stretcher.stretch(m_picture, m_picture.rect(), part, whole.translated(-area.topLeft()));
    m_overlays.drawOver(part, frame, -area.topLeft());
    part.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(area.left() / ratio, area.top() / ratio), part);
}

std::optional<ColorRef> StillPictureView::colorAt(QPoint point)
{
    const QSize zoomed = zoomedSize();
    if (!QRect(QPoint(0, 0), zoomed).contains(point))
        return std::nullopt;
    const int x = NearestSourceIndex(point.x(), m_picture.width(), zoomed.width());
    const int y = NearestSourceIndex(point.y(), m_picture.height(), zoomed.height());
    return ColorRef::fromQRgb(m_picture.pixel(x, y));
}

const QImage &StillPictureView::wholePicture()
{
    // A stretched picture is saved and copied at the size it is shown as; only asking for it
    // costs a picture of that size.
    if (!isStretched())
        return m_picture;
    // Fast transformation picks existing pixels without blending, so the copy holds only colours
    // of the picture.
    if (m_stretched.isNull())
        m_stretched = m_picture.scaled(m_size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return m_stretched;
}

ViewSource::Pixels StillPictureView::pixelsIn(const QRect &viewArea)
{
    const QSize zoomed = zoomedSize();
    const QRect shown = viewArea & QRect(QPoint(0, 0), zoomed);
    if (shown.isEmpty())
        return {};
    // Indices count in m_size, the size of the picture returned below, unlike colorAt, which reads
    // m_picture directly.
    const QPoint first(NearestSourceIndex(shown.left(), m_size.width(), zoomed.width()),
                       NearestSourceIndex(shown.top(), m_size.height(), zoomed.height()));
    const QPoint last(NearestSourceIndex(shown.right(), m_size.width(), zoomed.width()),
                      NearestSourceIndex(shown.bottom(), m_size.height(), zoomed.height()));
    // The area grows to whole cells: at 400 percent, view columns 5 to 9 touch pixels 1 and 2,
    // whose cells span columns 4 to 11.
    const QPoint shownFrom(NearestCellStart(first.x(), m_size.width(), zoomed.width()),
                           NearestCellStart(first.y(), m_size.height(), zoomed.height()));
    const QPoint shownTo(NearestCellStart(last.x() + 1, m_size.width(), zoomed.width()) - 1,
                         NearestCellStart(last.y() + 1, m_size.height(), zoomed.height()) - 1);
    return {wholePicture(), QRect(first, last), QRect(shownFrom, shownTo), QPoint(0, 0)};
}

ViewSnapshot StillPictureView::snapshot()
{
    if (m_savedAs == SavedAs::Picture)
        return ViewSnapshot::asIs(wholePicture());
    return ViewSnapshot::zoomed(wholePicture(), m_zoomPercent);
}

const QImage &StillPictureView::viewBitmap()
{
    if (m_savedAs == SavedAs::Picture)
        return wholePicture();
    // Null marks a bitmap not built since the last change of picture or zoom.
    if (m_zoomed.isNull())
        m_zoomed = RenderSourceImage(wholePicture(), m_zoomPercent).image;
    return m_zoomed;
}

} // namespace lupora
