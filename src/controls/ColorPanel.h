// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pixels/ColorRef.h"

#include <QFrame>

namespace lupora {

// A sunken panel filled with one colour: the colour swatch.
class ColorPanel : public QFrame
{
    Q_OBJECT

public:
    explicit ColorPanel(QWidget *parent = nullptr);

    ColorRef color() const { return m_color; }
    void setColor(ColorRef color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ColorRef m_color;
};

} // namespace lupora
