// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/DragPanning.h"

#include "controls/FlickerlessPaintBox.h"
#include "controls/NewScrollBox.h"
#include "magnifier/PanGeometry.h"

#include <QMouseEvent>
#include <QScrollBar>

namespace lupora {

// Scrolls the box while the left button drags the view, by watching the view's mouse events. A
// press stores the start point, each move derives new scroll bar values from it, and a release
// sets it back to -1.
DragPanning::DragPanning(TFlickerlessPaintBox &view, TNewScrollBox &box,
                         std::function<bool()> canPan)
    : QObject(&view), m_view(view), m_box(box), m_canPan(std::move(canPan))
{
    view.installEventFilter(this);
}

bool DragPanning::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    const auto &mouse = static_cast<const QMouseEvent &>(*event);
    if (type == QEvent::MouseMove)
        moved(mouse.position().toPoint());
    else if (mouse.button() == Qt::LeftButton && type == QEvent::MouseButtonPress)
        pressed(mouse.position().toPoint());
    else if (mouse.button() == Qt::LeftButton)
        released();
    // Passed on even when handled here, so the view still gets its mouse events.
    return QObject::eventFilter(watched, event);
}

void DragPanning::pressed(QPoint at)
{
    m_view.setCursor(Qt::SizeAllCursor);
    // Stays as it is during the drag: moved() measures from the pressed point, not from the last
    // mouse position.
    m_start = at;
}

void DragPanning::moved(QPoint at)
{
    // canPan is asked at every move, so panning pauses when the picture goes away during a drag
    // and resumes if one returns before the release.
    if (m_start.x() == -1 || !m_canPan()) {
        m_view.unsetCursor();
        return;
    }
    m_view.setCursor(Qt::SizeAllCursor);
    QScrollBar *horizontal = m_box.horizontalScrollBar();
    QScrollBar *vertical = m_box.verticalScrollBar();
    const std::optional<int> h =
        pannedScrollPosition(horizontal->value(), m_start.x(), at.x(), m_view.width());
    const std::optional<int> v =
        pannedScrollPosition(vertical->value(), m_start.y(), at.y(), m_view.height());
    // An axis without a result keeps its position; panned() is emitted even when neither axis has
    // one.
    if (h)
        horizontal->setValue(*h);
    if (v)
        vertical->setValue(*v);
    emit panned();
}

void DragPanning::released()
{
    m_start = {-1, -1};
    m_view.unsetCursor();
}

} // namespace lupora
