// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The live view on a real X display: a window of known pixels in the screen's top-left corner,
// the pointer over it, one tick. Run also with QT_SCALE_FACTOR=2: the view must still show one
// screen pixel per device pixel at 100 %.
#include "MainFormHarness.h"
#include "color/VisionSimulation.h"
#include "controls/ColorPanel.h"
#include "controls/FlickerlessPaintBox.h"
#include "controls/StatusBar.h"
#include "controls/WindowTimer.h"
#include "graphics/NearestStretcher.h"
#include "magnifier/LiveGeometry.h"
#include "platform/ScreenReader.h"
#include "platform/loader/DesktopLoader.h"
#include "support/FakeMouse.h"
#include "view/PixelGridOverlay.h"

#include <QClipboard>
#include <QCursor>
#include <QPainter>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QWindow>

#include <cmath>
#include <csignal>

using namespace lupora;
using namespace lupora::testing;

namespace {

constexpr QSize kPatternSize{400, 400}; // device pixels

QRgb patternPixel(int x, int y)
{
    return qRgb(40 + x % 200, 50 + y % 190, 90 + (x + y) % 160);
}

// A window without decorations that shows the pattern one to one in device pixels.
class PatternWindow : public QWidget
{
public:
    PatternWindow()
        : QWidget(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                               Qt::WindowStaysOnTopHint)
    {
        const qreal ratio = devicePixelRatioF();
        m_image = QImage(kPatternSize, QImage::Format_RGB32);
        for (int y = 0; y < kPatternSize.height(); ++y)
            for (int x = 0; x < kPatternSize.width(); ++x)
                m_image.setPixel(x, y, patternPixel(x, y));
        m_image.setDevicePixelRatio(ratio);
        setGeometry(0, 0, std::lround(kPatternSize.width() / ratio),
                    std::lround(kPatternSize.height() / ratio));
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(QPointF(0, 0), m_image); }

private:
    QImage m_image;
};

QRgb expectedScreenPixel(QPoint p)
{
    if (p.x() < 0 || p.y() < 0)
        return qRgb(0, 0, 0); // beyond the screen's edge
    return patternPixel(p.x(), p.y());
}

// The process's resident memory, and its peak since the last reset, from /proc.
qint64 statusBytes(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}
qint64 residentBytes()
{
    return statusBytes("VmRSS:");
}
qint64 peakResidentBytes()
{
    return statusBytes("VmHWM:");
}
void resetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace

class LiveViewX11Test : public QObject
{
    Q_OBJECT

    std::unique_ptr<PatternWindow> pattern;
    std::unique_ptr<MainFormHarness> h;
    qreal ratio = 1;

    void showFormAwayFromThePattern()
    {
        TForm1 &form = h->show();
        // Small enough that at 100 % the capture stays within the pattern, also at scale 2.
        form.setGeometry(kPatternSize.width() / ratio + 40, 60, 300, 260);
        QTest::qWait(300);
    }

    // Moves the pointer to a device-pixel position and lets one tick capture around it.
    void tickAt(QPoint device)
    {
        moveMouseTo(device);
        QTest::qWait(100);
        h->tick();
        QTest::qWait(200); // the frame reaches the screen
    }

    // What the screen shows where the view is, read back from the display in device pixels.
    QImage viewOnScreen()
    {
        auto *view = h->find<TFlickerlessPaintBox>("PaintBox1");
        const QPoint topLeft = view->mapToGlobal(QPoint(0, 0)) * ratio;
        auto desktop = createDesktop();
        return desktop->screen().grab(QRect(topLeft, view->deviceSize())).copy();
    }

private slots:
    void init()
    {
        pattern = std::make_unique<PatternWindow>();
        pattern->show();
        QVERIFY(QTest::qWaitForWindowExposed(pattern.get()));
        ratio = pattern->devicePixelRatioF();
        h = std::make_unique<MainFormHarness>(createDesktop());
    }

    void cleanup()
    {
        h.reset();
        pattern.reset();
    }

