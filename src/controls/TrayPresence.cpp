// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/TrayPresence.h"

namespace lupora {

TrayPresence::TrayPresence(std::function<bool()> available, QObject *parent)
    : QObject(parent), m_available(std::move(available))
{
    m_poll.setInterval(1000);
    m_poll.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_poll, &QTimer::timeout, this, [this] {
        if (m_available())
            return;
        m_poll.stop();
        emit gone();
    });
}

} // namespace lupora
