// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The main window on a real X display of one or several monitors (the variants divide one
// Xvfb screen with xrandr --setmonitor, each monitor in turn the primary, once with a scale
// factor): the whole desktop pasted, stored positions, docking, snapping, the colour grab over
// a still picture and monitors defined while the program runs.
#include "MainFormHarness.h"
#include "app/WidgetPlacement.h"
#include "dialogs/ColorInfoForm.h"
#include "platform/MonitorGeometry.h"
#include "platform/ScreenReader.h"
#include "platform/WindowList.h"
#include "platform/loader/DesktopLoader.h"
#include "support/FakeMouse.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>

using namespace lupora;
using namespace lupora::testing;

namespace {

constexpr QRgb kRootColour = qRgb(0x33, 0x66, 0x99);

bool run(const QString &program, const QStringList &arguments)
{
    return QProcess::execute(program, arguments) == 0;
}

// The first monitor that is not the primary one; nullopt on a desktop of one monitor.
std::optional<MonitorArea> secondaryMonitor()
{
    for (const MonitorArea &m : MonitorGeometry::current().monitors())
        if (!m.primary)
            return m;
    return std::nullopt;
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QByteArray storedPosition(const QRect &device)
{
    return QStringLiteral("[TForm1]\nNormPos=%1,%2,%3,%4\n")
        .arg(device.left())
        .arg(device.top())
        .arg(device.left() + device.width())
        .arg(device.top() + device.height())
        .toLatin1();
}

// A placement's normal rectangle.
QRect clientOf(const WindowPlacement &p)
{
    return QRect(QPoint(p.left, p.top), QPoint(p.right - 1, p.bottom - 1));
}

} // namespace

class MonitorsX11Test : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainFormHarness> h;
    // Reads the display server over a connection of its own.
    std::unique_ptr<Desktop> m_server;

    // Waits until the window manager has framed the window and it has settled. (Now and then
    // a window manager that has just taken in new monitors leaves a window unframed; what the
    // tests check holds for it too.)
    void waitFramed(TForm1 &form)
    {
        // On a busy machine the window may be shown well after show() returns: its geometry
        // means nothing before.
        QVERIFY(QTest::qWaitForWindowExposed(&form, 20000));
        // Not a failure when it never comes (see above).
        (void)QTest::qWaitFor([&form] { return form.frameGeometry() != form.geometry(); });
        QTest::qWait(500);
    }

    // The window's frame as the display server has it, in device pixels.
    QRect serverFrame(const QWidget &form)
    {
        const std::optional<TopLevelWindow> w = m_server->windows().window(form.winId());
        return w ? w->frame : QRect();
    }

    // The monitor's work area in device pixels.
    static QRect deviceWorkArea(const MonitorArea &monitor)
    {
        return MonitorGeometry::toDevice(monitor.logicalWorkArea, monitor) & monitor.device;
    }

    // Closes the window as a quit does (which stores its settings) and starts anew over the same
    // settings file.
    void restart()
    {
        h->destroy();
        const QByteArray ini = h->readIni().toUtf8();
        h = std::make_unique<MainFormHarness>(createDesktop());
        h->writeIni(ini);
    }

    // Puts the shown window on `monitor`, 100 device pixels in from its top-left corner.
    void placeOn(TForm1 &form, const MonitorArea &monitor)
    {
        form.move(MonitorGeometry::toLogical(monitor.device.topLeft() + QPoint(100, 100), monitor));
        QTest::qWait(300);
        QTRY_VERIFY(monitor.logical.contains(form.frameGeometry()));
    }

private slots:
    void initTestCase() { QVERIFY(run(QStringLiteral("xsetroot"), {"-solid", "#336699"})); }

    void init()
    {
        h = std::make_unique<MainFormHarness>(createDesktop());
        m_server = createDesktop();
    }
    void cleanup()
    {
        h.reset();
        m_server.reset();
    }

