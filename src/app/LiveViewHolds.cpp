// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LiveViewHolds.h"

#include "controls/StatusBar.h"
#include "view/ViewSources.h"
#include "window/WindowState.h"

#include <QWidget>

namespace lupora {

// Keeps the live view still on request and reports the outcome in panel 1 of the status bar.
// Freezing is a flag in the shared WindowState, while the lock and the rewind position are kept by
// the live view itself. The toggles and lockAt first check that the chosen source is live, change
// that state and then hand showNotice the words and a palette role that fit the result.
LiveViewHolds::LiveViewHolds(ViewSources &sources, WindowState &state, TStatusBar &statusBar,
                             const QWidget &window)
    : m_sources(sources), m_state(state), m_statusBar(statusBar), m_window(window)
{
}

std::vector<ActionRow> LiveViewHolds::rows()
{
    // Positive steps go back in time, so the comma passes 1 and the full stop -1.
    return {
        typedKey("Freeze", 'F', [this] { return toggleFreeze(); }),
        typedKey(
            "RewindBack", ',', [this] { return stepRewind(1); }, ShortcutCard::PixelInspector),
        typedKey(
            "RewindForward", '.', [this] { return stepRewind(-1); }, ShortcutCard::PixelInspector),
        typedKey("Lock", 'L', [this] { return toggleLock(); }),
    };
}

bool LiveViewHolds::toggleFreeze()
{
    if (!m_sources.chosen().isLive())
        return false;
    m_state.frozen = !m_state.frozen;
    showNotice(m_state.frozen ? QStringLiteral("Frozen Image") : QString(),
               m_state.frozen ? QPalette::Highlight : QPalette::Button);
    return true;
}

bool LiveViewHolds::stepRewind(int steps)
{
    // The order matters: stepRewind on the live view is reached only when it is frozen and on
    // show. If it refuses the step, the old notice stays.
    if (!m_state.frozen || !m_sources.chosen().isLive() || !m_sources.live().stepRewind(steps))
        return false;
    // An offset of -1500 ms becomes " -1.50 s" after the words; at 0 the words stand alone.
    const double seconds = double(m_sources.live().rewindOffsetMs()) / 1000;
    showNotice(QStringLiteral("Frozen Image") +
                   (seconds < 0 ? QStringLiteral(" %1 s").arg(seconds, 0, 'f', 2) : QString()),
               QPalette::Highlight);
    return true;
}

bool LiveViewHolds::toggleLock()
{
    if (!m_sources.chosen().isLive())
        return false;
    LiveDesktopView &live = m_sources.live();
    if (live.isLocked())
        live.unlock();
    else
        live.lock();
    // Asked again after the switch, so the notice follows the lock's real state.
    showNotice(live.isLocked() ? QStringLiteral("Locked Image") : QString(),
               live.isLocked() ? QPalette::Highlight : QPalette::Button);
    return true;
}

bool LiveViewHolds::lockAt(QPoint point)
{
    if (!m_sources.chosen().isLive())
        return false;
    m_sources.live().lockAt(point, m_state.frozen);
    showNotice(QStringLiteral("Locked Image"), QPalette::Highlight);
    return true;
}

void LiveViewHolds::showNotice(const QString &text, QPalette::ColorRole background)
{
    m_statusBar.setColor(m_window.palette().color(background));
    m_statusBar.setPanelText(1, text);
}

} // namespace lupora
