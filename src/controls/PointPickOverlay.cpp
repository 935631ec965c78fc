// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/PointPickOverlay.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace lupora {

// Shows a picture as a frameless window on top and lets the user choose one of its pixels. Mouse
// and key events feed m_pick, which holds the current point; paintEvent outlines that point, and
// take ends the choice by closing the window and handing the point to the callback.
PointPickOverlay::PointPickOverlay(QImage picture, const QRect &screen, QPoint start, Picked picked,
                                   QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_picture(std::move(picture)), m_pick(screen, start), m_picked(std::move(picked))
{
    setObjectName(QStringLiteral("PointPickOverlay"));
    setWindowTitle(QStringLiteral("Pick a Point"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Without tracking, move events would come only while a button is held.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void PointPickOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Pixel for pixel: the picture's pixels are the screen's device pixels.
    painter.drawImage(rect(), m_picture);
    const QRectF pixel = m_pick.shownPixel(size());
    // Seen on any colour: a white outline within a black one.
    painter.setPen(QPen(Qt::black, 1));
    // For a one-unit pixel at 10, the black lines fall on 8 and 12 and the white ones on 9 and 11,
    // leaving 10 itself uncovered.
    painter.drawRect(pixel.adjusted(-2, -2, 1, 1));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(pixel.adjusted(-1, -1, 0, 0));
}

void PointPickOverlay::mouseMoveEvent(QMouseEvent *event)
{
    m_pick.pointAt(event->position(), size());
    update();
}

void PointPickOverlay::mousePressEvent(QMouseEvent *event)
{
    m_pick.pointAt(event->position(), size());
    take();
}

void PointPickOverlay::keyPressEvent(QKeyEvent *event)
{
    switch (m_pick.key(event->key(), event->modifiers())) {
    case PointPick::Outcome::Moved:
        update();
        break;
    case PointPick::Outcome::Taken:
        take();
        break;
    case PointPick::Outcome::Cancelled:
        close();
        break;
    case PointPick::Outcome::Ignored:
        QWidget::keyPressEvent(event);
        break;
    }
}

void PointPickOverlay::take()
{
    const QPoint point = m_pick.point();
    // Emptying the member first means a second take finds no callback. Point and callback are
    // locals because closing also schedules the overlay's deletion.
    const Picked picked = std::exchange(m_picked, nullptr);
    close();
    if (picked)
        picked(point);
}

} // namespace lupora