    void theFrameHoldsExactlyTheStretchedScreen_data()
    {
        QTest::addColumn<QString>("zoomItem");
        QTest::addColumn<int>("zoom");
        QTest::newRow("200 %") << "Zoom200Percent1" << 200;
        QTest::newRow("100 %: one screen pixel per device pixel") << "Zoom100Percent1" << 100;
        QTest::newRow("150 %: a scale that is no whole number") << "Zoom150Percent1" << 150;
    }

    void theFrameHoldsExactlyTheStretchedScreen()
    {
        QFETCH(QString, zoomItem);
        QFETCH(int, zoom);
        showFormAwayFromThePattern();
        h->find(zoomItem.toLatin1().constData())->trigger();
        h->find("ViewCrosshairs1")->trigger();
        const QPoint pointer(40, 30);
        tickAt(pointer);

        const QImage &frame = h->form().viewBitmap();
        const QSize view = h->find<TFlickerlessPaintBox>("PaintBox1")->deviceSize();
        QCOMPARE(frame.size(), view);
        const QSize capture = captureSizeFor(view, zoom);
        const Rect source = captureRectAround(pointer, capture);
        QVERIFY2(source.Left < 0 && source.Top < 0, "the capture reaches beyond the screen");
        QVERIFY(source.Right <= kPatternSize.width() && source.Bottom <= kPatternSize.height());
        for (int y = 0; y < view.height(); ++y) {
            for (int x = 0; x < view.width(); ++x) {
                const QPoint screenPixel(
                    source.Left + NearestSourceIndex(x, capture.width(), view.width()),
                    source.Top + NearestSourceIndex(y, capture.height(), view.height()));
                if (frame.pixel(x, y) != expectedScreenPixel(screenPixel))
                    QFAIL(qPrintable(
                        QStringLiteral("view pixel %1,%2 is %3, expected screen pixel %4,%5")
                            .arg(x)
                            .arg(y)
                            .arg(frame.pixel(x, y), 0, 16)
                            .arg(screenPixel.x())
                            .arg(screenPixel.y())));
            }
        }
        const CenterCellGeometry cell = centerCellFor(view, capture);
        QCOMPARE(h->find<ColorPanel>("pCurrentColor")->color(),
                 ColorRef::fromQRgb(frame.pixel(cell.sample)));

        // On screen the view shows the frame one to one, with the crosshairs inverted into it:
        // as the tick put it there, and as Qt repaints it when asked (an expose).
        QImage expected = frame.copy();
        xorCrosshairs(expected, crosshairsFor(cell));
        expected.setDevicePixelRatio(1);
        QCOMPARE(viewOnScreen(), expected);
        h->find<TFlickerlessPaintBox>("PaintBox1")->repaint();
        QTest::qWait(200);
        QCOMPARE(viewOnScreen(), expected);
    }

    // The grid and the simulated colours are drawn into the frame on its way to the screen, in
    // device pixels whatever the scale: as the tick puts it there and as a repaint does.
    void theGridAndTheSimulationReachTheScreen()
    {
        showFormAwayFromThePattern();
        h->form().SetZoom(800, -1);
        h->find("PixelGrid1")->trigger();
        h->find("Protanopia1")->trigger();
        tickAt(QPoint(40, 30));

        const QImage &frame = h->form().viewBitmap();
        const QSize view = h->find<TFlickerlessPaintBox>("PaintBox1")->deviceSize();
        const QSize capture = captureSizeFor(view, 800);
        auto startsCell = [](int at, int cells, int length) {
            return at > 0 && NearestSourceIndex(at, cells, length) !=
                                 NearestSourceIndex(at - 1, cells, length);
        };
        QImage expected = frame.copy();
        VisionSimulation(ColorVision::Protanopia).simulate(expected, expected.rect());
        for (int y = 0; y < view.height(); ++y) {
            for (int x = 0; x < view.width(); ++x) {
                if (startsCell(x, capture.width(), view.width()) ||
                    startsCell(y, capture.height(), view.height()))
                    expected.setPixel(x, y, PixelGridOverlay::lineColor(expected.pixel(x, y)));
            }
        }
        expected.setDevicePixelRatio(1);
        QCOMPARE(viewOnScreen(), expected);
        h->find<TFlickerlessPaintBox>("PaintBox1")->repaint();
        QTest::qWait(200);
        QCOMPARE(viewOnScreen(), expected);
    }

