// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>

#include <cstdint>
#include <xcb/xcb.h>

namespace lupora {

// Tells whether the pointer may have moved since its position was last asked of the X server,
// so that a live view resting on a still screen can be woken by motion. It listens to XInput 2
// raw-motion events, which every physical or synthetic (XTEST) motion sends to the root window.
// A pointer warped by a program sends none: only asking again finds that out.
//
// Raw motion comes as fast as the mouse reports, and an unread X connection makes the server
// buffer it without limit, so the events are asked for only while someone uses the position:
// one second after the last use the selection is dropped, and the next use takes it up again.
class X11PointerWatch
{
public:
    X11PointerWatch(xcb_connection_t *connection, xcb_window_t root);

    // False when the server lacks XInput 2.2: nobody can then tell when the pointer moves.
    bool available() const { return m_opcode != 0; }

    // Takes in a raw-motion event; false for other events.
    bool handleEvent(const xcb_generic_event_t *event);

    // The position is about to be asked: motion is watched from here on.
    void aboutToAsk();
    // The position has just been asked (and the answer is in hand).
    void asked();

    // Whether motion may have come since the position was last asked (always, while nobody
    // watches); a warp is not motion.
    bool mayHaveMoved() const { return !m_watching || m_moved; }

private:
    void watch(bool on);
    void dropWhenUnused();

    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    std::uint8_t m_opcode = 0;
    bool m_watching = false;
    bool m_moved = true;
    bool m_usedSinceCheck = false;
    QTimer m_unusedCheck;
};

} // namespace lupora