    void entireDesktopPastesEveryMonitorAndBlackWhereNoneShowsIt()
    {
        TForm1 &form = h->show();
        h->find("EntireDesktop1")->trigger();
        h->awaitGrabs();
        form.SetZoom(100, -1);
        const MonitorGeometry monitors = MonitorGeometry::current();
        const QRect desktop = monitors.virtualDesktop();
        const QImage pasted = form.viewBitmap().copy();
        QCOMPARE(pasted.size(), desktop.size());
        // Near the top-left corner each monitor shows the root; below a lower monitor no
        // monitor shows anything.
        for (const MonitorArea &m : monitors.monitors()) {
            QCOMPARE(pasted.pixel(m.device.topLeft() + QPoint(2, 2) - desktop.topLeft()),
                     kRootColour);
            const QPoint below = m.device.bottomLeft() + QPoint(0, 1);
            if (desktop.contains(below) &&
                !monitors.nearestToDevice(QRect(below, QSize(1, 1)))->device.contains(below))
                QCOMPARE(pasted.pixel(below - desktop.topLeft()), qRgb(0, 0, 0));
        }
    }

    void aStoredPositionComesBackExactlyOnEachMonitorAtEveryStart_data()
    {
        QTest::addColumn<QRect>("stored");
        for (const MonitorArea &m : MonitorGeometry::current().monitors()) {
            const QRect client(m.device.topLeft() + QPoint(150, 120), QSize(700, 560));
            QTest::addRow("on %s", qPrintable(describe(m.device))) << client;
        }
    }

    void aStoredPositionComesBackExactlyOnEachMonitorAtEveryStart()
    {
        QFETCH(QRect, stored);
        h->writeIni(storedPosition(stored));
        // Each start stores what it was given, and the next one shows the same.
        for (int start = 1; start <= 3; ++start) {
            TForm1 &form = h->show();
            waitFramed(form);
            QCOMPARE(clientOf(WidgetPlacement(&form).placement()), stored);
            restart();
        }
    }

    void aFreshStartsPlaceComesBackWhenClosedBeforeTheWindowManagerFramedIt()
    {
        // A first start, closed before the window manager has framed the window (a slow
        // machine, a quit at once): what it stores is where the window is once framed...
        auto quick = std::make_unique<TForm1>(createDesktop(), h->iniPath());
        quick->show();
        const QRect unframed = clientOf(WidgetPlacement(quick.get()).placement());
        waitFramed(*quick);
        const QRect placed = quick->frameGeometry();
        QCOMPARE(clientOf(WidgetPlacement(quick.get()).placement()), unframed);
        quick->hide();
        QFile::remove(h->iniPath());
        quick = std::make_unique<TForm1>(createDesktop(), h->iniPath());
        quick->show();
        quick.reset();
        // ... so the next start shows it where the first one did, not a title bar higher.
        TForm1 &next = h->show();
        waitFramed(next);
        QCOMPARE(next.frameGeometry(), placed);
    }

    void aPositionOnAMonitorThatIsGoneComesBackWhollyOnTheNearest_data()
    {
        QTest::addColumn<QPoint>("beyond"); // from the virtual desktop's corner
        const QRect desktop = MonitorGeometry::current().virtualDesktop();
        QTest::newRow("far right") << QPoint(desktop.width() + 600, 300);
        QTest::newRow("above the top edge") << QPoint(200, -900);
        QTest::newRow("the title bar just above the top") << QPoint(200, 0);
        QTest::newRow("far left and below") << QPoint(-2500, desktop.height() + 100);
    }

    void aPositionOnAMonitorThatIsGoneComesBackWhollyOnTheNearest()
    {
        QFETCH(QPoint, beyond);
        const MonitorGeometry monitors = MonitorGeometry::current();
        const QRect stored(monitors.virtualDesktop().topLeft() + beyond, QSize(700, 560));
        h->writeIni(storedPosition(stored));
        TForm1 &form = h->show();
        waitFramed(form);
        const QRect frame = form.frameGeometry();
        const MonitorArea *nearest = monitors.nearestToDevice(stored);
        QVERIFY2(nearest->logical.contains(frame),
                 qPrintable(describe(frame) + QStringLiteral(" is not on ") +
                            describe(nearest->logical)));
    }

