// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/X11ActivityWatch.h"

namespace lupora {

X11ActivityWatch::X11ActivityWatch(xcb_connection_t *connection,
                                   const std::function<bool()> &readNews,
                                   const std::function<bool()> &checkNews)
    : m_readNews(readNews), m_checkNews(checkNews),
      m_readable(std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection),
                                                   QSocketNotifier::Read))
{
    m_readable->setEnabled(false);
    // Everything readable is read at once, so the socket falls quiet again until more comes.
    QObject::connect(m_readable.get(), &QSocketNotifier::activated, [this] {
        if (m_readNews())
            fire();
    });
    // Repeating until news: a check costs a wake and one round trip, and nothing else.
    QObject::connect(&m_period, &QTimer::timeout, [this] {
        if (m_checkNews())
            fire();
    });
}

void X11ActivityWatch::arm(std::function<void()> wake, int periodMs)
{
    m_wake = std::move(wake);
    m_readable->setEnabled(true);
    m_period.start(periodMs);
}

void X11ActivityWatch::fire()
{
    // Disarmed first: the callback reads the connection, and may arm the watch again.
    m_readable->setEnabled(false);
    m_period.stop();
    if (auto wake = std::exchange(m_wake, nullptr))
        wake();
}

} // namespace lupora
