// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/WindowTimer.h"

#include <limits>

namespace lupora {

WindowTimer::WindowTimer(QObject *parent) : QObject(parent)
{
    // Qt's default coarse timer may stray from the period by about five percent.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &WindowTimer::timeout);
    update();
}

void WindowTimer::setEnabled(bool enabled)
{
    m_enabled = enabled;
    m_resting = false;
    update();
}

void WindowTimer::rest()
{
    // A disabled timer takes up no rest, so isResting() implies isEnabled().
    m_resting = m_enabled;
    update();
}

void WindowTimer::wake()
{
    m_resting = false;
    update();
}

void WindowTimer::setInterval(std::uint32_t milliseconds)
{
    m_interval = milliseconds;
    update();
}

bool WindowTimer::isTicking() const
{
    return m_enabled && !m_resting && periodMs().has_value();
}

std::optional<int> WindowTimer::periodMs() const
{
    // QTimer counts in int: 4294967295, a typed -1 read as unsigned, exceeds 2147483647 and would
    // turn negative in the cast below.
    if (m_interval == 0 || m_interval > static_cast<std::uint32_t>(std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(m_interval);
}

void WindowTimer::update()
{
    if (!isTicking()) {
        m_timer.stop();
        return;
    }
    const int period = *periodMs();
    // Starting a running QTimer begins its period anew, so a call that changes nothing must leave
    // it alone.
    if (m_timer.isActive() && m_timer.interval() == period)
        return;
    m_timer.start(period);
}

} // namespace lupora
