// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "codecs/GifAnimation.h"
#include "controls/FlickerlessPaintBox.h"
#include "graphics/ZoomedPicture.h"
#include "support/TestPictures.h"
#include "view/AnimatedPictureView.h"

#include <QBuffer>
#include <QPainter>
#include <QPixmap>
#include <QTest>

namespace lupora {

using testing::numberedPicture;

namespace {

// A GIF frame of one colour covering `rect` of the logical screen.
GifFrame plainFrame(QRect rect, QRgb colour)
{
    QImage pixels(rect.size(), QImage::Format_Indexed8);
    pixels.setColorTable({colour});
    pixels.fill(0);
    return {rect, pixels, GifDisposal::Keep};
}

// An overlay that whitens one column of the content, wherever the frame shows it.
class ColumnOverlay : public ViewOverlay
{
public:
    static constexpr int kColumn = 5;

    bool drawsOver(const OverlayFrame &) const override { return true; }
    void drawOver(QImage &image, const OverlayFrame &frame, QPoint origin,
                  QRect clip) const override
    {
        const QRect column = QRect(origin + QPoint(kColumn, 0), QSize(1, frame.size.height())) &
                             (clip.isEmpty() ? image.rect() : clip) & image.rect();
        for (int y = column.top(); y <= column.bottom(); ++y)
            image.setPixel(column.left(), y, qRgb(255, 255, 255));
    }
};

} // namespace

class PictureViewTest : public QObject
{
    Q_OBJECT

    const ViewOverlays noOverlays;

private slots:
    void theViewIsThePictureTimesTheZoom_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QSize>("size");
        QTest::newRow("150 % truncates 499.5") << 150 << QSize(499, 300);
        QTest::newRow("100 % is the picture's size") << 100 << QSize(333, 200);
        QTest::newRow("3200 %") << 3200 << QSize(10656, 6400);
    }

    void theViewIsThePictureTimesTheZoom()
    {
        QFETCH(int, zoom);
        QFETCH(QSize, size);
        TFlickerlessPaintBox box;
        StillPictureView view(box, StillPictureView::SavedAs::Zoomed, noOverlays);
        view.setPicture(numberedPicture(333, 200));
        QCOMPARE(view.contentSize(zoom, QSize(50, 50)), size);
        view.setZoom(zoom);
        if (qint64(size.width()) * size.height() <= kMaxZoomedPixels)
            QCOMPARE(view.viewBitmap().size(), size);
    }

    // Painting stretches only what is asked for, and shows exactly what the whole zoomed
    // picture shows there: straight into an image and through a painter of another device.
    void aPaintedPartEqualsThatPartOfTheWholeZoomedPicture()
    {
        const QImage picture = numberedPicture(37, 23);
        const int zoom = 350;
        const QImage whole = RenderSourceImage(picture, zoom).image;
        TFlickerlessPaintBox box;
        StillPictureView view(box, StillPictureView::SavedAs::Picture, noOverlays);
        view.setPicture(picture);
        view.setZoom(zoom);

        QImage direct(whole.size(), QImage::Format_RGB32);
        direct.fill(Qt::magenta);
        {
            QPainter painter(&direct);
            view.paint(painter, direct.rect());
        }
        QCOMPARE(direct, whole);

        const QRect dirty(17, 9, 40, 31);
        QPixmap other(whole.size());
        other.fill(Qt::magenta);
        {
            QPainter painter(&other);
            view.paint(painter, dirty);
        }
        const QImage painted = other.toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(painted.copy(dirty), whole.copy(dirty));
        QCOMPARE(painted.pixel(dirty.left() - 1, dirty.top()), QColor(Qt::magenta).rgb());
    }

    void theColourAtAViewPointIsThePicturePixelShownThere()
    {
        const QImage picture = numberedPicture(10, 10);
        TFlickerlessPaintBox box;
        StillPictureView view(box, StillPictureView::SavedAs::Picture, noOverlays);
        view.setPicture(picture);
        view.setZoom(400);
        QCOMPARE(view.colorAt({13, 38}), ColorRef::fromQRgb(picture.pixel(3, 9)));
        QCOMPARE(view.colorAt({39, 39}), ColorRef::fromQRgb(picture.pixel(9, 9)));
        QCOMPARE(view.colorAt({40, 0}), std::nullopt);
        QCOMPARE(view.colorAt({-1, 5}), std::nullopt);
        QVERIFY(!view.isLive());
        // A file's view bitmap is its picture at full size.
        QCOMPARE(view.viewBitmap(), picture);
    }

