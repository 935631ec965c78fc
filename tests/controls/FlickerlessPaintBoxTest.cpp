// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/FlickerlessPaintBox.h"

#include <QPainter>
#include <QScreen>
#include <QTest>

using namespace lupora;

// Checks what a TFlickerlessPaintBox shows by grabbing the window after a repaint. The painting is
// done by slots on paintRequested, which draw with the given painter or write straight into the
// image behind it. Each test waits for the window to be exposed first, since nothing can be
// grabbed before that.
class FlickerlessPaintBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void aSmallerPictureLeavesTheRestAsItWas()
    {
        TFlickerlessPaintBox box;
        box.resize(40, 30);
        QColor fill = Qt::red;
        QRect area = box.rect();
        // Captures by reference, so changing fill and area below alters what the next repaint
        // draws.
        connect(&box, &TFlickerlessPaintBox::paintRequested, this,
                [&](QPainter &painter, const QRect &) { painter.fillRect(area, fill); });
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.repaint();

        // The second paint covers only the corner; the point at 30, 20 must still show the red of
        // the first.
        fill = Qt::blue;
        area = QRect(0, 0, 10, 10);
        box.repaint();
        const QImage shown = box.screen()->grabWindow(box.winId()).toImage();
        QCOMPARE(shown.pixelColor(5, 5), QColor(Qt::blue));
        QCOMPARE(shown.pixelColor(30, 20), QColor(Qt::red));
    }

    void theDirectSurfaceIsTheWindowBufferAtTheBoxsPlace()
    {
        QWidget window;
        window.resize(60, 50);
        auto *box = new TFlickerlessPaintBox(&window);
        box->setGeometry(7, 5, 20, 10);
        TFlickerlessPaintBox::DirectSurface surface;
        connect(box, &TFlickerlessPaintBox::paintRequested, this,
                [&](QPainter &painter, const QRect &) {
                    surface = TFlickerlessPaintBox::directSurface(painter);
                    // The image pointer is null when the painter offers no direct surface, so it
                    // is tested before the write.
                    if (surface.image)
                        surface.image->setPixel(surface.origin + QPoint(1, 1), qRgb(0, 255, 0));
                });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box->repaint();
        QVERIFY(surface.image);
        // The origin is in device pixels, so the box's place is scaled by the pixel ratio.
        QCOMPARE(surface.origin, QPoint(7, 5) * box->devicePixelRatioF());
        QVERIFY(surface.writable.boundingRect().contains(QRect(surface.origin, box->deviceSize())));
        const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
        QCOMPARE(shown.pixel(8, 6), qRgb(0, 255, 0));
    }
};

QTEST_MAIN(FlickerlessPaintBoxTest)
#include "FlickerlessPaintBoxTest.moc"
