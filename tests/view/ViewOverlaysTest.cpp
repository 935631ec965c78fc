// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The pixel grid and the colour vision simulation over a still picture, on both paths a paint
// takes (straight into an image, and through a painter of another device): the grid's lines fall
// on the borders of the magnified pixels, the simulation recolours what is painted, and neither
// reaches what is saved.
#include "color/VisionSimulation.h"
#include "controls/FlickerlessPaintBox.h"
#include "graphics/ZoomedPicture.h"
#include "support/TestPictures.h"
#include "view/ColorVisionOverlay.h"
#include "view/PixelGridOverlay.h"
#include "view/StillPictureView.h"

#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <cmath>

namespace lupora {

using testing::numberedPicture;

namespace {

// `whole` with the grid drawn as the eye finds it: a line pixel is one whose magnified pixel
// differs from the one left of it or above it (every pixel of a numbered picture differs).
QImage withGridOnBorders(const QImage &whole)
{
    QImage expected = whole.copy();
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            const bool column = x > 0 && whole.pixel(x, y) != whole.pixel(x - 1, y);
            const bool row = y > 0 && whole.pixel(x, y) != whole.pixel(x, y - 1);
            if (column || row)
                expected.setPixel(x, y, PixelGridOverlay::lineColor(whole.pixel(x, y)));
        }
    }
    return expected;
}

struct Painted
{
    QImage direct;  // painted whole, straight into an image
    QImage painter; // the part `dirty` painted through a painter of a pixmap
    QRect dirty;    // that part in device pixels
};

// Paints `view` into targets of its own device pixel ratio, so that what is compared stays in
// device pixels at any display scale. `dirty` is in device pixels; at a scale above 1 it grows
// to the whole logical pixels the toolkit asks for.
Painted paint(StillPictureView &view, const QWidget &box, QSize size, QRect dirty)
{
    const qreal ratio = box.devicePixelRatioF();
    Painted painted{QImage(size, QImage::Format_RGB32), {}, {}};
    painted.direct.setDevicePixelRatio(ratio);
    painted.direct.fill(Qt::magenta);
    {
        QPainter painter(&painted.direct);
        view.paint(painter, painted.direct.rect());
    }
    painted.direct.setDevicePixelRatio(1); // compared pixel by pixel, as are the expected ones
    const QRect logical(
        QPoint(int(std::floor(dirty.left() / ratio)), int(std::floor(dirty.top() / ratio))),
        QPoint(int(std::ceil((dirty.right() + 1) / ratio)) - 1,
               int(std::ceil((dirty.bottom() + 1) / ratio)) - 1));
    painted.dirty = QRect(QPoint(int(logical.left() * ratio), int(logical.top() * ratio)),
                          QPoint(int((logical.right() + 1) * ratio) - 1,
                                 int((logical.bottom() + 1) * ratio) - 1)) &
                    QRect(QPoint(0, 0), size);
    QPixmap other(size);
    other.setDevicePixelRatio(ratio);
    other.fill(Qt::magenta);
    {
        QPainter painter(&other);
        view.paint(painter, logical);
    }
    painted.painter = other.toImage().convertToFormat(QImage::Format_RGB32).copy(painted.dirty);
    painted.painter.setDevicePixelRatio(1);
    return painted;
}

} // namespace

