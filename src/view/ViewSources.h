// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "view/AnimatedPictureView.h"
#include "view/LiveDesktopView.h"
#include "view/StillPictureView.h"
#include "window/WindowState.h"

namespace lupora {

// The three things the view can show (the live desktop, a picture file, a pasted picture), one
// of them chosen at a time. Choosing tells each source whether it is shown, so the ones not
// chosen rest; the window asks the chosen one for everything that depends on what is shown.
class ViewSources
{
public:
    ViewSources(Desktop &desktop, TFlickerlessPaintBox &view, WindowTimer &timer,
                ColorReadout &readout, const ViewOverlays &overlays);

    LiveDesktopView &live() { return m_live; }
    AnimatedPictureView &file() { return m_file; }
    StillPictureView &paste() { return m_paste; }

    // Shows the source of `kind`. With none chosen (passing between two sources), the view
    // keeps what it shows and the source chosen before still answers.
    void choose(ViewSourceKind kind);
    ViewSource &chosen() const { return *m_chosen; }
    bool anyChosen() const { return m_anyChosen; }

    void setZoom(int percent);

private:
    ViewSource *of(ViewSourceKind kind);

    LiveDesktopView m_live;
    AnimatedPictureView m_file;
    StillPictureView m_paste;
    ViewSource *m_chosen = &m_live;
    bool m_anyChosen = false;
};

} // namespace lupora
