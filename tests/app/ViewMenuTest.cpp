// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The View menu of the real main window over a fake desktop: where it stands, the pixel grid's
// item and key, the colour vision simulation with its status note and its setting, and that
// neither ever reaches what is copied, saved or grabbed unless the user asks for the simulated
// colours; and the two items that choose how picture files are read.
#include "FakeDesktopFixture.h"
#include "ModalAnswers.h"
#include "codecs/PictureWriters.h"
#include "color/VisionSimulation.h"
#include "controls/FlickerlessPaintBox.h"
#include "dialogs/ColorInfoForm.h"

#include <QMenuBar>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>
#include <jpeglib.h>

using namespace lupora;
using namespace lupora::testing;

class ViewMenuTest : public FakeDesktopFixture
{
    Q_OBJECT

    QImage copiedViewport()
    {
        h->find("CopyViewport1")->trigger();
        return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    }

    QImage paintedView() const
    {
        QImage painted = h->find<TFlickerlessPaintBox>("PaintBox1")
                             ->grab()
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
        painted.setDevicePixelRatio(1);
        return painted;
    }

private slots:
    void theViewMenuStandsBetweenZoomAndSettings()
    {
        TForm1 &form = h->show();
        QStringList titles;
        for (const QAction *menu : form.menuBar()->actions())
            titles << menu->text();
        QCOMPARE(titles,
                 (QStringList{"&File", "Look For Images", "&Zoom", "&View", "&Settings", "&Help"}));
        QStringList items;
        for (const QAction *item : h->find<QMenu>("View1")->actions())
            items << (item->isSeparator() ? QStringLiteral("-") : item->text());
        QCOMPARE(items, (QStringList{"Pixel Grid", "-", "Simulate Color Vision", "-",
                                     "Use colour profiles", "Apply orientation"}));
        items.clear();
        for (const QAction *item : h->find<QMenu>("SimulateColorVision1")->actions())
            items << (item->isSeparator() ? QStringLiteral("-") : item->text());
        QCOMPARE(items, (QStringList{"None", "Protanopia", "Deuteranopia", "Tritanopia",
                                     "Achromatopsia", "-", "Save as Simulated"}));
        QCOMPARE(tickedCaptions(h->find<QMenu>("SimulateColorVision1")), QStringList{"None"});
        QVERIFY(!h->find("PixelGrid1")->isChecked());
        QVERIFY(h->find("UseColorProfiles1")->isChecked());
        QVERIFY(h->find("ApplyOrientation1")->isChecked());
    }

    // Below 600 % the lines would hide the picture: the item is greyed and "G" does nothing.
    void theGridsItemAndKeyWorkFrom600Percent()
    {
        TForm1 &form = h->show();
        QAction *grid = h->find("PixelGrid1");
        QVERIFY(!grid->isEnabled());
        typeKeys("g");
        QVERIFY(!grid->isChecked());
        form.SetZoom(600, -1);
        QVERIFY(grid->isEnabled());
        typeKeys("G");
        QVERIFY(grid->isChecked());
        form.SetZoom(599, -1);
        QVERIFY(!grid->isEnabled());
        QVERIFY(grid->isChecked()); // kept for the next zoom that shows it
        form.SetZoom(800, -1);
        typeKeys("g");
        QVERIFY(!grid->isChecked());
        grid->trigger();
        h->destroy();
        const QString ini = h->readIni();
        QVERIFY2(ini.contains(QStringLiteral("PixelGrid1_Checked=True")), qPrintable(ini));
    }

    void theStatusBarSaysWhichVisionIsSimulated()
    {
        h->show();
        h->find("Deuteranopia1")->trigger();
        QCOMPARE(zoomText(), QStringLiteral("Zoom Percent: 200% - Simulating deuteranopia"));
        h->form().SetZoom(300, -1);
        QCOMPARE(zoomText(), QStringLiteral("Zoom Percent: 300% - Simulating deuteranopia"));
        h->find("NormalVision1")->trigger();
        QCOMPARE(zoomText(), QStringLiteral("Zoom Percent: 300%"));
    }

    void theSimulatedVisionIsKeptForTheNextStart()
    {
        h->writeIni("[TForm1]\nSimulateColorVision1_Vision=3\n");
        h->show();
        QCOMPARE(tickedCaptions(h->find<QMenu>("SimulateColorVision1")), QStringList{"Tritanopia"});
        QCOMPARE(zoomText(), QStringLiteral("Zoom Percent: 200% - Simulating tritanopia"));
        h->find("Achromatopsia1")->trigger();
        h->destroy();
        const QString ini = h->readIni();
        QVERIFY2(ini.contains(QStringLiteral("SimulateColorVision1_Vision=4")), qPrintable(ini));
    }

