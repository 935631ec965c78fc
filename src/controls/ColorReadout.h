// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pixels/ColorRef.h"

#include <optional>

class QLabel;
class QWidget;

namespace lupora {

class ColorPanel;

// A colour shown in a swatch and, where a window has them, as "R:", "G:" and "B:" readouts in
// decimal and hexadecimal. The main window has the swatch alone; the Color Info dialog has all
// four. Nothing changes while the window that shows them is hidden (in the tray, say).
class ColorReadout
{
public:
    ColorReadout(const QWidget &window, ColorPanel &swatch, QLabel *red = nullptr,
                 QLabel *green = nullptr, QLabel *blue = nullptr);

    // Shows `color`; without one, the readouts show the swatch's own colour.
    void ShowColor(std::optional<ColorRef> color);

private:
    const QWidget &m_window;
    ColorPanel &m_swatch;
    QLabel *m_red;
    QLabel *m_green;
    QLabel *m_blue;
};

} // namespace lupora
