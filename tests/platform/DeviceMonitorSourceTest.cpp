// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DeviceMonitorSource.h"

#include <gtest/gtest.h>

#include <memory>

namespace lupora {
namespace {

// Checks that DeviceMonitorSource::current asks the most recently made source still alive, and
// gives an empty list when there is none. Each source registers by being constructed and leaves by
// being destroyed, so the nested scopes below set the order of the calls.
DeviceMonitorSource::Reader monitorNamed(const QString &name)
{
    return [name] { return QList<DeviceMonitor>{{name, QRect(0, 0, 10, 10)}}; };
}

QString answeringName()
{
    const QList<DeviceMonitor> monitors = DeviceMonitorSource::current();
    return monitors.isEmpty() ? QStringLiteral("(none)") : monitors.front().name;
}

TEST(DeviceMonitorSource, TheLatestLivingSourceAnswers)
{
    EXPECT_EQ(answeringName(), "(none)");
    {
        const DeviceMonitorSource first(monitorNamed("first"));
        EXPECT_EQ(answeringName(), "first");
        // Held by pointer so that it can go before the third, which scopes alone would not allow.
        auto second = std::make_unique<DeviceMonitorSource>(monitorNamed("second"));
        EXPECT_EQ(answeringName(), "second");
        {
            const DeviceMonitorSource third(monitorNamed("third"));
            EXPECT_EQ(answeringName(), "third");
            second.reset();
            EXPECT_EQ(answeringName(), "third") << "an earlier source going changes nothing";
        }
        EXPECT_EQ(answeringName(), "first") << "the one before answers again";
    }
    EXPECT_EQ(answeringName(), "(none)");
}

} // namespace
} // namespace lupora
