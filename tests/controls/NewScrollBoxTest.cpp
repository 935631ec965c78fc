// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/NewScrollBox.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace lupora;

// Checks which scroll events a TNewScrollBox raises for requests made through its bars, a thumb
// drag and the wheel, and that moves made by the program raise none. Signal spies record each
// event as a position and a code, which the tests compare as number pairs in order. The event
// types are declared as metatypes so that a spy can store them in a QVariant. Each test starts
// from a fresh box scrolled to the top left.
Q_DECLARE_METATYPE(lupora::TVScrollEventType)
Q_DECLARE_METATYPE(lupora::THScrollEventType)

class NewScrollBoxTest : public QObject
{
    Q_OBJECT

private:
    // Made by init before each test function and each data row, and deleted by cleanup.
    TNewScrollBox *box = nullptr;
    QWidget *content = nullptr;

    // The (pos, code) pairs reported so far.
    static QList<QPair<int, int>> events(const QSignalSpy &spy)
    {
        QList<QPair<int, int>> reported;
        for (const QList<QVariant> &args : spy)
            reported.append({args.at(0).toInt(), args.at(1).toInt()});
        return reported;
    }

private slots:
    void init()
    {
        box = new TNewScrollBox;
        box->resize(200, 200);
        content = new QWidget;
        // Larger than the box both ways, so both bars have a range; the height lets the drag test
        // reach position 40000.
        content->resize(1000, 50000);
        box->setWidget(content);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
    }

    // The content needs no delete of its own, because setWidget made the box its owner.
    void cleanup() { delete box; }

    void eachRequestRaisesOneEventAfterTheContentMoved_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("code");
        QTest::newRow("line down") << int(QAbstractSlider::SliderSingleStepAdd) << int(vsLineDown);
        QTest::newRow("page down") << int(QAbstractSlider::SliderPageStepAdd) << int(vsPageDown);
        QTest::newRow("to the end") << int(QAbstractSlider::SliderToMaximum) << int(vsBottom);
    }

    void eachRequestRaisesOneEventAfterTheContentMoved()
    {
        QFETCH(int, action);
        QFETCH(int, code);
        QSignalSpy vertical(box, &TNewScrollBox::OnVerticalScroll);
        QSignalSpy horizontal(box, &TNewScrollBox::OnHorizontalScroll);
        QScrollBar *bar = box->verticalScrollBar();
        // Starts at a value the content cannot have, since its top is 0 or negative, so a slot
        // that is not called shows up below.
        int contentTopWhenRaised = 1;
        connect(box, &TNewScrollBox::OnVerticalScroll, this,
                [&] { contentTopWhenRaised = content->y(); });

        bar->triggerAction(static_cast<QAbstractSlider::SliderAction>(action));

        QCOMPARE(vertical.count(), 1);
        QCOMPARE(horizontal.count(), 0);
        QCOMPARE(events(vertical).first(), qMakePair(bar->value(), code));
        QVERIFY(bar->value() > 0);
        // The content has already moved when the event is raised, so a handler can rely on the new
        // position.
        QCOMPARE(contentTopWhenRaised, -bar->value());
    }

    void backwardRequestsAndTheHorizontalBar()
    {
        QSignalSpy horizontal(box, &TNewScrollBox::OnHorizontalScroll);
        QScrollBar *bar = box->horizontalScrollBar();
        // Set by the program, so it raises no event and is absent from the expected list. It
        // leaves room for a line and a page before the minimum cuts a step short.
        bar->setValue(500);
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
        const QList<QPair<int, int>> expected{
            {500 - bar->singleStep(), hsLineLeft},
            {500 - bar->singleStep() - bar->pageStep(), hsPageLeft},
            {0, hsLeft}};
        QCOMPARE(events(horizontal), expected);
    }

    void positionsSetByTheProgramRaiseNothing()
    {
        QSignalSpy vertical(box, &TNewScrollBox::OnVerticalScroll);
        QSignalSpy horizontal(box, &TNewScrollBox::OnHorizontalScroll);
        box->verticalScrollBar()->setValue(300);
        box->horizontalScrollBar()->setValue(40);
        // Scrolls the bars indirectly, which must count as the program's move too.
        box->ensureVisible(900, 40000);
        QCOMPARE(vertical.count(), 0);
        QCOMPARE(horizontal.count(), 0);
    }

    void aThumbDragTracksThenReportsPositionAndEnd()
    {
        QSignalSpy vertical(box, &TNewScrollBox::OnVerticalScroll);
        QScrollBar *bar = box->verticalScrollBar();
        bar->setSliderDown(true);
        bar->setSliderPosition(100);
        bar->setSliderPosition(40000); // beyond 16 bits: reported whole, not wrapped
        bar->setSliderDown(false);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(5, 5));
        // Pressing the thumb reports nothing, and each move gives one track event. Letting go
        // gives the final position once and then the end once, although both setSliderDown(false)
        // and a mouse release occur.
        const QList<QPair<int, int>> expected{
            {100, vsThumbTrack}, {40000, vsThumbTrack}, {40000, vsThumbPos}, {40000, vsEndScroll}};
        QCOMPARE(events(vertical), expected);
    }

    void theWheelScrollsByLines()
    {
        QSignalSpy vertical(box, &TNewScrollBox::OnVerticalScroll);
        // An angle of -120 is one notch of a common wheel, turned down. It must give one event,
        // however many lines the notch scrolls.
        QWheelEvent down(QPointF(50, 50), box->mapToGlobal(QPointF(50, 50)), QPoint(),
                         QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box->viewport(), &down);
        QCOMPARE(vertical.count(), 1);
        QCOMPARE(events(vertical).first().second, int(vsLineDown));
        QCOMPARE(events(vertical).first().first, box->verticalScrollBar()->value());
    }
};

QTEST_MAIN(NewScrollBoxTest)
#include "NewScrollBoxTest.moc"
