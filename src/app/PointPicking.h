// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QObject>
#include <QRect>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace lupora {

class Desktop;
class LiveViewHolds;
class ViewSources;

// Where the desktop does not tell where the pointer is (a Wayland desktop's portal without the
// pointer in its stream), the live view is pointed by hand: "Pick a Point" shows a picture of the
// window's monitor, taken at once, over the whole monitor (PointPickOverlay), and the point
// picked there is where the live view locks; a picture refused is told in the error box. Where the
// pointer is known the item is disabled. The colour grab picks its point the same way.
class PointPicking : public QObject
{
public:
    // The point picked, in device pixels, with the picture it was picked on and the screen area
    // that picture shows.
    using Picked = std::function<void(QPoint point, const QImage &picture, const QRect &shows)>;

    PointPicking(Desktop &desktop, ViewSources &sources, LiveViewHolds &holds, QWidget &window);

    // Appends "Pick a Point" (PickaPoint1) to `menu`, where the desktop shares its screen.
    void addPickItem(QMenu &menu);
    // Takes the picture and then shows the overlay; false (and a beep) when the live view shows
    // no frame of a screen whose pointer is unknown.
    bool pick();
    // The same, handing the point picked to `picked` instead of locking the live view there.
    bool pickThen(Picked picked);
    // Whether points are picked by hand: the live view is on show and its desktop does not tell
    // where the pointer is.
    bool canPick() const;

private:
    Desktop &m_desktop;
    ViewSources &m_sources;
    LiveViewHolds &m_holds;
    QWidget &m_window;
};

} // namespace lupora
