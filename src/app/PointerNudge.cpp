// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PointerNudge.h"

#include "platform/Desktop.h"
#include "platform/PointerMover.h"
#include "view/ViewSources.h"
#include "window/WindowState.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>

namespace lupora {

namespace {
constexpr int kShiftStep = 10;
} // namespace

std::optional<QPoint> nudgeOffset(int key, Qt::KeyboardModifiers modifiers)
{
    // The arrows of the keypad carry the keypad modifier; they count as the same keys.
    Qt::KeyboardModifiers held = modifiers;
    held.setFlag(Qt::KeypadModifier, false);
    if (held != Qt::NoModifier && held != Qt::ShiftModifier)
        return std::nullopt;
    const int step = held == Qt::ShiftModifier ? kShiftStep : 1;
    switch (key) {
    case Qt::Key_Left:
        return QPoint(-step, 0);
    case Qt::Key_Right:
        return QPoint(step, 0);
    case Qt::Key_Up:
        return QPoint(0, -step);
    case Qt::Key_Down:
        return QPoint(0, step);
    default:
        return std::nullopt;
    }
}

PointerNudge::PointerNudge(QWidget &window, ViewSources &sources, Desktop &desktop,
                           const WindowState &state, std::function<void()> moved)
    : m_window(window), m_sources(sources), m_desktop(desktop), m_state(state),
      m_moved(std::move(moved))
{
    QCoreApplication::instance()->installEventFilter(this);
}

PointerNudge::~PointerNudge()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool PointerNudge::nudge(QPoint offset)
{
    if (!m_sources.anyChosen() || !m_sources.chosen().isLive())
        return false;
    LiveDesktopView &live = m_sources.live();
    if (live.isLocked() || m_state.frozen)
        live.moveLockPoint(offset, m_state.frozen);
    else if (m_desktop.capabilities().pointerMoves &&
             m_desktop.pointerMover().movePointerBy(offset))
        live.showNow(); // a warp sends no motion: nothing else would tell the view
    else
        return false;
    m_moved();
    return true;
}

bool PointerNudge::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // Only the window's own controls; menus and dialogs keep their keys, and so does the
    // history list. An open menu hands the arrows that leave it to the menu bar, which must
    // have them to open the next menu.
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != &m_window || qobject_cast<QAbstractItemView *>(widget) ||
        qobject_cast<QMenuBar *>(widget) || QApplication::activePopupWidget())
        return false;
    const auto &key = static_cast<const QKeyEvent &>(*event);
    const std::optional<QPoint> offset = nudgeOffset(key.key(), key.modifiers());
    return offset && nudge(*offset);
}

} // namespace lupora