    // An overlay shows on both paths to the screen, and never in what is sampled, saved or
    // copied.
    void overlaysAreDrawnOverEveryPaintAndKeptOutOfThePicture()
    {
        const QImage picture = numberedPicture(12, 8);
        const int zoom = 200;
        const QImage whole = RenderSourceImage(picture, zoom).image;
        ColumnOverlay column;
        ViewOverlays overlays;
        overlays.add(column);
        TFlickerlessPaintBox box;
        StillPictureView view(box, StillPictureView::SavedAs::Zoomed, overlays);
        view.setPicture(picture);
        view.setZoom(zoom);

        QImage expected = whole;
        for (int y = 0; y < expected.height(); ++y)
            expected.setPixel(ColumnOverlay::kColumn, y, qRgb(255, 255, 255));
        QImage direct(whole.size(), QImage::Format_RGB32);
        {
            QPainter painter(&direct);
            view.paint(painter, direct.rect());
        }
        QCOMPARE(direct, expected);
        const QRect dirty(3, 2, 6, 9);
        QPixmap other(whole.size());
        {
            QPainter painter(&other);
            view.paint(painter, dirty);
        }
        QCOMPARE(other.toImage().convertToFormat(QImage::Format_RGB32).copy(dirty),
                 expected.copy(dirty));

        QCOMPARE(view.viewBitmap(), whole);
        QCOMPARE(view.snapshot().image().image, whole);
        QCOMPARE(view.colorAt({ColumnOverlay::kColumn, 0}),
                 ColorRef::fromQRgb(whole.pixel(ColumnOverlay::kColumn, 0)));
    }

    // What is saved is the picture as the view shows it: zoomed for a pasted picture, band by
    // band, and as it is for a file.
    void aSnapshotIsWhatTheViewShowsAtThatMoment()
    {
        const QImage picture = numberedPicture(33, 20);
        TFlickerlessPaintBox box;
        StillPictureView pasted(box, StillPictureView::SavedAs::Zoomed, noOverlays);
        pasted.setPicture(picture);
        pasted.setZoom(150);
        const ViewSnapshot zoomed = pasted.snapshot();
        pasted.setZoom(400); // later changes do not reach a snapshot taken before
        QCOMPARE(zoomed.size(), QSize(49, 30));
        QCOMPARE(zoomed.image().image, RenderSourceImage(picture, 150).image);
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        QString reason;
        QVERIFY(zoomed.writeBmp24(file, &reason));
        QCOMPARE(QImage::fromData(file.data(), "BMP").convertToFormat(QImage::Format_RGB32),
                 RenderSourceImage(picture, 150).image);

        StillPictureView opened(box, StillPictureView::SavedAs::Picture, noOverlays);
        opened.setPicture(picture);
        opened.setZoom(300);
        QCOMPARE(opened.snapshot().size(), picture.size());
        QCOMPARE(opened.snapshot().image().image, picture);
    }

    // A reduced quick picture stands for the whole size: the view, the colours it shows and
    // what is saved are those of the picture stretched to that size.
    void aReducedPictureIsShownAtTheSizeItStandsFor()
    {
        const QImage reduced = numberedPicture(10, 5);
        const QSize size(40, 20);
        TFlickerlessPaintBox box;
        StillPictureView opened(box, StillPictureView::SavedAs::Picture, noOverlays);
        opened.setPicture(reduced, size);
        opened.setZoom(200);
        QCOMPARE(opened.contentSize(200, {}), QSize(80, 40));
        QCOMPARE(opened.colorAt({79, 39}), ColorRef::fromQRgb(reduced.pixel(9, 4)));
        QCOMPARE(opened.colorAt({8, 0}), ColorRef::fromQRgb(reduced.pixel(1, 0)));
        const QImage stretched = reduced.scaled(size, Qt::IgnoreAspectRatio);
        QCOMPARE(opened.snapshot().image().image, stretched);

        StillPictureView pasted(box, StillPictureView::SavedAs::Zoomed, noOverlays);
        pasted.setPicture(reduced, size);
        pasted.setZoom(150);
        QCOMPARE(pasted.snapshot().image().image, RenderSourceImage(stretched, 150).image);

        opened.setPicture(reduced); // a picture of its own size again
        QCOMPARE(opened.contentSize(100, {}), reduced.size());
    }

