// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/FlickerlessPaintBox.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace lupora {

TFlickerlessPaintBox::TFlickerlessPaintBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

QSize TFlickerlessPaintBox::deviceSize() const
{
    const qreal ratio = devicePixelRatioF();
    return {static_cast<int>(std::lround(width() * ratio)),
            static_cast<int>(std::lround(height() * ratio))};
}

void TFlickerlessPaintBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    emit paintRequested(painter, event->rect());
}

} // namespace lupora
