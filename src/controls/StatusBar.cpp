// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/StatusBar.h"

#include <QPainter>

namespace lupora {

namespace {
constexpr int kHeight = 19;
constexpr int kTextInset = 2;
} // namespace

TStatusBar::TStatusBar(QWidget *parent) : QWidget(parent), m_color(palette().color(QPalette::Button))
{
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TStatusBar::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void TStatusBar::setPanelText(int index, const QString &text)
{
    if (m_texts.at(index) == text)
        return;
    m_texts.at(index) = text;
    update(panelRect(index));
}

QRect TStatusBar::panelRect(int index) const
{
    if (index == 0)
        return {0, 0, kFirstPanelWidth, height()};
    return {kFirstPanelWidth + 1, 0, qMax(0, width() - kFirstPanelWidth - 1), height()};
}

void TStatusBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
    const QRect first = panelRect(0);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(first.adjusted(kTextInset, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     m_texts[0]);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(first.right() + 1, 1, first.right() + 1, height() - 2);
    painter.save();
    emit drawPanel(painter, 1, panelRect(1));
    painter.restore();
}

} // namespace lupora
