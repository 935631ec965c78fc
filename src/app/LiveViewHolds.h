// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/ActionTable.h"

#include <QPalette>
#include <QPoint>

#include <vector>

class QWidget;

namespace lupora {

class TStatusBar;
class ViewSources;
struct WindowState;

// The ways the live view is held still for a closer look: frozen ("F"), locked on a point
// ("L"), and while frozen stepped back and forth through its last seconds ("," and "."). Each
// tells its state in the status bar's notice, and each key does nothing (answers false) unless
// the live view is on show.
class LiveViewHolds
{
public:
    LiveViewHolds(ViewSources &sources, WindowState &state, TStatusBar &statusBar,
                  const QWidget &window);

    // The keys, as rows of the window's command table.
    std::vector<ActionRow> rows();

    bool toggleFreeze();
    bool toggleLock();
    // Locks the live view on the screen pixel `point`, locked or not before.
    bool lockAt(QPoint point);
    bool stepRewind(int steps);

private:
    void showNotice(const QString &text, QPalette::ColorRole background);

    ViewSources &m_sources;
    WindowState &m_state;
    TStatusBar &m_statusBar;
    const QWidget &m_window; // whose palette colours the notice
};

} // namespace lupora
