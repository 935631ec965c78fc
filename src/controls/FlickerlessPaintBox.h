// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QRegion>
#include <QWidget>

class QWindow;

namespace lupora {

// A paint box that never erases its background: it declares itself opaque, so Qt neither
// clears it nor paints the parent beneath it, and a new frame replaces the old one in a single
// draw without a blank state in between. What it shows is drawn by whoever handles
// paintRequested; a picture smaller than the box leaves the rest as it was.
class TFlickerlessPaintBox : public QWidget
{
    Q_OBJECT

public:
    explicit TFlickerlessPaintBox(QWidget *parent = nullptr);

    // The box's size in device pixels, the unit of the live view and of every picture it shows:
    // the device pixels it covers in its window, which at a fractional scale depends on where it
    // is as well as on its size.
    QSize deviceSize() const { return m_deviceSize; }
    // Resizes the box to cover at least `size` device pixels.
    void resizeToDevice(QSize size);

    // The pixels a painter of paintRequested draws into, for handlers that write them directly
    // (the live view stretches each frame straight into the window's buffer, saving a copy of
    // the whole frame): the buffer, the box's top-left corner in it and the region that may be
    // written, all in device pixels. `image` is null when the painter does not draw into a
    // 32-bit raster image; the handler then paints through the painter.
    struct DirectSurface
    {
        QImage *image = nullptr;
        QPoint origin;
        QRegion writable;
    };
    static DirectSurface directSurface(QPainter &painter);

    // Where the box is in its top-level window, in device pixels: the native window, the box's
    // top-left corner in it, and the part of the box not hidden by parents or siblings (in the
    // box's own device pixels). For drawing on the window past Qt's repaint.
    struct WindowPlace
    {
        WId window = 0;
        QPoint origin;
        QRegion visible;
    };
    WindowPlace placeInWindow() const;

    // Says that the box's pixels were put on the native window past the toolkit, so the
    // toolkit's copy of the window is stale there: the next expose of the window (a menu or a
    // dialog closing over it) repaints the box instead of showing that copy.
    void drawnPastToolkit();

signals:
    // Emitted from paintEvent with a painter on the box and the region to repaint.
    void paintRequested(QPainter &painter, const QRect &dirty);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The device pixels the box covers in its top-level window.
    QRect deviceRectInWindow() const;
    void updateDeviceSize();

    QSize m_deviceSize; // kept, as the live view asks for it at every tick
    QPointer<QWindow> m_exposeWatched;
    bool m_storeStale = false;
};

} // namespace lupora
