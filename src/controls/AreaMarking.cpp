// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/AreaMarking.h"

#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace lupora {

// Turns a Shift+left drag over the view into rectangles by filtering the view's mouse events. A
// press stores the start corner in m_start, moves report the rectangle so far, and the left
// button's release clears m_start and reports the final one. While m_start is empty, moves and
// releases pass on to the view.
AreaMarking::AreaMarking(QWidget &view, Tell marking, Tell marked)
    : QObject(&view), m_view(view), m_marking(std::move(marking)), m_marked(std::move(marked))
{
    view.installEventFilter(this);
}

QPoint AreaMarking::devicePoint(QPointF at) const
{
    const qreal ratio = m_view.devicePixelRatioF();
    // Floor rather than a cast, which rounds towards zero: a drag to -0.5, left of the view, gives
    // pixel -1, not 0.
    return {int(std::floor(at.x() * ratio)), int(std::floor(at.y() * ratio))};
}

bool AreaMarking::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    const auto &mouse = static_cast<const QMouseEvent &>(*event);
    const QPoint at = devicePoint(mouse.position());
    if (type == QEvent::MouseButtonPress) {
        if (mouse.button() != Qt::LeftButton || !(mouse.modifiers() & Qt::ShiftModifier))
            return false;
        m_start = at;
        m_marking(QRect(at, at));
        return true; // no panning under a marking drag
    }
    // Shift counts at the press alone; letting it go midway does not end the drag.
    if (!m_start)
        return false;
    // Both corners belong to it, whichever way the drag went.
    const QRect area(QPoint(std::min(m_start->x(), at.x()), std::min(m_start->y(), at.y())),
                     QPoint(std::max(m_start->x(), at.x()), std::max(m_start->y(), at.y())));
    if (type == QEvent::MouseMove) {
        m_marking(area);
        return true;
    }
    if (mouse.button() != Qt::LeftButton)
        return false;
    // Cleared before the callback, so mouse events handled while it runs find no drag on.
    m_start.reset();
    m_marked(area);
    return true;
}

} // namespace lupora
