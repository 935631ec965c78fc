// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QtGlobal>

#include <xcb/xcb.h>

// Somewhere on the X display to present benchmark frames: a pixmap of the screen's depth. The
// server copies a frame into it as into a window, but the screen does not change, so a tick
// never captures its own previous frame. Over a connection of its own, which keeps the pixmap.
class OffscreenTarget
{
public:
    explicit OffscreenTarget(QSize size);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget &) = delete;
    OffscreenTarget &operator=(const OffscreenTarget &) = delete;

    // The pixmap, as FramePresenter::present takes a native window.
    quintptr id() const { return m_pixmap; }

private:
    xcb_connection_t *m_connection;
    xcb_pixmap_t m_pixmap = 0;
};