    void undockingOnTheSecondMonitorRestoresTheSize()
    {
        const std::optional<MonitorArea> second = secondaryMonitor();
        if (!second)
            QSKIP("one monitor");
        TForm1 &form = h->show();
        waitFramed(form);
        placeOn(form, *second);
        const QSize before = form.size();
        h->find("Top1")->trigger();
        QTRY_COMPARE(serverFrame(form).width(), deviceWorkArea(*second).width());
        h->find("None1")->trigger();
        QTRY_COMPARE(form.size(), before);
    }

    void aWindowMovedByAnotherProgramSnapsToTheMonitorItLandsOn()
    {
        const std::optional<MonitorArea> second = secondaryMonitor();
        if (!second)
            QSKIP("one monitor");
        TForm1 &form = h->show();
        waitFramed(form);
        const MonitorGeometry monitors = MonitorGeometry::current();
        const MonitorArea *first = monitors.nearestToLogical(form.frameGeometry());
        QVERIFY(first);
        const MonitorArea &target = first->device == second->device
                                        ? *monitors.nearestToDevice(QRect(0, 0, 1, 1))
                                        : *second;
        // Moved from outside the program, as a window manager's keyboard move does, to 6 device
        // pixels inside the target monitor's left edge.
        const QPoint inside = target.device.topLeft() + QPoint(6, 200);
        QVERIFY(run(QStringLiteral("xdotool"),
                    {QStringLiteral("windowmove"), QString::number(form.winId()),
                     QString::number(inside.x()), QString::number(inside.y())}));
        QTRY_COMPARE(form.frameGeometry().left(), target.logicalWorkArea.left());
    }

    void aColourGrabOverAStillPictureOnTheSecondMonitorSeesThePointer()
    {
        const std::optional<MonitorArea> second = secondaryMonitor();
        if (!second)
            QSKIP("one monitor");
        TForm1 &form = h->show();
        waitFramed(form);
        h->find("Stayontop1")->trigger(); // modeless Color Info dialogs
        h->find("EntireDesktop1")->trigger();
        h->awaitGrabs();
        placeOn(form, *second);
        const QWidget *view = h->find<QWidget>("ScrollBox1")
                                  ->findChild<QWidget *>(QStringLiteral("qt_scrollarea_viewport"));
        QVERIFY(view);
        const MonitorGeometry monitors = MonitorGeometry::current();
        const QRect viewOnScreen =
            monitors.toDevice(QRect(view->mapToGlobal(QPoint(0, 0)), view->size()));

        // Far from the window, on the other monitor: nothing happens.
        const MonitorArea *other = monitors.nearestToDevice(QRect(0, 0, 1, 1));
        moveMouseTo(other->device.center());
        QTest::qWait(100);
        QTest::keyClicks(&form, QStringLiteral("c"));
        h->awaitGrabs();
        QCOMPARE(form.findChildren<TForm2 *>().size(), 0);

        // Over the view: a dialog, on the pointer's monitor.
        moveMouseTo(viewOnScreen.center());
        QTest::qWait(100);
        QTest::keyClicks(&form, QStringLiteral("c"));
        h->awaitGrabs();
        const QList<TForm2 *> dialogs = form.findChildren<TForm2 *>();
        QCOMPARE(dialogs.size(), 1);
        QTRY_VERIFY(dialogs.front()->isVisible());
        QTest::qWait(200);
        const QPoint dialogCentre = dialogs.front()->frameGeometry().center();
        QVERIFY2(second->logical.contains(dialogCentre),
                 qPrintable(describe(dialogs.front()->frameGeometry())));
    }

    void colorInfoOpensWhollyOnThePointersMonitorAtItsScale_data()
    {
        QTest::addColumn<int>("pointerOn");
        const QList<MonitorArea> monitors = MonitorGeometry::current().monitors();
        for (int i = 0; i < monitors.size(); ++i)
            QTest::addRow("pointer on %s", qPrintable(describe(monitors[i].device))) << i;
    }