    // An area of the view stands for the picture pixels it touches, and for the part of the
    // view that shows exactly those.
    void anAreaOfTheViewIsThePicturePixelsItTouches()
    {
        TFlickerlessPaintBox box;
        StillPictureView opened(box, StillPictureView::SavedAs::Picture, noOverlays);
        opened.setPicture(numberedPicture(10, 10));
        opened.setZoom(300);
        const struct
        {
            QRect viewArea, area, shownAt;
        } cases[] = {
            {QRect(QPoint(4, 4), QPoint(10, 7)), QRect(QPoint(1, 1), QPoint(3, 2)),
             QRect(QPoint(3, 3), QPoint(11, 8))},
            {QRect(QPoint(0, 0), QPoint(0, 0)), QRect(0, 0, 1, 1), QRect(0, 0, 3, 3)},
            {QRect(QPoint(25, 28), QPoint(90, 90)), QRect(QPoint(8, 9), QPoint(9, 9)),
             QRect(QPoint(24, 27), QPoint(29, 29))}, // past the picture's edge
            {QRect(40, 40, 5, 5), QRect(), QRect()},
        };
        for (const auto &c : cases) {
            const ViewSource::Pixels pixels = opened.pixelsIn(c.viewArea);
            QCOMPARE(pixels.area, c.area);
            QCOMPARE(pixels.shownAt, c.shownAt);
        }
    }

    // Each frame stays for its own delay, and a GIF that does not loop ends on its last frame.
    void anAnimationPlaysEveryFrameAndStopsOnTheLast()
    {
        auto animation = std::make_shared<GifAnimation>();
        animation->size = QSize(4, 4);
        animation->append(plainFrame({0, 0, 4, 4}, qRgb(255, 0, 0)), 30);
        animation->append(plainFrame({1, 1, 2, 2}, qRgb(0, 255, 0)), 30);
        animation->append(plainFrame({0, 0, 1, 1}, qRgb(0, 0, 255)), 30);
        TFlickerlessPaintBox box;
        box.show();
        AnimatedPictureView view(box, noOverlays);
        view.setZoom(100);
        view.start(animation);
        QCOMPARE(view.picture().pixel(1, 1), qRgb(255, 0, 0));
        QVERIFY(view.isAnimating());

        QTRY_COMPARE(view.frameIndex(), 1);
        QCOMPARE(view.picture().pixel(1, 1), qRgb(0, 255, 0));
        QCOMPARE(view.picture().pixel(0, 0), qRgb(255, 0, 0));
        QTRY_COMPARE(view.frameIndex(), 2);
        QCOMPARE(view.picture().pixel(0, 0), qRgb(0, 0, 255));
        QCOMPARE(view.picture().pixel(2, 2), qRgb(0, 255, 0));
        QTRY_VERIFY(!view.isAnimating());
        QTest::qWait(100);
        QCOMPARE(view.frameIndex(), 2);

        view.stop();
        view.start(nullptr); // a still file after an animated one
        QVERIFY(!view.isAnimating());
    }

    void framesWaitWhileTheWindowIsHidden()
    {
        auto animation = std::make_shared<GifAnimation>();
        animation->size = QSize(2, 2);
        // Played once, so the second frame stays: an endless loop would flip between the two
        // and a loaded machine could poll the first one every time.
        animation->loopCount = std::nullopt;
        animation->append(plainFrame({0, 0, 2, 2}, qRgb(255, 0, 0)), 20);
        animation->append(plainFrame({0, 0, 2, 2}, qRgb(0, 0, 255)), 20);
        TFlickerlessPaintBox box; // not shown yet
        AnimatedPictureView view(box, noOverlays);
        view.start(animation);
        QTest::qWait(150);
        QCOMPARE(view.frameIndex(), 0);
        box.show();
        QTRY_COMPARE(view.frameIndex(), 1);
    }
};

} // namespace lupora

QTEST_MAIN(lupora::PictureViewTest)
#include "PictureViewTest.moc"
