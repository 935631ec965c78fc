// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/FramePresenter.h"
#include "platform/x11/ShmSegment.h"

#include <xcb/xcb.h>

namespace lupora {

// Frames in a MIT-SHM segment, put on the window with ShmPutImage over the desktop's own
// connection. No completion event is asked for: the next capture's reply on the same connection
// comes after the server has read the frame, and only then is the frame drawn again.
class X11FramePresenter : public FramePresenter
{
public:
    X11FramePresenter(xcb_connection_t *connection, const xcb_screen_t &screen);
    ~X11FramePresenter() override;

    QImage *frame(QSize size) override;
    bool present(quintptr window, QPoint at, const QRegion &visible) override;

    // Takes in an X error from the connection; false when it is not about a put of ours. After
    // a failed put (the window was destroyed, say) the window is checked again before the next,
    // so that frames go through the toolkit instead of being lost.
    bool handleError(const xcb_generic_error_t *error);

private:
    bool canDrawOn(xcb_window_t window);

    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    std::uint8_t m_depth;
    std::uint8_t m_shmOpcode;
    ShmSegment m_shm;
    QImage m_frame;
    bool m_refused = false; // no shared segment could be made or attached
    xcb_gcontext_t m_gc = 0;
    xcb_window_t m_checkedWindow = 0; // the last window asked about, and the answer
    bool m_checkedWindowFits = false;
};

} // namespace lupora
