// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "XcbTestWindow.h"

#include "platform/x11/XcbReply.h"

#include <stdexcept>

namespace lupora {

// Puts a window with known pixels on the X display for tests. The constructor connects, creates
// the window and maps it, draw() fills it, and warpPointer() moves the pointer. Each of the three
// ends in sync(), so a test can look at the display as soon as the call returns.
XcbTestWindow::XcbTestWindow(const QRect &geometry) : m_connection(xcb_connect(nullptr, nullptr))
{
    // xcb_connect() returns a connection object even when it fails, so the error has to be asked
    // for before the setup data is used.
    if (xcb_connection_has_error(m_connection))
        throw std::runtime_error("no X display");
    m_screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    m_window = xcb_generate_id(m_connection);
    // The server reads the values in ascending order of their mask bits: back pixel first, then
    // override-redirect.
    const uint32_t values[] = {m_screen->black_pixel, 1};
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, m_screen->root,
                      int16_t(geometry.x()), int16_t(geometry.y()), uint16_t(geometry.width()),
                      uint16_t(geometry.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      m_screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    m_gc = xcb_generate_id(m_connection);
    xcb_create_gc(m_connection, m_gc, m_window, 0, nullptr);
    xcb_map_window(m_connection, m_window);
    sync();
}

XcbTestWindow::~XcbTestWindow()
{
    xcb_destroy_window(m_connection, m_window);
    xcb_disconnect(m_connection);
}

void XcbTestWindow::draw(const QImage &picture)
{
    // Most X clients leave the unused top byte 0; the capture must make it 0xff itself.
    QImage pixels = picture.copy();
    for (int y = 0; y < pixels.height(); ++y) {
        auto *row = reinterpret_cast<quint32 *>(pixels.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            row[x] &= 0x00ffffffu;
    }
    xcb_put_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_window, m_gc,
                  uint16_t(picture.width()), uint16_t(picture.height()), 0, 0, 0,
                  m_screen->root_depth, uint32_t(pixels.sizeInBytes()), pixels.constBits());
    sync();
}

void XcbTestWindow::warpPointer(QPoint to)
{
    // With no source window the source rectangle is ignored, and the root as destination makes
    // `to` a position on the whole screen.
    xcb_warp_pointer(m_connection, XCB_NONE, m_screen->root, 0, 0, 0, 0, int16_t(to.x()),
                     int16_t(to.y()));
    sync();
}

QSize XcbTestWindow::rootSize() const
{
    return QSize(m_screen->width_in_pixels, m_screen->height_in_pixels);
}

void XcbTestWindow::sync()
{
    // Any reply will do: once it is back, the server has handled every earlier request.
    xcbReply(m_connection, xcb_get_input_focus_reply, xcb_get_input_focus(m_connection));
}

} // namespace lupora