    // The screen pixel the swatch shows with the pointer at `pointer` (device pixels).
    QRgb pixelUnderSample(QPoint pointer, int zoom)
    {
        const QSize view = h->find<TFlickerlessPaintBox>("PaintBox1")->deviceSize();
        const QSize capture = captureSizeFor(view, zoom);
        const Rect source = captureRectAround(pointer, capture);
        const QPoint sample = centerCellFor(view, capture).sample;
        return patternPixel(
            source.Left + NearestSourceIndex(sample.x(), capture.width(), view.width()),
            source.Top + NearestSourceIndex(sample.y(), capture.height(), view.height()));
    }

    void aStillViewRestsUntilThePointerMovesOrTheZoomChanges()
    {
        showFormAwayFromThePattern();
        auto *timer = h->find<WindowTimer>("Timer1");
        auto *swatch = h->find<ColorPanel>("pCurrentColor");
        tickAt(QPoint(40, 30));
        QTRY_VERIFY(timer->isResting()); // a tick of the running timer found nothing new
        QVERIFY(timer->isEnabled());

        // Woken by motion, the view shows the new place without waiting for a tick of its own.
        const QPoint moved(100, 120);
        moveMouseTo(moved);
        QTRY_VERIFY(!timer->isResting());
        QTRY_COMPARE(swatch->color(), ColorRef::fromQRgb(pixelUnderSample(moved, 200)));

        // A warp by another program moves no device: the resting view finds it when it next
        // asks, within a period of its timer, counted by a timer of that period in the same
        // event loop (so that a slow machine slows both alike).
        QTRY_VERIFY(timer->isResting());
        const QPoint warped(200, 60);
        int periods = 0;
        QTimer counter;
        QObject::connect(&counter, &QTimer::timeout, [&periods] { ++periods; });
        counter.start(*timer->periodMs());
        QCursor::setPos((QPointF(warped) / ratio).toPoint());
        QTRY_COMPARE(swatch->color(), ColorRef::fromQRgb(pixelUnderSample(warped, 200)));
        QVERIFY2(periods <= 2, qPrintable(QStringLiteral("seen after %1 periods").arg(periods)));

        QTRY_VERIFY(timer->isResting());
        h->find("Zoom400Percent1")->trigger();
        QVERIFY2(!timer->isResting(), "a new zoom needs a new frame at once");
        QCOMPARE(swatch->color(), ColorRef::fromQRgb(pixelUnderSample(warped, 400)));
        QTRY_VERIFY(timer->isResting());
    }

    // The arrows warp the pointer, which sends no motion: the view, the status bar and Copy
    // Coordinates are on the new pixel at once, the view resting on a still screen or not.
    void aNudgeShowsAtOnce()
    {
        showFormAwayFromThePattern();
        auto *timer = h->find<WindowTimer>("Timer1");
        auto *swatch = h->find<ColorPanel>("pCurrentColor");
        auto *statusBar = h->find<TStatusBar>("StatusBar1");
        tickAt(QPoint(40, 30));
        QTRY_VERIFY(timer->isResting());
        QPoint expected(40, 30);
        for (const auto &[key, step] :
             {std::pair(Qt::Key_Right, QPoint(1, 0)), std::pair(Qt::Key_Right, QPoint(1, 0)),
              std::pair(Qt::Key_Down, QPoint(0, 1)), std::pair(Qt::Key_Left, QPoint(-1, 0))}) {
            QTest::keyClick(&h->form(), key);
            expected += step;
            QCOMPARE(statusBar->panelText(2),
                     QStringLiteral("%1, %2  ").arg(expected.x()).arg(expected.y()) +
                         QColor(patternPixel(expected.x(), expected.y())).name().toUpper());
            QCOMPARE(swatch->color(), ColorRef::fromQRgb(pixelUnderSample(expected, 200)));
            h->find("CopyCoordinates1")->trigger();
            QCOMPARE(QGuiApplication::clipboard()->text(),
                     QStringLiteral("%1, %2").arg(expected.x()).arg(expected.y()));
        }
    }

