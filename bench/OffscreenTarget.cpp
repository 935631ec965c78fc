// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "OffscreenTarget.h"

#include <cstdint>
#include <cstdlib>

// Creates a pixmap on an X connection of its own and waits for a reply, so the server has
// processed the request before the constructor returns; if connecting fails, id() stays 0.
OffscreenTarget::OffscreenTarget(QSize size) : m_connection(xcb_connect(nullptr, nullptr))
{
    if (xcb_connection_has_error(m_connection))
        return;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    m_pixmap = xcb_generate_id(m_connection);
    xcb_create_pixmap(m_connection, screen->root_depth, m_pixmap, screen->root,
                      std::uint16_t(size.width()), std::uint16_t(size.height()));
    // The pixmap must exist before another connection draws on it.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

OffscreenTarget::~OffscreenTarget()
{
    // A connection in the error state must be released this way too.
    xcb_disconnect(m_connection);
}
