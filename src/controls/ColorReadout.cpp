// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ColorReadout.h"

#include "color/ColorText.h"
#include "controls/ColorPanel.h"

#include <QLabel>

namespace lupora {

// Passes a colour to the swatch, which holds the current one, and fills the labels from there. The
// labels are optional as a set: red alone is tested, so green and blue must come with it.
ColorReadout::ColorReadout(const QWidget &window, ColorPanel &swatch, QLabel *red, QLabel *green,
                           QLabel *blue)
    : m_window(window), m_swatch(swatch), m_red(red), m_green(green), m_blue(blue)
{
}

void ColorReadout::ShowColor(std::optional<ColorRef> color)
{
    if (!m_window.isVisible())
        return;
    if (color)
        m_swatch.setColor(*color);
    if (!m_red)
        return;
    // Read back from the swatch, so a call without a colour still refreshes the labels.
    const ColorRef shown = m_swatch.color();
    m_red->setText(channelReadout(QStringLiteral("R:"), shown.red()));
    m_green->setText(channelReadout(QStringLiteral("G:"), shown.green()));
    m_blue->setText(channelReadout(QStringLiteral("B:"), shown.blue()));
}

} // namespace lupora
