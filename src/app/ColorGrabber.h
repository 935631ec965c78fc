// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/ColorInfoHost.h"
#include "pixels/ColorRef.h"

#include <QImage>
#include <QPoint>
#include <QRect>

namespace lupora {

class ColorReadout;
class Desktop;
class MonitorGeometry;
class TFlickerlessPaintBox;
class TNewScrollBox;
class ViewSource;

// The main window's colour tools: the colour grab under the pointer ("c"), which opens a Color
// Info dialog on the colours around it, and the favourite colours manager.
class ColorGrabber
{
public:
    // `box` holds the magnified view `view`; `readout` is the main window's swatch.
    ColorGrabber(Desktop &desktop, TNewScrollBox &box, TFlickerlessPaintBox &view,
                 ColorReadout &readout, ColorInfoHost host);

    // Grabs around the pointer while `source` is on show at `zoomPercent`. Over a still picture
    // it works only with the pointer over the view. The dialog is modal when `modal` (over a
    // window that stays on top a modeless dialog could end up behind it).
    void grab(ViewSource &source, int zoomPercent, bool modal);
    // Opens the Color Info dialog on `colour` as if it had been grabbed at `at` (device pixels),
    // for a colour worked out rather than read (an area's mean).
    void grabColor(ColorRef colour, QPoint at, bool modal);
    // Opens the Color Info dialog on the screen pixel `at` as `picture`, a picture of the screen
    // area `shows`, has it: for a point picked on that picture by hand.
    void grabFromPicture(const QImage &picture, const QRect &shows, QPoint at, bool modal);
    void manageFavorites();

private:
    // Where the pointer is unknown and no picture of the screen is had: the desktop's own colour
    // picker gives the colour, and the dialog opens over the main window.
    void pickWithDesktopPicker(bool modal);
    // `means`, when given, tells in the dialog's title how the colour was had.
    void showColorInfo(const QImage &square, QPoint at, const MonitorGeometry &monitors, bool modal,
                       const QString &means = {});

    Desktop &m_desktop;
    TNewScrollBox &m_box;
    TFlickerlessPaintBox &m_view;
    ColorReadout &m_readout;
    ColorInfoHost m_host;
};

} // namespace lupora
