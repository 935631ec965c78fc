// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <optional>

namespace lupora {

// A window timer with an enabled flag and an unsigned 32-bit period, as users set and store it.
// It ticks only while enabled with a period of 1 ms up to Qt's largest (about 24 days): a
// period of 0 keeps it enabled but silent, and a larger period (a negative number typed by the
// user, read as unsigned) is so long that it never comes in practice.
class WindowTimer : public QObject
{
    Q_OBJECT

public:
    explicit WindowTimer(QObject *parent = nullptr);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    std::uint32_t interval() const { return m_interval; }
    void setInterval(std::uint32_t milliseconds);

    // A resting timer stays enabled, with its period, but does not tick: its owner rests it
    // while there is nothing to do and wakes it when work comes. Enabling or disabling it ends
    // the rest too.
    bool isResting() const { return m_resting; }
    void rest();
    void wake();

    // Whether timeouts come: enabled, not resting, and a period it can keep.
    bool isTicking() const;
    // The period while it ticks; nothing for a period it cannot keep (0, or too long).
    std::optional<int> periodMs() const;

signals:
    void timeout();

private:
    void update();

    QTimer m_timer;
    bool m_enabled = true;
    bool m_resting = false;
    std::uint32_t m_interval = 1000;
};

} // namespace lupora
