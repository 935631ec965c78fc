// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>
#include <optional>

class QWidget;

namespace lupora {

// Shift+drag over the view marks an area: a rectangle in the view's device pixels. While the
// drag goes on `marking` is told the rectangle, and `marked` when the button is let go.
class AreaMarking : public QObject
{
public:
    using Tell = std::function<void(const QRect &area)>;

    AreaMarking(QWidget &view, Tell marking, Tell marked);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPoint devicePoint(QPointF at) const;

    QWidget &m_view;
    Tell m_marking;
    Tell m_marked;
    std::optional<QPoint> m_start;
};

} // namespace lupora
