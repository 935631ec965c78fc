// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include <cstdint>
#include <utility>
#include <xcb/xcb.h>

namespace lupora {

// Tells which part of the root window was drawn since the last question, through the X DAMAGE
// extension at bounding-box level: the server sends the box of everything drawn since the last
// subtract, so keeping the union of the boxes received costs no allocation. The server speaks
// only when the box grows, so after every box heard the record is emptied again (without
// waiting): a still screen then costs no request at all.
class X11DamageTracker
{
public:
    X11DamageTracker(xcb_connection_t *connection, xcb_window_t root);

    // False when the server lacks DAMAGE: every question must then be answered "changed".
    bool available() const { return m_damage != 0; }

    // Whether a box has been received that no question has taken yet.
    bool hasNews() const { return !m_damaged.isNull(); }

    // Takes in a damage event; false for other events.
    bool handleEvent(const xcb_generic_event_t *event);

    // Whether anything received since the previous call touches `area` (true on the first
    // call), forgetting what was received. A drawing whose event is still on its way is
    // reported by a later call. The server's record is emptied only after a box has arrived,
    // and before any capture the caller sends next: a drawing inside the box made just before
    // the record is emptied raises no event of its own, but it is either outside `area` (the
    // box was) or inside the capture that follows a "changed" answer.
    bool takeChangedIn(const QRect &area);

    // Whether the record has been emptied since the last call: a capture read over another
    // connection must first make sure the server has handled that (a round trip), or a drawing
    // made in between could be neither reported nor captured.
    bool takeUnconfirmedEmptying() { return std::exchange(m_emptiedUnconfirmed, false); }

private:
    xcb_connection_t *m_connection;
    std::uint32_t m_damage = 0;
    std::uint8_t m_notifyEvent = 0;
    QRect m_damaged;
    bool m_firstQuestion = true;
    bool m_emptiedUnconfirmed = false;
};

} // namespace lupora
