// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/WindowActivation.h"
#include "platform/WindowList.h"

#include <QStringList>

#include <vector>

namespace lupora {

// Top-level windows held in memory, for tests: set them front to back, and read what was asked
// of them. Showing a window makes it visible and not minimised; activating one brings it to the
// front (restored) and succeeds unless refuseActivation() was called.
class FakeWindows : public WindowList, public WindowActivation
{
public:
    void setWindows(std::vector<TopLevelWindow> frontToBack) { m_windows = std::move(frontToBack); }
    const std::vector<TopLevelWindow> &windowsNow() const { return m_windows; }
    void refuseActivation() { m_activationWorks = false; }
    // What was asked, in order: "show <id>" and "activate <id>".
    const QStringList &calls() const { return m_calls; }

    std::vector<TopLevelWindow> topLevelWindows() override { return m_windows; }
    std::optional<TopLevelWindow> window(WindowId id) override;
    bool showWindow(WindowId id) override;
    bool activate(WindowId id) override;

private:
    TopLevelWindow *find(WindowId id);

    std::vector<TopLevelWindow> m_windows;
    bool m_activationWorks = true;
    QStringList m_calls;
};

} // namespace lupora
