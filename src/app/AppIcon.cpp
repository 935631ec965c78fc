// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace lupora {

namespace {

// Paints the program's icons in code instead of loading picture files. Each picture starts as a
// transparent square, is drawn on with antialiasing and leaves wrapped in a QIcon. The magnifier
// is painted afresh for each size the application icon offers, while the pin has one size and two
// looks.
QPixmap canvas(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap magnifier(int size)
{
    QPixmap pixmap = canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The shapes are laid out on a 32 by 32 grid: at size 16 s is 0.5, so the handle runs from
    // (10, 10) to (14.5, 14.5).
    const qreal s = size / 32.0;
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 4 * s, Qt::SolidLine, Qt::RoundCap));
    // The handle goes first because its inner end lies about 9.9 units from the lens's centre,
    // inside the radius of 10, and the lens has to cover it.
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
    p.translate(size / 2.0, size / 2.0);
    // The origin is already at the centre, so the pin turns in place; unpinned, its needle points
    // to the lower left.
    if (!pinned)
        p.rotate(45);
    p.setPen(QPen(Qt::darkGray, 1.5));
    p.drawLine(QPointF(0, 1), QPointF(0, 7));
    p.setBrush(pinned ? QColor(0xD0, 0x30, 0x30) : QColor(0x90, 0x90, 0x90));
    p.drawEllipse(QPointF(0, -3), 4, 4);
    return pixmap;
}

} // namespace

QIcon appIcon()
{
    QIcon icon;
    for (int size : {16, 22, 32, 48, 64})
        icon.addPixmap(magnifier(size));
    return icon;
}

QIcon pinIcon(bool pinned)
{
    return QIcon(pin(pinned));
}

} // namespace lupora
