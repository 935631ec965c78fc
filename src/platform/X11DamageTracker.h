// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include <cstdint>
#include <xcb/xcb.h>

namespace lupora {

// Tells which part of the root window was drawn since the last question, through the X DAMAGE
// extension at bounding-box level: the server sends the box of everything drawn since the last
// subtract, so keeping the union of the boxes received costs no allocation.
class X11DamageTracker
{
public:
    X11DamageTracker(xcb_connection_t *connection, xcb_window_t root);

    // False when the server lacks DAMAGE: every question must then be answered "changed".
    bool available() const { return m_damage != 0; }

    // Empties the server's damage record and waits one round trip, so that every damage event
    // sent before it is in the connection's event queue.
    void subtractAndSync();

    // Empties the server's damage record without waiting: the reply to the next request the
    // caller waits for brings every damage event sent before it.
    void subtract();

    // Takes in a damage event; false for other events.
    bool handleEvent(const xcb_generic_event_t *event);

    // Whether anything received since the previous call touches `area` (true on the first
    // call), forgetting what was received.
    bool takeChangedIn(const QRect &area);

private:
    xcb_connection_t *m_connection;
    std::uint32_t m_damage = 0;
    std::uint8_t m_notifyEvent = 0;
    QRect m_damaged;
    bool m_firstQuestion = true;
};

} // namespace lupora
