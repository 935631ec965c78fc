// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSocketNotifier>
#include <QTimer>

#include <functional>
#include <memory>
#include <xcb/xcb.h>

namespace lupora {

// Calls back once, from the event loop, when an X connection has brought news or a check made
// every period finds some, whichever is first. A live view that has nothing to do rests on it
// instead of waking up for every frame. What the connection brings is read by `readNews`, which
// says whether it was worth waking for: events that concern nobody keep the rest going, without
// a tick. `checkNews` asks what no event tells (where the pointer is) and reads the connection
// as `readNews` does; a check that finds nothing keeps the rest going too.
class X11ActivityWatch
{
public:
    X11ActivityWatch(xcb_connection_t *connection, const std::function<bool()> &readNews,
                     const std::function<bool()> &checkNews);

    // Arms the watch, replacing an earlier callback, with a check every `periodMs`. The caller
    // must have read every event the connection had queued: the watch looks at the socket only.
    void arm(std::function<void()> wake, int periodMs);

private:
    void fire();

    std::function<bool()> m_readNews;
    std::function<bool()> m_checkNews;
    std::unique_ptr<QSocketNotifier> m_readable;
    QTimer m_period;
    std::function<void()> m_wake;
};

} // namespace lupora
