// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/X11FramePresenter.h"

#include "platform/x11/XcbReply.h"

#include <xcb/shm.h>

namespace lupora {

// Lends out a QImage laid over a shared memory segment, then has the server copy the visible parts
// of it onto a window. frame() must have returned an image before present() can draw, and
// present() also needs a window of the root's depth, an answer kept until another window is asked
// about or handleError() sees a failed put. The connection is borrowed and must outlive this
// object, whose destructor frees the GC over it.
X11FramePresenter::X11FramePresenter(xcb_connection_t *connection, const xcb_screen_t &screen)
    : m_connection(connection), m_root(screen.root), m_depth(screen.root_depth),
      m_shmOpcode(xcb_get_extension_data(connection, &xcb_shm_id)->major_opcode), m_shm(connection)
{
}

X11FramePresenter::~X11FramePresenter()
{
    if (m_gc)
        xcb_free_gc(m_connection, m_gc);
}

QImage *X11FramePresenter::frame(QSize size)
{
    if (size.isEmpty() || m_refused)
        return nullptr;
    // The size alone does not settle it: the image is only a view, so it is reused only while it
    // still points at the segment's memory.
    if (m_frame.size() == size && m_frame.constBits() == m_shm.data())
        return &m_frame;
    // Four bytes a pixel, widened before multiplying: 1920 x 1080 needs 8294400 bytes.
    const auto bytes = std::size_t(size.width()) * std::size_t(size.height()) * 4;
    if (!m_shm.reserve(bytes)) {
        // A server that cannot attach our memory (a remote display) never will: stop asking.
        m_refused = true;
        m_frame = QImage();
        return nullptr;
    }
    m_frame =
        QImage(m_shm.data(), size.width(), size.height(), size.width() * 4, QImage::Format_RGB32);
    return &m_frame;
}

bool X11FramePresenter::present(quintptr window, QPoint at, const QRegion &visible)
{
    const auto target = xcb_window_t(window);
    if (m_frame.isNull() || !canDrawOn(target))
        return false;
    // Cutting to the frame keeps the source offsets from going negative, which the unsigned casts
    // would wrap. With the frame at (100, 50), a part at (10, 20) lands at (110, 70).
    for (const QRect &part : visible &m_frame.rect()) {
        xcb_shm_put_image(m_connection, target, m_gc, std::uint16_t(m_frame.width()),
                          std::uint16_t(m_frame.height()), std::uint16_t(part.x()),
                          std::uint16_t(part.y()), std::uint16_t(part.width()),
                          std::uint16_t(part.height()), std::int16_t(at.x() + part.x()),
                          std::int16_t(at.y() + part.y()), m_depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0,
                          m_shm.serverId(), 0);
    }
    xcb_flush(m_connection);
    return true;
}

bool X11FramePresenter::handleError(const xcb_generic_error_t *error)
{
    if (error->major_code != m_shmOpcode || error->minor_code != XCB_SHM_PUT_IMAGE)
        return false;
    // No window has the id 0, so the next present() asks for the geometry again.
    m_checkedWindow = 0;
    return true;
}

bool X11FramePresenter::canDrawOn(xcb_window_t window)
{
    if (window == m_checkedWindow)
        return m_checkedWindowFits;
    // The frame's pixels are in the root's format: only a window of the same depth takes them.
    const auto geometry =
        xcbReply(m_connection, xcb_get_geometry_reply, xcb_get_geometry(m_connection, window));
    m_checkedWindow = window;
    m_checkedWindowFits = geometry && (*geometry)->depth == m_depth;
    if (m_checkedWindowFits && !m_gc) {
        m_gc = xcb_generate_id(m_connection);
        const std::uint32_t noExposures = 0;
        xcb_create_gc(m_connection, m_gc, m_root, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    }
    return m_checkedWindowFits;
}

} // namespace lupora
