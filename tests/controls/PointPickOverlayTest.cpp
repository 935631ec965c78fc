// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/PointPickOverlay.h"

#include <QPointer>
#include <QTest>

#include <optional>

using namespace lupora;

// The overlay as the user meets it: shown over a 200 x 100 picture of a monitor at 1000, 0.
class PointPickOverlayTest : public QObject
{
    Q_OBJECT

private:
    // Stays empty until the overlay's callback runs, so a test can tell no pick from a picked
    // point.
    std::optional<QPoint> m_picked;

    // The overlay is given no parent here. The guarded pointer turns null once the overlay is
    // deleted, which is how the tests see that it is gone.
    QPointer<PointPickOverlay> shown(QPoint start = {1050, 50})
    {
        m_picked.reset();
        QImage picture(200, 100, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        auto *overlay = new PointPickOverlay(picture, QRect(1000, 0, 200, 100), start,
                                             [this](QPoint point) { m_picked = point; });
        overlay->resize(200, 100);
        overlay->show();
        return overlay;
    }

private slots:
    void aClickPicksThePixelUnderItAndCloses()
    {
        QPointer<PointPickOverlay> overlay = shown();
        // The click is in the overlay's own coordinates: 120, 30 plus the monitor's corner 1000, 0
        // gives 1120, 30.
        QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(120, 30));
        QCOMPARE(m_picked, std::optional<QPoint>(QPoint(1120, 30)));
        QTRY_VERIFY(overlay.isNull()); // closed and deleted
    }

    void arrowsMoveThePointAndEnterPicksIt()
    {
        QPointer<PointPickOverlay> overlay = shown();
        QTest::keyClick(overlay, Qt::Key_Right);
        QTest::keyClick(overlay, Qt::Key_Down, Qt::ShiftModifier);
        // Right adds 1 to 1050, and Down with Shift adds 10 to 50.
        QCOMPARE(overlay->point(), QPoint(1051, 60));
        QVERIFY(!m_picked);
        QTest::keyClick(overlay, Qt::Key_Return);
        QCOMPARE(m_picked, std::optional<QPoint>(QPoint(1051, 60)));
        QTRY_VERIFY(overlay.isNull());
    }

    void escapeClosesWithoutAPick()
    {
        QPointer<PointPickOverlay> overlay = shown();
        // Moves the point first, so that Escape has a changed point to drop.
        QTest::keyClick(overlay, Qt::Key_Left);
        QTest::keyClick(overlay, Qt::Key_Escape);
        QTRY_VERIFY(overlay.isNull());
        QVERIFY(!m_picked);
    }
};

QTEST_MAIN(PointPickOverlayTest)
#include "PointPickOverlayTest.moc"
