// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/AppIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace lupora {

namespace {

// Paints the icons in code with QPainter instead of loading image files. Each private function
// draws one pixmap on the transparent canvas made here, and the public functions wrap the result
// in a QIcon. The magnifier is laid out to scale to several sizes, while the pin, tag and palette
// use fixed coordinates on 16 by 16 pixels.
QPixmap canvas(int size)
{
    QPixmap pixmap(size, size);
    // A new QPixmap starts with undefined pixels; without this fill, whatever a drawing leaves
    // bare could show garbage.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap magnifier(int size)
{
    QPixmap pixmap = canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The coordinates below are on a 32-unit grid: at size 16, s is 0.5, so the lens has its
    // centre at 6.5 and a radius of 5.
    const qreal s = size / 32.0;
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 4 * s, Qt::SolidLine, Qt::RoundCap));
    // The inner end lies about 9.9 units from the lens centre, just within its radius of 10, so
    // the lens drawn afterwards covers it.
    p.drawLine(QPointF(20 * s, 20 * s), QPointF(29 * s, 29 * s));
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2.5 * s));
    p.setBrush(QColor(0xB8, 0xE0, 0xFF));
    p.drawEllipse(QPointF(13 * s, 13 * s), 10 * s, 10 * s);
    return pixmap;
}

QPixmap pin(bool pinned)
{
    constexpr int size = 16;
    QPixmap pixmap = canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // With the origin at the centre, the rotation turns the pin about its middle instead of
    // swinging it out of the pixmap.
    p.translate(size / 2.0, size / 2.0);
    if (!pinned)
        p.rotate(45);
    p.setPen(QPen(Qt::darkGray, 1.5));
    p.drawLine(QPointF(0, 1), QPointF(0, 7));
    p.setBrush(pinned ? QColor(0xD0, 0x30, 0x30) : QColor(0x90, 0x90, 0x90));
    p.drawEllipse(QPointF(0, -3), 4, 4);
    return pixmap;
}

QPixmap priceTag()
{
    constexpr int size = 16;
    QPixmap pixmap = canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tag;
    tag.moveTo(1.5, 8);
    tag.lineTo(6, 2.5);
    tag.lineTo(14.5, 2.5);
    tag.lineTo(14.5, 13.5);
    tag.lineTo(6, 13.5);
    tag.closeSubpath();
    p.setPen(QPen(QColor(0x80, 0x50, 0x10), 1));
    p.setBrush(QColor(0xF0, 0xC0, 0x40));
    p.drawPath(tag);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(6, 8), 1.5, 1.5);
    return pixmap;
}

QPixmap palette()
{
    constexpr int size = 16;
    QPixmap pixmap = canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x70, 0x50, 0x30), 1));
    p.setBrush(QColor(0xE8, 0xC8, 0x98));
    p.drawEllipse(QRectF(1, 2, 14, 12));
    p.setPen(Qt::NoPen);
    const std::pair<QPointF, QColor> dabs[] = {{{5, 6}, Qt::red},
                                               {{9, 5}, Qt::blue},
                                               {{12, 8}, Qt::darkGreen},
                                               {{9, 11}, QColor(0xF0, 0xD0, 0x00)}};
    for (const auto &[at, colour] : dabs) {
        p.setBrush(colour);
        p.drawEllipse(at, 1.6, 1.6);
    }
    return pixmap;
}

} // namespace

QIcon appIcon()
{
    QIcon icon;
    // Each size is painted afresh, so the outlines are not blurred by scaling one pixmap.
    for (int size : {16, 22, 32, 48, 64})
        icon.addPixmap(magnifier(size));
    return icon;
}

QIcon pinIcon(bool pinned)
{
    return QIcon(pin(pinned));
}

QIcon auctionIcon()
{
    return QIcon(priceTag());
}

QIcon artIcon()
{
    return QIcon(palette());
}

} // namespace lupora
