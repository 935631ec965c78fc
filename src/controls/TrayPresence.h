// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

namespace lupora {

// Watches, while a window is hidden in the notification area, whether that area is still there:
// the program that draws it may end, and a window whose only way back was its icon would then be
// lost. The toolkit sends no signal for this, so the answer is asked once a period (a second in
// the program), which costs next to nothing and only while watching.
class TrayPresence : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kDefaultPeriod{1000};

    // `available` answers whether a notification area is there, asked every `period` (both
    // injectable for tests).
    explicit TrayPresence(std::function<bool()> available, QObject *parent = nullptr,
                          std::chrono::milliseconds period = kDefaultPeriod);

    void startWatching() { m_poll.start(); }
    void stopWatching() { m_poll.stop(); }
    bool isWatching() const { return m_poll.isActive(); }

signals:
    // The notification area went away while watching; watching has stopped.
    void gone();

private:
    std::function<bool()> m_available;
    QTimer m_poll;
};

} // namespace lupora
