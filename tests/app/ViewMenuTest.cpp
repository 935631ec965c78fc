// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The View menu of the real main window over a fake desktop: where it stands, the pixel grid's
// item and key, the colour vision simulation with its status note and its setting, and that
// neither ever reaches what is copied, saved or grabbed unless the user asks for the simulated
// colours.
#include "FakeDesktopFixture.h"
#include "color/VisionSimulation.h"
#include "controls/FlickerlessPaintBox.h"
#include "dialogs/ColorInfoForm.h"

#include <QMenuBar>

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
        QCOMPARE(items, (QStringList{"Pixel Grid", "-", "Simulate Color Vision"}));
        items.clear();
        for (const QAction *item : h->find<QMenu>("SimulateColorVision1")->actions())
            items << (item->isSeparator() ? QStringLiteral("-") : item->text());
        QCOMPARE(items, (QStringList{"None", "Protanopia", "Deuteranopia", "Tritanopia",
                                     "Achromatopsia", "-", "Save as Simulated"}));
        QCOMPARE(tickedCaptions(h->find<QMenu>("SimulateColorVision1")), QStringList{"None"});
        QVERIFY(!h->find("PixelGrid1")->isChecked());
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
};

QTEST_MAIN(ViewMenuTest)
#include "ViewMenuTest.moc"
