// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/TrayPresence.h"

namespace lupora {

TrayPresence::TrayPresence(std::function<bool()> available, QObject *parent,
                           std::chrono::milliseconds period)
    : QObject(parent), m_available(std::move(available))
{
    m_poll.setInterval(period);
    // A timer of whole seconds wakes the least; a shorter period needs a finer one.
    m_poll.setTimerType(period >= std::chrono::seconds(1) ? Qt::VeryCoarseTimer : Qt::CoarseTimer);
    connect(&m_poll, &QTimer::timeout, this, [this] {
        if (m_available())
            return;
        m_poll.stop();
        emit gone();
    });
}

} // namespace lupora