    void colorInfoOpensWhollyOnThePointersMonitorAtItsScale()
    {
        QFETCH(int, pointerOn);
        const QList<MonitorArea> monitors = MonitorGeometry::current().monitors();
        if (monitors.size() < 2)
            QSKIP("one monitor");
        const MonitorArea &pointer = monitors[pointerOn];
        const MonitorArea &other = monitors[1 - pointerOn];
        TForm1 &form = h->show();
        waitFramed(form);
        h->find("Stayontop1")->trigger(); // modeless Color Info dialogs
        form.resize(form.minimumSize());  // small enough for any of the monitors at its scale
        placeOn(form, other);
        // 20 device pixels from the seam, so that a dialog centred on the pointer would reach
        // over it.
        const bool seamOnTheRight = other.device.left() > pointer.device.left();
        moveMouseTo(
            QPoint(seamOnTheRight ? pointer.device.right() - 20 : pointer.device.left() + 20,
                   pointer.device.top() + 300));
        QTest::qWait(100);
        QTest::keyClicks(&form, QStringLiteral("c"));
        h->awaitGrabs();
        const QList<TForm2 *> dialogs = form.findChildren<TForm2 *>();
        QCOMPARE(dialogs.size(), 1);
        TForm2 &dialog = *dialogs.front();
        QTRY_VERIFY(dialog.isVisible());
        waitFramed(form);
        QCOMPARE(dialog.screen()->geometry(), pointer.logical);
        QCOMPARE(dialog.devicePixelRatio(), pointer.ratio);
        QVERIFY2(pointer.logical.contains(dialog.frameGeometry()),
                 qPrintable(describe(dialog.frameGeometry())));
    }

    void dockingPutsTheFrameOnTheWorkAreasEdgeToTheDevicePixel_data()
    {
        QTest::addColumn<int>("monitorIndex");
        QTest::addColumn<QString>("edge");
        const QList<MonitorArea> monitors = MonitorGeometry::current().monitors();
        for (int i = 0; i < monitors.size(); ++i) {
            for (const char *edge : {"Top", "Bottom", "Left", "Right"})
                QTest::addRow("%s on %s", edge, qPrintable(describe(monitors[i].device)))
                    << i << QString::fromLatin1(edge);
        }
    }

    void dockingPutsTheFrameOnTheWorkAreasEdgeToTheDevicePixel()
    {
        QFETCH(int, monitorIndex);
        QFETCH(QString, edge);
        const MonitorArea monitor = MonitorGeometry::current().monitors()[monitorIndex];
        TForm1 &form = h->show();
        waitFramed(form);
        if (form.frameGeometry().height() + 100 > monitor.logical.height())
            form.resize(form.minimumSize()); // small enough for the monitor at its scale
        placeOn(form, monitor);
        h->find(qPrintable(edge + QStringLiteral("1")))->trigger();
        const QRect workArea = deviceWorkArea(monitor);
        // The edge it docks to and the two it spans to are met exactly; across the work area
        // the frame may end a device pixel short, never past it: above a scale of 1 the toolkit
        // asks the window manager for sizes in steps of 2 device pixels.
        const auto docked = [&] {
            const QRect f = serverFrame(form);
            const bool along = edge == QLatin1String("Top") || edge == QLatin1String("Bottom");
            const int span = along ? f.width() : f.height();
            const int room = along ? workArea.width() : workArea.height();
            const bool spanned = along ? f.left() == workArea.left() : f.top() == workArea.top();
            const bool atEdge = edge == QLatin1String("Top")      ? f.top() == workArea.top()
                                : edge == QLatin1String("Bottom") ? f.bottom() == workArea.bottom()
                                : edge == QLatin1String("Left")   ? f.left() == workArea.left()
                                                                  : f.right() == workArea.right();
            return atEdge && spanned && span <= room && span >= room - 1;
        };
        QTRY_VERIFY2(docked(), qPrintable(describe(serverFrame(form)) + QStringLiteral(" in ") +
                                          describe(workArea)));
    }