class ViewOverlaysTest : public QObject
{
    Q_OBJECT

private slots:
    void theGridFallsOnTheBordersOfTheMagnifiedPixels_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("dirty");
        QTest::newRow("600 %: cells of 6") << 600 << QSize(7, 5) << QRect(5, 7, 20, 13);
        QTest::newRow("800 %: cells of 8") << 800 << QSize(6, 4) << QRect(8, 0, 17, 32);
        QTest::newRow("3200 %: cells of 32") << 3200 << QSize(3, 2) << QRect(31, 30, 40, 4);
        QTest::newRow("750 %: cells of 7 and 8") << 750 << QSize(9, 6) << QRect(14, 10, 30, 29);
    }

    void theGridFallsOnTheBordersOfTheMagnifiedPixels()
    {
        QFETCH(int, zoom);
        QFETCH(QSize, picture);
        QFETCH(QRect, dirty);
        const QImage source = numberedPicture(picture.width(), picture.height());
        const QImage whole = RenderSourceImage(source, zoom).image;
        PixelGridOverlay grid;
        grid.setShown(true);
        ViewOverlays overlays;
        overlays.add(grid);
        TFlickerlessPaintBox box;
        StillPictureView view(box, StillPictureView::SavedAs::Zoomed, overlays);
        view.setPicture(source);
        view.setZoom(zoom);

        const QImage expected = withGridOnBorders(whole);
        const Painted painted = paint(view, box, whole.size(), dirty);
        QCOMPARE(painted.direct, expected);
        QCOMPARE(painted.painter, expected.copy(painted.dirty));
        // What is saved, copied and grabbed stays as it is.
        QCOMPARE(view.viewBitmap(), whole);
        QCOMPARE(view.snapshot().image().image, whole);
        QCOMPARE(view.colorAt({0, 0}), ColorRef::fromQRgb(source.pixel(0, 0)));
    }

    void theGridNeedsItsZoomAndItsTick()
    {
        const QImage source = numberedPicture(8, 6);
        PixelGridOverlay grid;
        ViewOverlays overlays;
        overlays.add(grid);
        TFlickerlessPaintBox box;
        StillPictureView view(box, StillPictureView::SavedAs::Picture, overlays);
        view.setPicture(source);
        for (const auto &[zoom, shown] : {std::pair(500, true), std::pair(800, false)}) {
            grid.setShown(shown);
            view.setZoom(zoom);
            const QImage whole = RenderSourceImage(source, zoom).image;
            QCOMPARE(paint(view, box, whole.size(), whole.rect()).direct, whole);
        }
        QVERIFY(!PixelGridOverlay::appliesAt(599));
        QVERIFY(PixelGridOverlay::appliesAt(600));
    }

    // A line shows on any colour: each channel moves half the range away from where it is.
    void aLineIsThePixelUnderItHalfTheRangeAway()
    {
        QCOMPARE(PixelGridOverlay::lineColor(qRgb(0, 127, 128)), qRgb(128, 255, 0));
        QCOMPARE(PixelGridOverlay::lineColor(qRgb(255, 200, 10)), qRgb(127, 72, 138));
    }

    // The simulation recolours the stretched picture, and the grid is drawn over the result.
    void theSimulationRecoloursWhatIsPaintedUnderTheGrid()
    {
        const QImage source = numberedPicture(5, 4);
        const int zoom = 800;
        PixelGridOverlay grid;
        grid.setShown(true);
        ColorVisionOverlay vision;
        vision.setVision(ColorVision::Protanopia);
        ViewOverlays overlays;
        overlays.add(grid);
        overlays.add(vision, OverlayLayer::Colors); // drawn first although added last
        TFlickerlessPaintBox box;
        StillPictureView view(box, StillPictureView::SavedAs::Picture, overlays);
        view.setPicture(source);
        view.setZoom(zoom);

        const QImage whole = RenderSourceImage(source, zoom).image;
        QImage simulated = whole.copy();
        const VisionSimulation protanopia(ColorVision::Protanopia);
        for (int y = 0; y < simulated.height(); ++y)
            for (int x = 0; x < simulated.width(); ++x)
                simulated.setPixel(x, y, protanopia.simulate(whole.pixel(x, y)));
        // The simulated colours of a numbered picture stay distinct, so the borders stay found.
        const QImage expected = withGridOnBorders(simulated);
        const QRect dirty(3, 9, 30, 20);
        const Painted painted = paint(view, box, whole.size(), dirty);
        QCOMPARE(painted.direct, expected);
        QCOMPARE(painted.painter, expected.copy(painted.dirty));
        QCOMPARE(view.snapshot().image().image, source);
        QCOMPARE(view.colorAt({9, 9}), ColorRef::fromQRgb(source.pixel(1, 1)));
    }
};

} // namespace lupora

QTEST_MAIN(lupora::ViewOverlaysTest)
#include "ViewOverlaysTest.moc"
