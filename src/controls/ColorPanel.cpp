// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ColorPanel.h"

#include <QPainter>

namespace lupora {

// Keeps one colour and fills the inside of a sunken frame with it, repainting when setColor brings
// a different one.
ColorPanel::ColorPanel(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

void ColorPanel::setColor(ColorRef color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void ColorPanel::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before QFrame opens its own on the same widget.
        QPainter painter(this);
        painter.fillRect(contentsRect(), QColor::fromRgb(m_color.toQRgb()));
    }
    QFrame::paintEvent(event);
}

} // namespace lupora