    void closingToTheTrayHidesAndExitThereWritesTheSettings()
    {
        if (!QSystemTrayIcon::isSystemTrayAvailable())
            QSKIP("no notification area on this display");
        TForm1 &form = h->show();
        h->find("MinimizetoTray1")->trigger();
        QVERIFY(!form.close());
        QTRY_VERIFY(form.isHidden());
        QVERIFY(h->find<QSystemTrayIcon>("JvTrayIcon1")->isVisible());
        QVERIFY(h->readIni().isEmpty());

        h->find("Exit2")->trigger();
        QVERIFY(form.isHidden());
        const QString ini = h->readIni();
        QVERIFY(ini.contains(QStringLiteral("MinimizetoTray1_Checked=True")));
        QVERIFY(ini.contains(QStringLiteral("Visible=0")));
    }

    void theTickRestsInTheTrayAndComesBackWithoutReadingTheFileAgain()
    {
        if (!QSystemTrayIcon::isSystemTrayAvailable())
            QSKIP("no notification area on this display");
        TForm1 &form = h->show();
        h->find("MinimizetoTray1")->trigger();
        form.close();
        QTRY_VERIFY(form.isHidden());
        auto *timer = h->find<WindowTimer>("Timer1");
        QTRY_VERIFY2(timer->isResting(), "hidden, the view does not tick");
        h->writeIni("[TForm1]\nlblZoomPercent_Caption=750\n");
        h->find("OpenLupora1")->trigger();
        QTRY_VERIFY(form.isVisible());
        QVERIFY(timer->isEnabled() && !timer->isResting());
        QVERIFY(h->find("MinimizetoTray1")->isChecked());
        QVERIFY(!h->find<QSystemTrayIcon>("JvTrayIcon1")->isVisible());
        QCOMPARE(form.zoomPercent(), 200);
    }

    // The program drawing the notification area ends while the window hides there: the window
    // comes back rather than staying hidden with no way to reach it. Ends this display's tray,
    // so it runs only where asked to (on a display of its own).
    void theWindowComesBackWhenTheNotificationAreaGoesAway()
    {
        const qint64 trayer = qEnvironmentVariableIntValue("LUPORA_TRAYER_PID");
        if (qEnvironmentVariableIsEmpty("LUPORA_TEST_ENDS_TRAY") || trayer <= 0)
            QSKIP("ends the notification area: run on a display of its own");
        QVERIFY(QSystemTrayIcon::isSystemTrayAvailable());
        TForm1 &form = h->show();
        h->find("MinimizetoTray1")->trigger();
        form.close();
        QTRY_VERIFY(form.isHidden());
        QCOMPARE(::kill(pid_t(trayer), SIGTERM), 0);
        QTRY_VERIFY_WITH_TIMEOUT(form.isVisible(), 5000);
        QVERIFY(!h->find<QSystemTrayIcon>("JvTrayIcon1")->isVisible());
    }

    // 5 % on a window filling a large screen asks for a capture twenty times the screen each
    // way. Only the screen is read and held: the process grows by a few screen-sized buffers at
    // most (capture, frame, the toolkit's copy of the window), and the frame is still exact.
    void aLowZoomOnALargeViewHoldsNoMoreThanTheScreen()
    {
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size() * ratio;
        if (screen.width() * screen.height() < 3840 * 2160)
            QSKIP("needs a large screen: run on a display of its own");
        TForm1 &form = h->show();
        form.showMaximized();
        QTest::qWait(500);
        form.SetZoom(5, -1);
        const QSize view = h->find<TFlickerlessPaintBox>("PaintBox1")->deviceSize();
        const QSize capture = captureSizeFor(view, 5);
        QVERIFY2(capture.width() > 10 * screen.width(), "the capture reaches far past the screen");

        const qint64 screenBytes = qint64(screen.width()) * screen.height() * 4;
        const qint64 before = residentBytes();
        resetPeakResident();
        const QPoint pointer(200, 150);
        tickAt(pointer);
        const QImage &frame = form.viewBitmap();
        QVERIFY2(peakResidentBytes() - before < 5 * screenBytes,
                 qPrintable(QStringLiteral("grew by %1 MB; a screen is %2 MB")
                                .arg((peakResidentBytes() - before) >> 20)
                                .arg(screenBytes >> 20)));

        const Rect source = captureRectAround(pointer, capture);
        for (int y = 0; y < view.height(); y += 7) {
            for (int x = 0; x < view.width(); x += 7) {
                const QPoint screenPixel(
                    source.Left + NearestSourceIndex(x, capture.width(), view.width()),
                    source.Top + NearestSourceIndex(y, capture.height(), view.height()));
                const bool offScreen = !QRect(QPoint(0, 0), screen).contains(screenPixel);
                const bool onPattern = QRect(QPoint(0, 0), kPatternSize).contains(screenPixel);
                const QRgb expected =
                    offScreen ? qRgb(0, 0, 0) : patternPixel(screenPixel.x(), screenPixel.y());
                if ((offScreen || onPattern) && frame.pixel(x, y) != expected)
                    QFAIL(
                        qPrintable(QStringLiteral("view pixel %1,%2 is %3, not screen pixel %4,%5")
                                       .arg(x)
                                       .arg(y)
                                       .arg(frame.pixel(x, y), 0, 16)
                                       .arg(screenPixel.x())
                                       .arg(screenPixel.y())));
            }
        }
    }

