// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DamageFilter.h"

#include <QRect>

#include <cstdint>
#include <utility>
#include <xcb/xcb.h>

namespace lupora {

// Tells whether the part of the root window a live view captures was drawn since the last
// question, through the X DAMAGE extension at delta-rectangle level: the server keeps a record
// of everything drawn and sends a rectangle only for drawing outside that record. While the
// area stays put, only the part the view watches (DamageFilter: the captured area less our own
// window) is emptied from the record after a change, with an XFixes region; drawing elsewhere
// stays recorded, so that a busy spot outside the capture, or our own window repainting itself
// inside it, raises no events at all once it has been recorded. A new area empties the whole
// record, as does every change without XFixes (such events are then read and dropped).
class X11DamageTracker
{
public:
    X11DamageTracker(xcb_connection_t *connection, xcb_window_t root);

    // False when the server lacks DAMAGE: every question must then be answered "changed".
    bool available() const { return m_damage != 0; }

    // Where our own window is, in root pixels: drawing there is no change.
    void setOwnWindow(const QRect &area) { m_ownWindow = area; }

    // Whether a rectangle inside the watched part has been received that no question has taken.
    bool hasNews() const { return m_filter.hasChanges(); }

    // Takes in a damage event; false for other events.
    bool handleEvent(const xcb_generic_event_t *event);

    // Whether anything received since the previous call touches `area` outside our own window
    // (true on the first call; for an area other than the previous one, drawing outside that
    // is counted roughly, by its box), forgetting what was received. A drawing whose event is
    // still on its way is reported by a later call. The server's record is emptied where needed
    // before any capture the caller sends next: a drawing made before that is inside the
    // capture that follows a "changed" answer, and one made after raises an event of its own.
    bool takeChangedIn(const QRect &area);

    // Whether the record has been emptied since the last call: a capture read over another
    // connection must first make sure the server has handled that (a round trip), or a drawing
    // made in between could be neither reported nor captured.
    bool takeUnconfirmedEmptying() { return std::exchange(m_emptiedUnconfirmed, false); }

private:
    // Sets the server's region to the watched part.
    std::uint32_t watchedRegion();
    // Empties `part` (a region; XCB_NONE for all) of the server's record.
    void emptyRecord(std::uint32_t part);

    xcb_connection_t *m_connection;
    std::uint32_t m_damage = 0;
    std::uint32_t m_watchedRegion = 0; // an XFixes region; 0 without XFixes
    std::uint8_t m_notifyEvent = 0;
    DamageFilter m_filter;
    QRect m_ownWindow;
    bool m_firstQuestion = true;
    bool m_emptiedUnconfirmed = false;
};

} // namespace lupora
