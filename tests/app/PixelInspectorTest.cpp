// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The pixel inspector of the real main window over a fake desktop: the status bar's last panel
// shows the inspected pixel (the live view's centre, a picture's pixel under the mouse or in the
// middle of the view), "Copy Coordinates" copies it, and the arrow keys step it on the live view
// while a still picture keeps scrolling with them.
#include "app/FakeDesktopFixture.h"
#include "controls/FlickerlessPaintBox.h"
#include "controls/NewScrollBox.h"

#include <QMouseEvent>
#include <QScrollBar>

using namespace lupora;
using namespace lupora::testing;

namespace {

// A picture whose pixels tell where they are: x in red, y in green.
QImage coordinatePicture(QSize size)
{
    // qRgb keeps the low eight bits of each part. A 40 x 30 picture stays below that limit (39 * 6
    // = 234, 29 * 8 = 232), so its colours are unique; in a 200 x 160 one they repeat every 128
    // columns and 32 rows, and the coordinates in the text tell such pixels apart.
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 6, y * 8, 77));
    return picture;
}

QString hexOf(QRgb colour)
{
    // QColor::name() gives "#rrggbb" in lower case and without alpha, while the panel writes its
    // digits in upper case.
    return QColor(colour).name().toUpper();
}

// Following inspects the pixel at the pointer; the test enters Locked with the key "l" and Frozen
// with "f", and in both the inspected point no longer depends on the pointer.
enum class LiveState { Following, Locked, Frozen };

} // namespace

// The tests move either the fake desktop's pointer, for the live view, or send mouse events
// straight to the paint box, for a pasted picture. They then compare the last status panel and the
// clipboard with text built from the source image itself, so the expected colours come from its
// pixels.
class PixelInspectorTest : public FakeDesktopFixture
{
    Q_OBJECT

    QString pixelText() const { return statusBar()->panelText(2); }
    // What the last panel says of the desktop's pixel at `at`.
    QString desktopPixelText(QPoint at) const
    {
        // Two spaces part the coordinates from the colour; the clipboard check at the end of the
        // class relies on that.
        return QStringLiteral("%1, %2  %3")
            .arg(at.x())
            .arg(at.y())
            .arg(hexOf(fake->desktop().pixel(at)));
    }
    TFlickerlessPaintBox *view() const { return h->find<TFlickerlessPaintBox>("PaintBox1"); }

    void sendMouse(QEvent::Type type, QPointF at = {})
    {
        // A leave event carries no position, so `at` is unused for it. sendEvent delivers at once,
        // which lets a test check the panel on its next line.
        if (type == QEvent::Leave) {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(view(), &leave);
            return;
        }
        // No button is held, so the move counts as hovering and not as a drag.
        QMouseEvent move(type, at, view()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view(), &move);
    }

    // The zoom is set after the paste, because it applies to the picture then shown. At 200 one
    // picture pixel covers 2 x 2 device pixels, at 800 it covers 8 x 8.
    void pastePicture(const QImage &picture, int zoom)
    {
        QGuiApplication::clipboard()->setImage(picture);
        h->paste();
        h->form().SetZoom(zoom, -1);
    }

private slots:
    void theLiveViewShowsAndCopiesTheScreenPixelUnderTheCrosshairs()
    {
        h->show();
        fake->setCursorPos(QPoint(300, 200));
        // Moving the fake pointer does not refresh the panel by itself here; the tick makes the
        // live view take up the new position.
        h->tick();
        QCOMPARE(pixelText(), desktopPixelText(QPoint(300, 200)));
        // The other panels say what they said before.
        QCOMPARE(zoomText(), QStringLiteral("Zoom Percent: %1%").arg(h->form().zoomPercent()));
        QCOMPARE(statusBar()->panelText(1), QString());

        h->find("CopyCoordinates1")->trigger();
        // Only the coordinates are copied, without the colour.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("300, 200"));
        QVERIFY(h->find<QMenu>("File1")->actions().contains(h->find("CopyCoordinates1")));
    }

    void aStillPictureShowsThePixelUnderTheMouseElseTheMiddleOne()
    {
        h->show();
        const QImage picture = coordinatePicture(QSize(40, 30));
        pastePicture(picture, 200);
        // The whole picture shows: its middle pixel.
        QTRY_COMPARE(pixelText(), QStringLiteral("20, 15  ") + hexOf(picture.pixel(20, 15)));
        h->find("CopyCoordinates1")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("20, 15"));

