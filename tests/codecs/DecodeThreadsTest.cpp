// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/DecodeThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

namespace lupora {
namespace {

using namespace std::chrono_literals;

// Work that does not end (a read on a stalled mount) holds up the end of its threads for a
// moment only; it then finishes on its own, and what was queued behind it never starts.
TEST(DecodeThreads, TheEndWaitsOnlyAMomentForWorkThatDoesNotEnd)
{
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    const auto end = std::make_shared<std::promise<void>>();
    std::future<void> ended = end->get_future();
    const auto queuedRan = std::make_shared<std::atomic<bool>>(false);
    std::promise<void> start;
    std::future<void> started = start.get_future();
    const auto begin = std::chrono::steady_clock::now();
    {
        DecodeThreads threads(1);
        threads.pool().start([&start, released, end] {
            start.set_value();
            released.wait();
            end->set_value();
        });
        threads.pool().start([queuedRan] { *queuedRan = true; });
        started.wait();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - begin, 10s);
    EXPECT_EQ(ended.wait_for(0s), std::future_status::timeout);
    release.set_value();
    EXPECT_EQ(ended.wait_for(10s), std::future_status::ready);
    EXPECT_FALSE(*queuedRan);
}

} // namespace
} // namespace lupora
