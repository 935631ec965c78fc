// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "magnifier/PointPick.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace lupora {

// A picture of the screen over the whole screen, on which the user picks a point as PointPick
// says: the pixel under the pointer is outlined, a click or Enter takes it, the arrows move it,
// Escape gives up. Taken, `picked` gets the screen pixel; either way the
// overlay closes and deletes itself. Titled "Pick a Point".
class PointPickOverlay : public QWidget
{
public:
    using Picked = std::function<void(QPoint screenPixel)>;

    // `picture` shows the screen area `screen`, pixel for pixel. A window of its own, closed
    // with `parent`.
    PointPickOverlay(QImage picture, const QRect &screen, QPoint start, Picked picked,
                     QWidget *parent = nullptr);

    QPoint point() const { return m_pick.point(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void take();

    QImage m_picture;
    PointPick m_pick;
    Picked m_picked;
};

} // namespace lupora
