// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakeMouse.h"

#include "platform/x11/XcbReply.h"

#include <stdexcept>
#include <xcb/xtest.h>

namespace lupora::testing {

void moveMouseTo(QPoint root)
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        throw std::runtime_error("no X display");
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_test_fake_input(connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, screen->root,
                        int16_t(root.x()), int16_t(root.y()), 0);
    // Any reply will do: once it is back, the server has moved the pointer.
    xcbReply(connection, xcb_get_input_focus_reply, xcb_get_input_focus(connection));
    xcb_disconnect(connection);
}

} // namespace lupora::testing