    // The grid and the simulation change what the view shows, never what is copied (and saved:
    // both take the same snapshot) or grabbed, until "Save as Simulated" asks for it.
    void copiesAndGrabsKeepTheTrueColours()
    {
        TForm1 &form = h->show();
        h->find("Stayontop1")->trigger(); // a modeless colour dialog, so that the test goes on
        form.SetZoom(800, -1);
        const QPoint pointer(300, 200);
        fake->setCursorPos(pointer);
        h->tick();
        const QImage clean = form.viewBitmap().copy();
        const QImage plainView = paintedView();
        QCOMPARE(copiedViewport(), clean);

        typeKeys("g");
        h->find("Protanopia1")->trigger();
        h->tick();
        QTRY_VERIFY(paintedView() != plainView);
        QCOMPARE(form.viewBitmap(), clean);
        QCOMPARE(copiedViewport(), clean);
        typeKeys("c");
        h->awaitGrabs();
        const QList<TForm2 *> dialogs = form.findChildren<TForm2 *>();
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.front()->selectedColor(),
                 ColorRef::fromQRgb(fake->desktop().pixel(pointer)));

        QAction *saveSimulated = h->find("SaveAsSimulated1");
        QVERIFY(saveSimulated->isEnabled());
        saveSimulated->trigger();
        QImage simulated = clean.copy();
        VisionSimulation(ColorVision::Protanopia).simulate(simulated, simulated.rect());
        QCOMPARE(copiedViewport(), simulated);
        h->find("NormalVision1")->trigger();
        QVERIFY(!saveSimulated->isEnabled());
        QCOMPARE(copiedViewport(), clean);
    }

    // The status bar names the conversion of the picture on show; the items read its file again
    // as the user chose, and are kept for the next start.
    void theReadingItemsReadTheShownFileAgain()
    {
        QTemporaryDir files;
        QImage grey(8, 4, QImage::Format_RGB32);
        grey.fill(qRgb(128, 128, 128));
        QByteArray gamma(4, '\0');
        qToBigEndian(quint32(55556), gamma.data()); // a display gamma of 1.8
        const QString png = files.filePath(QStringLiteral("gamma.png"));
        QFile pngFile(png);
        QVERIFY(pngFile.open(QIODevice::WriteOnly));
        pngFile.write(withPngChunksAfterHeader(writePng(grey), pngChunk("gAMA", gamma)));
        pngFile.close();

        TForm1 &form = h->show();
        form.SetZoom(100, -1);
        const QPointer<QTimer> answer = chooseFilesInNextOpenDialog({png});
        h->find("actOpenFile")->trigger();
        h->waitForPictures();
        delete answer.data();
        QCOMPARE(statusBar()->panelText(1),
                 QStringLiteral("File: \"%1\" - Gamma 1.8 -> sRGB").arg(png));
        // 128 means (128/255)^1.8 of full light, which sRGB stores as 146.
        const int shownGrey = qRed(form.viewBitmap().pixel(0, 0));
        QVERIFY2(std::abs(shownGrey - 146) <= 2, qPrintable(QString::number(shownGrey)));

        h->find("UseColorProfiles1")->trigger();
        h->waitForPictures();
        QCOMPARE(statusBar()->panelText(1), QStringLiteral("File: \"%1\"").arg(png));
        QCOMPARE(form.viewBitmap().pixel(0, 0), qRgb(128, 128, 128));
        QVERIFY(!h->find("UseColorProfiles1")->isChecked());

        // A JPEG its EXIF turns a quarter clockwise shows 4 x 8, as stored 8 x 4.
        const QString jpeg = files.filePath(QStringLiteral("turned.jpg"));
        QFile jpegFile(jpeg);
        QVERIFY(jpegFile.open(QIODevice::WriteOnly));
        jpegFile.write(
            withJpegSegment(writeJpeg(grey, JpegKind::Baseline), JPEG_APP0 + 1, exifBlock(6)));
        jpegFile.close();
        const QPointer<QTimer> second = chooseFilesInNextOpenDialog({jpeg});
        h->find("actOpenFile")->trigger();
        h->waitForPictures();
        delete second.data();
        QCOMPARE(form.viewBitmap().size(), QSize(4, 8));
        h->find("ApplyOrientation1")->trigger();
        h->waitForPictures();
        QCOMPARE(form.viewBitmap().size(), QSize(8, 4));

        h->destroy();
        const QString ini = h->readIni();
        QVERIFY2(ini.contains(QStringLiteral("UseColorProfiles1_Checked=False")), qPrintable(ini));
        QVERIFY2(ini.contains(QStringLiteral("ApplyOrientation1_Checked=False")), qPrintable(ini));
    }
};

QTEST_MAIN(ViewMenuTest)
#include "ViewMenuTest.moc"
