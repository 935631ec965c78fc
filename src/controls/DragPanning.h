// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

namespace lupora {

class TFlickerlessPaintBox;
class TNewScrollBox;

// Panning a picture larger than its scroll box by dragging it with the left button: the box
// scrolls with the mouse so that the pressed point stays under it.
class DragPanning : public QObject
{
    Q_OBJECT

public:
    // `canPan` says whether the view shows a picture to pan (the live desktop has none).
    DragPanning(TFlickerlessPaintBox &view, TNewScrollBox &box, std::function<bool()> canPan);

signals:
    // The box scrolled under the mouse.
    void panned();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pressed(QPoint at);
    void moved(QPoint at);
    void released();

    TFlickerlessPaintBox &m_view;
    TNewScrollBox &m_box;
    std::function<bool()> m_canPan;
    QPoint m_start{-1, -1}; // x = -1 while no drag is on
};

} // namespace lupora