    void aMonitorDefinedOrRemovedWhileRunningIsNoticed()
    {
        // A strip of the screen that no monitor shows: below the lower of two monitors.
        const MonitorGeometry monitors = MonitorGeometry::current();
        const QRect desktop = monitors.virtualDesktop();
        std::optional<QRect> strip;
        for (const MonitorArea &m : monitors.monitors()) {
            if (m.device.bottom() < desktop.bottom())
                strip = QRect(m.device.left(), m.device.bottom() + 1, m.device.width(),
                              desktop.bottom() - m.device.bottom());
        }
        if (!strip)
            QSKIP("every part of the screen is on a monitor");
        auto screen = createDesktop();
        const QRect probe(strip->center(), QSize(1, 1));
        QCOMPARE(screen->screen().grab(probe).pixel(0, 0), qRgb(0, 0, 0));

        const QString geometry = QStringLiteral("%1/100x%2/20+%3+%4")
                                     .arg(strip->width())
                                     .arg(strip->height())
                                     .arg(strip->x())
                                     .arg(strip->y());
        QVERIFY(
            run(QStringLiteral("xrandr"), {QStringLiteral("--setmonitor"), QStringLiteral("strip"),
                                           geometry, QStringLiteral("none")}));
        QTRY_COMPARE(screen->screen().grab(probe).pixel(0, 0), kRootColour);
        QVERIFY(run(QStringLiteral("xrandr"),
                    {QStringLiteral("--delmonitor"), QStringLiteral("strip")}));
        QTRY_COMPARE(screen->screen().grab(probe).pixel(0, 0), qRgb(0, 0, 0));
    }

    // Last: the desktop takes a while to settle after the monitor comes back.
    void aWindowOnAMonitorThatGoesMovesWhollyOntoAnother_data()
    {
        QTest::addColumn<bool>("docked");
        QTest::newRow("a normal window") << false;
        QTest::newRow("a window docked at the top") << true;
    }

    void aWindowOnAMonitorThatGoesMovesWhollyOntoAnother()
    {
        QFETCH(bool, docked);
        // The monitor that goes: the first one the desktop was given that is neither the primary
        // nor the output's own (which the server would show again in its place).
        const QStringList given = qEnvironmentVariable("LUPORA_XVFB_MONITORS").split(u'|');
        const auto removable = std::find_if(given.begin(), given.end(), [](const QString &m) {
            return !m.startsWith(u'*') && m.endsWith(QStringLiteral(" none"));
        });
        const std::optional<MonitorArea> second = secondaryMonitor();
        if (removable == given.end() || !second)
            QSKIP("no monitor to remove");
        const QStringList monitorArgs = removable->split(u' ', Qt::SkipEmptyParts);
        TForm1 &form = h->show();
        waitFramed(form);
        placeOn(form, *second);
        if (docked) {
            h->find("Top1")->trigger();
            QTRY_COMPARE(serverFrame(form).width(), deviceWorkArea(*second).width());
        }

        QVERIFY(run(QStringLiteral("xrandr"), {QStringLiteral("--delmonitor"), monitorArgs[0]}));
        const auto restore = qScopeGuard([&] {
            run(QStringLiteral("xrandr"),
                QStringList{QStringLiteral("--setmonitor")} + monitorArgs);
            QTRY_COMPARE(QGuiApplication::screens().size(), 2);
        });
        QTRY_COMPARE(QGuiApplication::screens().size(), 1);
        const MonitorArea remaining = MonitorGeometry::current().monitors().front();
        QTRY_VERIFY2(remaining.device.contains(serverFrame(form)),
                     qPrintable(describe(serverFrame(form))));
        if (docked) {
            QTRY_COMPARE(serverFrame(form).width(), deviceWorkArea(remaining).width());
            QCOMPARE(serverFrame(form).top(), deviceWorkArea(remaining).top());
        }
    }
};

QTEST_MAIN(MonitorsX11Test)
#include "MonitorsX11Test.moc"
