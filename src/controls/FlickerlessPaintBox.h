// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace lupora {

// A paint box that never erases its background: it declares itself opaque, so Qt neither
// clears it nor paints the parent beneath it, and a new frame replaces the old one in a single
// draw without a blank state in between. What it shows is drawn by whoever handles
// paintRequested; a picture smaller than the box leaves the rest as it was.
class TFlickerlessPaintBox : public QWidget
{
    Q_OBJECT

public:
    explicit TFlickerlessPaintBox(QWidget *parent = nullptr);

    // The box's size in device pixels, the unit of the live view and of every picture it shows.
    QSize deviceSize() const;

signals:
    // Emitted from paintEvent with a painter on the box and the region to repaint.
    void paintRequested(QPainter &painter, const QRect &dirty);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace lupora
