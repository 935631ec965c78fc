// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>

class QWidget;

namespace lupora {

class Desktop;
class ViewSources;
struct WindowState;

// How far an arrow key moves the inspected pixel: one pixel its way, ten with Shift; nothing for
// other keys or other modifiers.
std::optional<QPoint> nudgeOffset(int key, Qt::KeyboardModifiers modifiers);

// The arrow keys on the live desktop, typed anywhere in the main window: they move the mouse
// pointer by a pixel (Shift: ten) where the desktop lets a program move it; while the view is
// locked or frozen they move the lock point instead. On a still picture, and in the history list
// (whose arrows choose an entry), the keys go on to the control as before, which scrolls.
class PointerNudge : public QObject
{
public:
    // `moved` runs after each nudge that applied.
    PointerNudge(QWidget &window, ViewSources &sources, Desktop &desktop, const WindowState &state,
                 std::function<void()> moved);
    ~PointerNudge() override;

    // Moves by `offset` as the view stands now; false when the view is no live one or the
    // pointer cannot be moved here.
    bool nudge(QPoint offset);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_window;
    ViewSources &m_sources;
    Desktop &m_desktop;
    const WindowState &m_state;
    std::function<void()> m_moved;
};

} // namespace lupora
