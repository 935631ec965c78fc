// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Pictures in the real window on an X display: a file shown at a zoom, panned by dragging it,
// and an animated GIF whose frames change on screen. What is checked is what the screen shows.
#include "MainFormHarness.h"
#include "codecs/PictureWriters.h"
#include "codecs/WebpWriters.h"
#include "controls/FlickerlessPaintBox.h"
#include "controls/NewScrollBox.h"
#include "controls/ToggleSpeedButton.h"
#include "platform/fake/FakeDesktop.h"
#include "support/SettingsFileBuilder.h"
#include "support/TestPictures.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

namespace lupora {

using testing::MainFormHarness;
using testing::numberedPicture;
using testing::settingsShowingFile;

// Each test writes a picture to a temporary folder, names it in the settings at a chosen zoom, and
// only then shows the window, which opens with that picture. The checks then read pixels back from
// the display, so they wait with the QTRY macros until the painted window has reached the screen.
class PictureViewX11Test : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainFormHarness> h;
    // Shared by the tests and kept until the whole class is done, while the harness is made anew
    // for each one.
    QTemporaryDir m_pictures;

    QString writeFile(const char *name, const QByteArray &bytes)
    {
        const QString path = m_pictures.filePath(QLatin1String(name));
        QFile file(path);
        // A short write counts as a failure too. qFatal ends the run because QVERIFY returns
        // without a value and so cannot stand in a function that returns a path.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", name);
        return path;
    }

    TFlickerlessPaintBox *view() const { return h->find<TFlickerlessPaintBox>("PaintBox1"); }
    TNewScrollBox *scrollBox() const { return h->find<TNewScrollBox>("ScrollBox1"); }

