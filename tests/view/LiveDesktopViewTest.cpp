// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The live desktop as the view's source, over a desktop held in memory and a view without a
// main window around it.
#include "view/LiveDesktopView.h"

#include "controls/ColorPanel.h"
#include "controls/ColorReadout.h"
#include "controls/FlickerlessPaintBox.h"
#include "controls/WindowTimer.h"
#include "platform/fake/FakeDesktop.h"
#include "view/ColorVisionOverlay.h"
#include "view/CrosshairsOverlay.h"

#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

using namespace lupora;

namespace {

// Remembers what the view tells about its own window.
class OwnWindowRecordingDesktop : public FakeDesktop
{
public:
    using FakeDesktop::FakeDesktop;
    void setOwnWindow(const QRect &area) override { ownWindowsTold.append(area); }

    QList<QRect> ownWindowsTold;
};

} // namespace

class LiveDesktopViewTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    TFlickerlessPaintBox *box = nullptr;
    ColorPanel *swatch = nullptr;
    std::unique_ptr<ColorReadout> readout;
    std::unique_ptr<WindowTimer> timer;
    std::unique_ptr<OwnWindowRecordingDesktop> desktop;
    CrosshairsOverlay crosshairs;
    ViewOverlays overlays;
    std::unique_ptr<LiveDesktopView> live;

    // The screen pixel that view pixel `p` shows with the pointer at `centre`, at `zoom`.
    QRgb screenPixelShownAt(QPoint p, QPoint centre, int zoom) const
    {
        const QSize view = box->deviceSize();
        const QSize capture = captureSizeFor(view, zoom);
        const Rect source = captureRectAround(centre, capture);
        const QPoint screen(source.Left + NearestSourceIndex(p.x(), capture.width(), view.width()),
                            source.Top +
                                NearestSourceIndex(p.y(), capture.height(), view.height()));
        return QRect(QPoint(0, 0), desktop->desktop().size()).contains(screen)
                   ? desktop->desktop().pixel(screen)
                   : qRgb(0, 0, 0);
    }

