// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/PlacementTarget.h"

#include <QSize>

class QWidget;

namespace lupora {

// A top-level widget's placement as the settings file keeps it: device pixels of the desktop,
// the normal rectangle being the window's client area. A stored rectangle is put wholly on the
// monitor nearest to it (exactly where it was while it lies on one), and once the window has
// its frame, the frame too, so a hand-edited file or a monitor gone cannot make a lost window.
class WidgetPlacement : public PlacementTarget
{
public:
    explicit WidgetPlacement(QWidget *window) : m_window(window) {}

    WindowPlacement placement() const override;
    void setPlacement(const WindowPlacement &placement) override;
    QSize primaryScreenSize() const override;
    int pixelsPerInch() const override;
    bool isVisible() const override;
    bool isResizable() const override;
    bool isMinimized() const override;
    QSize frameSize() const override;

private:
    qreal ratio() const;

    QWidget *m_window;
};

// Centres a new window of `size` on the primary screen; on a screen smaller than that, no larger
// than the screen (down to `minimum`) and with its top-left corner, title and menu on it.
void placeOnPrimaryScreen(QWidget &window, QSize size, QSize minimum);

} // namespace lupora
