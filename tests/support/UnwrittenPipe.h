// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace lupora::testing {

// A pipe (FIFO) made at `path` that nobody writes to: opening it to read waits for a writer
// for good. So that a test of code that would wait fails rather than hangs, after `patience`
// this opens it to write now and then, which lets a waiting reader go on (and read nothing);
// hadToRelease() then tells that somebody was waiting.
class UnwrittenPipe
{
public:
    explicit UnwrittenPipe(const QString &path,
                           std::chrono::milliseconds patience = std::chrono::seconds(5))
        : m_path(QFile::encodeName(path))
    {
        m_made = ::mkfifo(m_path.constData(), 0600) == 0;
        m_thread = std::thread([this, patience] { releaseWaiters(patience); });
    }
    ~UnwrittenPipe()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_stop.notify_one();
        m_thread.join();
    }
    UnwrittenPipe(const UnwrittenPipe &) = delete;
    UnwrittenPipe &operator=(const UnwrittenPipe &) = delete;

    bool isMade() const { return m_made; }
    bool hadToRelease() const { return m_released; }

private:
    void releaseWaiters(std::chrono::milliseconds patience)
    {
        std::unique_lock lock(m_mutex);
        if (m_stop.wait_for(lock, patience, [this] { return m_stopped; }))
            return;
        // Opening to write without waiting succeeds only while a reader has it open.
        while (
            !m_stop.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_stopped; })) {
            const int descriptor = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (descriptor >= 0) {
                m_released = true;
                ::close(descriptor);
            }
        }
    }

    QByteArray m_path;
    bool m_made = false;
    std::atomic<bool> m_released = false;
    std::mutex m_mutex;
    std::condition_variable m_stop;
    bool m_stopped = false;
    std::thread m_thread;
};

} // namespace lupora::testing