private slots:
    void init()
    {
        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        box = new TFlickerlessPaintBox(window.get());
        swatch = new ColorPanel(window.get());
        layout->addWidget(box);
        layout->addWidget(swatch);
        window->resize(200, 170);
        readout = std::make_unique<ColorReadout>(*window, *swatch);
        timer = std::make_unique<WindowTimer>();
        timer->setInterval(80);
        desktop =
            std::make_unique<OwnWindowRecordingDesktop>(FakeDesktop::testPattern(QSize(640, 480)));
        overlays = ViewOverlays();
        overlays.add(crosshairs);
        crosshairs.setShown(false);
        live = std::make_unique<LiveDesktopView>(*desktop, *box, *timer, *readout, overlays);
        live->setZoom(200);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        connect(box, &TFlickerlessPaintBox::paintRequested, this,
                [this](QPainter &painter, const QRect &dirty) { live->paint(painter, dirty); });
    }

    void cleanup()
    {
        live.reset();
        window.reset();
    }

    void aTickShowsTheMagnifiedScreenAroundThePointerAndItsColour()
    {
        const QPoint pointer(5, 300); // near the left edge: part of the view is off screen
        desktop->setCursorPos(pointer);
        live->tick();
        const QImage &frame = live->viewBitmap();
        QCOMPARE(frame.size(), box->deviceSize());
        for (int y = 0; y < frame.height(); y += 3)
            for (int x = 0; x < frame.width(); x += 3)
                QCOMPARE(frame.pixel(x, y), screenPixelShownAt({x, y}, pointer, 200));
        const QPoint sample =
            centerCellFor(box->deviceSize(), captureSizeFor(box->deviceSize(), 200)).sample;
        QCOMPARE(swatch->color(), ColorRef::fromQRgb(frame.pixel(sample)));
        QCOMPARE(live->colorAt(sample), ColorRef::fromQRgb(frame.pixel(sample)));
        QCOMPARE(live->colorAt(QPoint(-1, 0)), std::nullopt);
    }

    void crosshairsArePaintedButNeverKeptInTheViewBitmap()
    {
        desktop->setCursorPos({300, 200});
        crosshairs.setShown(true);
        live->tick();
        const QImage clean = live->viewBitmap().copy();
        QImage painted = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        painted.setDevicePixelRatio(1);
        QImage expected = clean;
        expected.setDevicePixelRatio(1);
        xorCrosshairs(expected, crosshairsFor(centerCellFor(
                                    box->deviceSize(), captureSizeFor(box->deviceSize(), 200))));
        QCOMPARE(painted, expected);
        QCOMPARE(live->viewBitmap(), clean);
    }

    // The live view recolours its capture before the stretch, and then only the pixels that
    // changed: each frame, also after a change in one place and after a step back in time, must
    // show what recolouring the whole frame shows, while the view bitmap keeps the true colours.
    void aSimulatedFrameIsTheTrueFrameRecolouredAfterEachChange()
    {
        ColorVisionOverlay vision;
        vision.setVision(ColorVision::Deuteranopia);
        overlays.add(vision, OverlayLayer::Colors);
        const VisionSimulation simulation(ColorVision::Deuteranopia);
        // Straight into an image, as into the window's buffer; grab() takes the painter's path.
        auto painted = [this] {
            QImage image(box->deviceSize(), QImage::Format_RGB32);
            QPainter painter(&image);
            live->paint(painter, image.rect());
            return image;
        };
        auto grabbed = [this] {
            QImage image = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
            image.setDevicePixelRatio(1);
            return image;
        };
        auto recoloured = [&simulation](QImage image) {
            image.setDevicePixelRatio(1);
            simulation.simulate(image, image.rect());
            return image;
        };
        desktop->setCursorPos({300, 200});
        live->tick();
        const QImage first = live->viewBitmap().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(painted(), recoloured(first));
        QCOMPARE(grabbed(), recoloured(first));
        QPainter(&desktop->desktop()).fillRect(QRect(290, 190, 12, 7), QColor(0x12, 0xa4, 0x5e));
        desktop->markChanged();
        live->tick();
        const QImage changed = live->viewBitmap().convertToFormat(QImage::Format_RGB32);
        QVERIFY(changed != first);
        QCOMPARE(painted(), recoloured(changed));
        QVERIFY(live->stepRewind(1));
        QCOMPARE(live->viewBitmap().convertToFormat(QImage::Format_RGB32), first);
        QCOMPARE(painted(), recoloured(first));
        vision.setVision(ColorVision::None);
        QImage plain = first;
        plain.setDevicePixelRatio(1);
        QCOMPARE(painted(), plain);
    }

    void aLockedViewStaysOnItsPointAndRestsOnAStillScreen()
    {
        desktop->allowRest();
        desktop->setCursorPos({100, 100});
        live->lock();
        live->tick();
        const QImage locked = live->viewBitmap().copy();
        desktop->setCursorPos({400, 300});
        live->tick(); // same point, same screen: nothing to do, the timer rests
        QVERIFY(timer->isResting());
        QCOMPARE(live->viewBitmap(), locked);

        const int grabs = desktop->grabCount();
        live->unlock(); // shows the pointer's surroundings at once
        QCOMPARE(desktop->grabCount(), grabs + 1);
        QVERIFY(live->viewBitmap() != locked);
    }

    // The capture may hold the view's own window, whose repaint is no change of the screen.
    void theDesktopHearsWhereTheWindowIsWhenItMoves()
    {
        live->tick();
        QCOMPARE(desktop->ownWindowsTold, QList<QRect>{window->geometry()});
        live->tick();
        QCOMPARE(desktop->ownWindowsTold.size(), 1);
        window->move(window->pos() + QPoint(30, 20));
        live->tick();
        QCOMPARE(desktop->ownWindowsTold.size(), 2);
        QCOMPARE(desktop->ownWindowsTold.last(), window->geometry());
    }

    void anInactiveOrHiddenViewCapturesNothing()
    {
        live->setActive(false);
        live->tick();
        QCOMPARE(desktop->grabCount(), 0);
        live->setActive(true);
        window->hide();
        live->tick();
        QCOMPARE(desktop->grabCount(), 0);
        QVERIFY2(timer->isResting(), "hidden, the timer rests until the window shows again");
    }
};

QTEST_MAIN(LiveDesktopViewTest)
#include "LiveDesktopViewTest.moc"
