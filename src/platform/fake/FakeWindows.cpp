// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fake/FakeWindows.h"

#include <algorithm>

namespace lupora {

// Acts out window requests on one front-to-back vector. Showing and activating log the request
// before looking up the id, so failed ones appear in the calls too. A successful activation also
// moves the window to index 0.
TopLevelWindow *FakeWindows::find(WindowId id)
{
    const auto it = std::find_if(m_windows.begin(), m_windows.end(),
                                 [id](const TopLevelWindow &w) { return w.id == id; });
    return it == m_windows.end() ? nullptr : &*it;
}

std::optional<TopLevelWindow> FakeWindows::window(WindowId id)
{
    if (const TopLevelWindow *found = find(id))
        return *found;
    return std::nullopt;
}

bool FakeWindows::showWindow(WindowId id)
{
    m_calls << QStringLiteral("show %1").arg(id);
    TopLevelWindow *found = find(id);
    if (!found)
        return false;
    found->visible = true;
    found->minimised = false;
    return true;
}

bool FakeWindows::activate(WindowId id)
{
    m_calls << QStringLiteral("activate %1").arg(id);
    TopLevelWindow *found = find(id);
    if (!found || !m_activationWorks)
        return false;
    found->visible = true;
    found->minimised = false;
    // Copied first, because the erase shifts or ends the element found points at. With ids 7, 8,
    // 9, activating 9 erases index 2 and leaves 9, 7, 8.
    const TopLevelWindow raised = *found;
    m_windows.erase(m_windows.begin() + (found - m_windows.data()));
    m_windows.insert(m_windows.begin(), raised);
    return true;
}

} // namespace lupora
