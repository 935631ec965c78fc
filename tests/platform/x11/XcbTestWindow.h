// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>

#include <xcb/xcb.h>

namespace lupora {

// A window of known pixels at a known place on the test display, drawn over a connection of its
// own. It is override-redirect, so the window manager neither moves nor decorates it.
class XcbTestWindow
{
public:
    explicit XcbTestWindow(const QRect &geometry);
    ~XcbTestWindow();
    XcbTestWindow(const XcbTestWindow &) = delete;
    XcbTestWindow &operator=(const XcbTestWindow &) = delete;

    // Draws `picture` (the window's size, Format_RGB32) and waits until the server has drawn it.
    void draw(const QImage &picture);
    // Moves the pointer as a program does (no device motion) and waits until the server has.
    void warpPointer(QPoint to);

    QSize rootSize() const;
    xcb_window_t id() const { return m_window; }

private:
    void sync();

    xcb_connection_t *m_connection;
    xcb_screen_t *m_screen;
    xcb_window_t m_window = 0;
    xcb_gcontext_t m_gc = 0;
};

} // namespace lupora