    // A window mapped over the view and taken away again (as a menu or a dialog closing over
    // it): the view shows its last frame with the crosshairs again, though the screen is still.
    void anExposeShowsTheLastFrameWithItsCrosshairs()
    {
        showFormAwayFromThePattern();
        h->find("ViewCrosshairs1")->trigger();
        tickAt(QPoint(40, 30));
        const QSize view = h->find<TFlickerlessPaintBox>("PaintBox1")->deviceSize();
        QImage expected = h->form().viewBitmap().copy();
        xorCrosshairs(expected, crosshairsFor(centerCellFor(view, captureSizeFor(view, 200))));
        expected.setDevicePixelRatio(1);
        QCOMPARE(viewOnScreen(), expected);

        QWidget cover(nullptr, Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                                   Qt::WindowStaysOnTopHint);
        cover.setPalette(QPalette(Qt::white));
        cover.setAutoFillBackground(true);
        auto *box = h->find<TFlickerlessPaintBox>("PaintBox1");
        cover.setGeometry(QRect(box->mapToGlobal(QPoint(10, 10)), QSize(120, 90)));
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover));
        QTest::qWait(200);
        cover.hide();
        QTest::qWait(300);
        QCOMPARE(viewOnScreen(), expected);
    }

    // Changing the stay-on-top style and going through the tray may give the window a new
    // native window: the frames must follow it onto the screen.
    void framesReachTheWindowAfterAStyleChangeAndATrayRoundTrip()
    {
        if (!QSystemTrayIcon::isSystemTrayAvailable())
            QSKIP("no notification area on this display");
        showFormAwayFromThePattern();
        TForm1 &form = h->form();
        h->find("MinimizetoTray1")->trigger();
        h->find("Stayontop1")->trigger();
        QTest::qWait(200);
        form.close();
        QTRY_VERIFY(form.isHidden());
        h->find("OpenLupora1")->trigger();
        QTRY_VERIFY(form.isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        h->find("actDesktop")->trigger();
        // Frames go straight to the window on screen, not through a fallback.
        QCOMPARE(h->find<TFlickerlessPaintBox>("PaintBox1")->placeInWindow().window,
                 form.windowHandle()->winId());

        for (const QPoint pointer : {QPoint(60, 50), QPoint(150, 170)}) {
            tickAt(pointer);
            QImage expected = h->form().viewBitmap().copy(); // no crosshairs by default
            const QSize view = h->find<TFlickerlessPaintBox>("PaintBox1")->deviceSize();
            expected.setDevicePixelRatio(1);
            const Rect source = captureRectAround(pointer, captureSizeFor(view, 200));
            QCOMPARE(h->form().viewBitmap().pixel(0, 0),
                     expectedScreenPixel(QPoint(source.Left, source.Top)));
            QCOMPARE(viewOnScreen(), expected);
        }
    }
};

QTEST_MAIN(LiveViewX11Test)
#include "LiveViewX11Test.moc"