        const qreal ratio = view()->devicePixelRatioF();
        const QPointF mouse(11.5, 5.5);
        // Scales to device pixels, cuts off the fraction, then divides by the zoom factor 2. With
        // a ratio of 1, (11.5, 5.5) becomes (11, 5) and then pixel (5, 2); with a ratio of 2 it
        // becomes (23, 11) and then (11, 5).
        const QPoint expected(int(mouse.x() * ratio) / 2, int(mouse.y() * ratio) / 2);
        sendMouse(QEvent::MouseMove, mouse);
        QCOMPARE(pixelText(), QStringLiteral("%1, %2  ").arg(expected.x()).arg(expected.y()) +
                                  hexOf(picture.pixel(expected)));
        h->find("CopyCoordinates1")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("%1, %2").arg(expected.x()).arg(expected.y()));

        // Once the mouse is gone the panel falls back to the middle pixel.
        sendMouse(QEvent::Leave);
        QCOMPARE(pixelText(), QStringLiteral("20, 15  ") + hexOf(picture.pixel(20, 15)));
    }

    void aScrolledPictureShowsThePixelInTheMiddleOfWhatShows()
    {
        h->show();
        const QImage picture = coordinatePicture(QSize(200, 160));
        pastePicture(picture, 800);
        auto *scrollBox = h->find<TNewScrollBox>("ScrollBox1");
        // Without room to scroll, the middle would be the picture's own and the test would prove
        // nothing.
        QVERIFY(scrollBox->horizontalScrollBar()->maximum() > 0);
        scrollBox->horizontalScrollBar()->setValue(scrollBox->horizontalScrollBar()->maximum());
        scrollBox->verticalScrollBar()->setValue(0);
        // The middle of what shows, in the picture's pixels, as the view's scale counts it.
        const qreal ratio = view()->devicePixelRatioF();
        const QSize visible = scrollBox->viewport()->size();
        const int left = scrollBox->horizontalScrollBar()->value();
        const int deviceLeft = int(left * ratio);
        // The picture is 200 * 8 = 1600 by 160 * 8 = 1280 device pixels; the caps keep the visible
        // part from reaching past it.
        const int deviceRight = std::min(int((left + visible.width()) * ratio), 1600);
        const int deviceBottom = std::min(int(visible.height() * ratio), 1280);
        // Takes the middle of the visible part in device pixels, then divides by 8. With a ratio
        // of 1, a 500 x 300 viewport and the bar at 1100, x is (1100 + 250) / 8 = 168 and y is 300
        // / 2 / 8 = 18.
        const QPoint middle((deviceLeft + (deviceRight - deviceLeft) / 2) / 8,
                            deviceBottom / 2 / 8);
        QCOMPARE(pixelText(), QStringLiteral("%1, %2  ").arg(middle.x()).arg(middle.y()) +
                                  hexOf(picture.pixel(middle)));
    }

    void arrowsStepTheInspectedPixelAndStopAtTheScreensEdges_data()
    {
        // The state and the key travel as plain ints and are cast back in the test.
        QTest::addColumn<int>("stateNumber");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("right moves the pointer a pixel each")
            << int(LiveState::Following) << QPoint(500, 400) << int(Qt::Key_Right) << false << 3
            << QPoint(503, 400);
        QTest::newRow("shift left moves it ten pixels each")
            << int(LiveState::Following) << QPoint(500, 400) << int(Qt::Key_Left) << true << 2
            << QPoint(480, 400);
        // The first press reaches row 0 and the other two leave it there.
        QTest::newRow("up stops at the top edge")
            << int(LiveState::Following) << QPoint(500, 1) << int(Qt::Key_Up) << false << 3
            << QPoint(500, 0);
        // The fake desktop is 1024 wide, so a step of ten from 1020 ends at 1023 instead of 1030.
        QTest::newRow("shift right stops at the right edge")
            << int(LiveState::Following) << QPoint(1020, 300) << int(Qt::Key_Right) << true << 1
            << QPoint(1023, 300);
        QTest::newRow("locked, down moves the lock point")
            << int(LiveState::Locked) << QPoint(500, 400) << int(Qt::Key_Down) << false << 4
            << QPoint(500, 404);
        QTest::newRow("locked, left stops at the left edge")
            << int(LiveState::Locked) << QPoint(2, 10) << int(Qt::Key_Left) << true << 1
            << QPoint(0, 10);
        QTest::newRow("frozen, left steps the frozen view")
            << int(LiveState::Frozen) << QPoint(500, 400) << int(Qt::Key_Left) << false << 2
            << QPoint(498, 400);
        // The first press would reach 770 and is held at 767, the last row; the second changes
        // nothing.
        QTest::newRow("frozen, down stops at the bottom edge")
            << int(LiveState::Frozen) << QPoint(600, 760) << int(Qt::Key_Down) << true << 2
            << QPoint(600, 767);
    }

    void arrowsStepTheInspectedPixelAndStopAtTheScreensEdges()
    {
        QFETCH(int, stateNumber);
        const auto state = LiveState(stateNumber);
        QFETCH(QPoint, start);
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(int, presses);
        QFETCH(QPoint, expected);
        h->show();
        fake->setCursorPos(start);
        // The start point has to be in the view before "l" or "f" is typed, since the steps are
        // counted from it.
        h->tick();
        QCOMPARE(pixelText(), desktopPixelText(start));
        if (state == LiveState::Locked)
            typeKeys("l");
        if (state == LiveState::Frozen)
            typeKeys("f");
        // Far from the start points, so a locked or frozen step that wrongly used the pointer
        // would give a different text.
        const QPoint elsewhere(10, 700);
        if (state != LiveState::Following)
            fake->setCursorPos(elsewhere); // the pointer goes on to the menu, say

        // Each step shows at once, without a tick: a warped pointer sends no motion.
        for (int i = 0; i < presses; ++i)
            QTest::keyClick(&h->form(), Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(pixelText(), desktopPixelText(expected));
        h->find("CopyCoordinates1")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("%1, %2").arg(expected.x()).arg(expected.y()));
        // While following, the arrows move the pointer itself; otherwise it stays where it was
        // put.
        QCOMPARE(fake->cursorPos(), state == LiveState::Following ? expected : elsewhere);
    }

    void onAStillPictureTheArrowsScrollAndLeaveThePointerAlone()
    {
        h->show();
        fake->setCursorPos(QPoint(50, 60));
        pastePicture(coordinatePicture(QSize(200, 160)), 800);
        auto *scrollBox = h->find<TNewScrollBox>("ScrollBox1");
        QScrollBar *bar = scrollBox->horizontalScrollBar();
        QVERIFY(bar->maximum() > 0);
        bar->setValue(0);
        // Sent to the scroll box, not to the form as in the live view test.
        QTest::keyClick(scrollBox, Qt::Key_Right);
        QVERIFY(bar->value() > 0);
        QCOMPARE(fake->cursorPos(), QPoint(50, 60));
    }

    // The keys scroll the picture under a mouse that stays where it is: the panel shows the
    // pixel that comes under it, not the one it pointed at before.
    void aPictureScrolledUnderAStillMouseShowsThePixelNowUnderIt()
    {
        h->show();
        const QImage picture = coordinatePicture(QSize(200, 160));
        pastePicture(picture, 800);
        auto *scrollBox = h->find<TNewScrollBox>("ScrollBox1");
        QScrollBar *across = scrollBox->horizontalScrollBar();
        QScrollBar *down = scrollBox->verticalScrollBar();
        QVERIFY(across->maximum() > 0 && down->maximum() > 0);
        across->setValue(0);
        down->setValue(0);
        const QPointF mouse(21.5, 13.5); // in the visible area, which the view fills
        sendMouse(QEvent::MouseMove, mouse);
        const qreal ratio = view()->devicePixelRatioF();
        // Reads the bars anew on each call, so it gives the expected text before and after
        // scrolling. With a ratio of 1 and both bars at 0 the pixel is (21 / 8, 13 / 8) = (2, 1);
        // with the bar at 20 across, x becomes 41 / 8 = 5.
        auto underMouse = [&] {
            const QPointF inView = mouse + QPointF(across->value(), down->value());
            const QPoint pixel(int(inView.x() * ratio) / 8, int(inView.y() * ratio) / 8);
            return QStringLiteral("%1, %2  ").arg(pixel.x()).arg(pixel.y()) +
                   hexOf(picture.pixel(pixel));
        };
        const QString before = underMouse();
        QCOMPARE(pixelText(), before);

        QTest::keyClick(scrollBox, Qt::Key_Right);
        QTest::keyClick(scrollBox, Qt::Key_Down);
        QVERIFY(across->value() > 0 && down->value() > 0);
        // A scroll of less than one picture pixel could leave the text as it was, and the next
        // check would then pass even with a stale panel.
        QVERIFY(underMouse() != before);
        QCOMPARE(pixelText(), underMouse());
        h->find("CopyCoordinates1")->trigger();
        // The two spaces close the match, so that a copied "2, 1" is not accepted for "2, 15".
        QVERIFY(underMouse().startsWith(QGuiApplication::clipboard()->text() + "  "));
    }
};

QTEST_MAIN(PixelInspectorTest)
#include "PixelInspectorTest.moc"