    // What the screen shows of the scroll box's visible area.
    QImage visibleView() const
    {
        QWidget *viewport = scrollBox()->viewport();
        const QPoint at = viewport->mapToGlobal(QPoint(0, 0));
        // Window 0 is the whole screen, so the position must be global, and the grab holds what is
        // really displayed there rather than a fresh rendering of the widget. RGB32 makes each
        // pixel opaque, which lets it be compared with the picture's opaque colours.
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, at.x(), at.y(), viewport->width(), viewport->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // Whether the visible area shows `picture` at `zoom` scrolled to `scroll`, at a few points.
    static bool showsPicture(const QImage &screen, const QImage &picture, int zoom, QPoint scroll)
    {
        // A point outside the grabbed area is skipped, so a small view is checked at fewer points.
        for (const QPoint p : {QPoint(0, 0), QPoint(7, 3), QPoint(150, 90), QPoint(299, 211)}) {
            if (!screen.rect().contains(p))
                continue;
            // Goes back from a screen point to the picture's pixel, multiplying before the integer
            // division. At zoom 400 with scroll (40, 20), the point (150, 90) gives 19000 / 400 =
            // 47 and 11000 / 400 = 27.
            const QPoint source((p.x() + scroll.x()) * 100 / zoom,
                                (p.y() + scroll.y()) * 100 / zoom);
            if (screen.pixel(p) != picture.pixel(source)) {
                // The callers poll this function, so the warning can also appear in a run that
                // passes in the end.
                qWarning() << "at" << p << "the screen shows" << Qt::hex << screen.pixel(p)
                           << "instead of" << picture.pixel(source);
                return false;
            }
        }
        return true;
    }

private slots:
    void init()
    {
        // The window is on the real display, but the desktop it is given is a fake one of 1024 x
        // 768.
        h = std::make_unique<MainFormHarness>(
            std::make_unique<FakeDesktop>(numberedPicture(1024, 768)));
    }
    void cleanup() { h.reset(); }

    void aPictureShowsAtItsZoomAndPansByDragging()
    {
        const QImage picture = numberedPicture(200, 150);
        const QString path = writeFile("numbers.png", testing::writePng(picture));
        h->writeIni(settingsShowingFile(path, 400).text());
        h->show();
        h->waitForPictures();
        QVERIFY(h->find<ToggleSpeedButton>("btnOpenFile")->isDown());
        QCOMPARE(view()->size(), QSize(800, 600));
        QTRY_VERIFY(showsPicture(visibleView(), picture, 400, {0, 0}));

        // Dragging 40 to the left and 20 up moves the picture with the mouse. The view moves
        // under the mouse, so each step is given where the mouse is on the screen.
        const QPoint pressed = view()->mapToGlobal(QPoint(200, 150));
        // Converts at the moment of each call. The first step is sent at (180, 140) in the view;
        // once the view has followed by (20, 10), the second is at (180, 140) again, and the
        // release at (200, 150). Positions worked out beforehand would count the view's own
        // movement twice.
        const auto at = [this](QPoint global) { return view()->mapFromGlobal(global); };
        QTest::mousePress(view(), Qt::LeftButton, {}, at(pressed));
        QTest::mouseMove(view(), at(pressed - QPoint(20, 10)));
        QTest::mouseMove(view(), at(pressed - QPoint(40, 20)));
        QTest::mouseRelease(view(), Qt::LeftButton, {}, at(pressed - QPoint(40, 20)));
        const QPoint scroll(scrollBox()->horizontalScrollBar()->value(),
                            scrollBox()->verticalScrollBar()->value());
        // Pulling the picture to the left and up raises both scroll values by the distance
        // dragged.
        QCOMPARE(scroll, QPoint(40, 20));
        QTRY_VERIFY(showsPicture(visibleView(), picture, 400, scroll));

        // The entry remembers where it was left, in the settings.
        h->form().close();
        QVERIFY(h->readIni().contains(path + QStringLiteral(",Z=400,H=40,V=20")));
    }

    void anAnimatedGifChangesItsFramesInTheView()
    {
        testing::GifSpec gif;
        gif.width = 8;
        gif.height = 8;
        // Index 0 is red and index 1 blue; each frame below fills its 8 x 8 = 64 pixels with one
        // of them.
        gif.globalMap = {qRgb(255, 0, 0), qRgb(0, 0, 255)};
        gif.loopCount = 0;
        for (char index : {'\0', '\1'}) {
            testing::GifFrameSpec frame;
            frame.rect = QRect(0, 0, 8, 8);
            frame.indexes = QByteArray(64, index);
            // GIF delays count hundredths of a second, so each frame stays for 100 ms.
            frame.delayCs = 10;
            gif.frames << frame;
        }
        const QString path = writeFile("blink.gif", testing::writeGif(gif));
        h->writeIni(settingsShowingFile(path, 1000).text());
        h->show();
        h->waitForPictures();
        QCOMPARE(view()->size(), QSize(80, 80));
        // At zoom 1000 the 8 x 8 picture covers 80 x 80, and (40, 40) is well inside it.
        const auto shown = [this] { return visibleView().pixel(40, 40); };
        QTRY_COMPARE(shown(), qRgb(255, 0, 0));
        QTRY_COMPARE(shown(), qRgb(0, 0, 255));
        // Red a second time shows that the animation starts over after its last frame.
        QTRY_COMPARE(shown(), qRgb(255, 0, 0));
    }

    void anAnimatedWebpChangesItsFramesInTheView()
    {
        QList<testing::WebpFrameSpec> frames;
        for (QRgb colour : {qRgb(0, 255, 0), qRgb(255, 0, 255)}) {
            QImage frame(8, 8, QImage::Format_ARGB32);
            frame.fill(colour);
            // The same two-frame pattern as in the GIF test, with colours that share nothing with
            // that file's.
            frames.append({frame, 100});
        }
        const QString path = writeFile("blink.webp", testing::writeAnimatedWebp(frames, 0));
        h->writeIni(settingsShowingFile(path, 1000).text());
        h->show();
        h->waitForPictures();
        QCOMPARE(view()->size(), QSize(80, 80));
        const auto shown = [this] { return visibleView().pixel(40, 40); };
        QTRY_COMPARE(shown(), qRgb(0, 255, 0));
        QTRY_COMPARE(shown(), qRgb(255, 0, 255));
        QTRY_COMPARE(shown(), qRgb(0, 255, 0));
    }
};

} // namespace lupora

QTEST_MAIN(lupora::PictureViewX11Test)
#include "PictureViewX11Test.moc"
