// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The colour under the pointer over a fake screen of known pixels: the main window's swatch
// after a live tick and the Color Info dialog of a grab ("c") must both be the pointer's own
// pixel, and the 3x3 and 5x5 averages must be centred on it, at the screen's edges and corners
// and at every zoom.
#include "FakeDesktopFixture.h"
#include "controls/ColorPanel.h"
#include "dialogs/ColorInfoForm.h"

#include <QComboBox>
#include <QRadioButton>

using namespace lupora;
using namespace lupora::testing;

class ColorGrabTest : public FakeDesktopFixture
{
    Q_OBJECT

    // The desktop's pixel, black beyond its edges.
    QRgb screenPixel(int x, int y) const
    {
        const QImage &screen = fake->desktop();
        return screen.valid(x, y) ? screen.pixel(x, y) : qRgb(0, 0, 0);
    }

    // Each channel's truncated average over the screen pixels within `reach` of `p`.
    ColorRef averageAround(QPoint p, int reach) const
    {
        int r = 0, g = 0, b = 0, n = 0;
        for (int x = p.x() - reach; x <= p.x() + reach; ++x) {
            for (int y = p.y() - reach; y <= p.y() + reach; ++y, ++n) {
                r += qRed(screenPixel(x, y));
                g += qGreen(screenPixel(x, y));
                b += qBlue(screenPixel(x, y));
            }
        }
        return ColorRef::fromQRgb(qRgb(r / n, g / n, b / n));
    }

private slots:
    void swatchAndGrabAreThePointersPixel_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<int>("zoom");
        const int right = kDesktopSize.width() - 1;
        const int bottom = kDesktopSize.height() - 1;
        const std::pair<const char *, QPoint> places[] = {
            {"inside", {300, 200}},
            {"top-left corner", {0, 0}},
            {"top-right corner", {right, 0}},
            {"bottom-left corner", {0, bottom}},
            {"bottom-right corner", {right, bottom}},
            {"top edge", {512, 0}},
            {"left edge", {0, 384}},
            {"right edge", {right, 384}},
            {"bottom edge", {512, bottom}},
        };
        for (const auto &[place, pointer] : places) {
            for (int zoom : {100, 700, 3200})
                QTest::addRow("%s at %d %%", place, zoom) << pointer << zoom;
        }
    }

    void swatchAndGrabAreThePointersPixel()
    {
        QFETCH(QPoint, pointer);
        QFETCH(int, zoom);
        TForm1 &form = h->show();
        h->find("Stayontop1")->trigger(); // a modeless dialog, so that the test goes on
        form.SetZoom(zoom, -1);
        fake->setCursorPos(pointer);
        h->tick();
        const ColorRef pointersPixel = ColorRef::fromQRgb(screenPixel(pointer.x(), pointer.y()));
        QCOMPARE(h->find<ColorPanel>("pCurrentColor")->color(), pointersPixel);

        typeKeys("c");
        h->awaitGrabs();
        const QList<TForm2 *> dialogs = form.findChildren<TForm2 *>();
        QCOMPARE(dialogs.size(), 1);
        TForm2 *dialog = dialogs.front();
        const std::pair<QRadioButton *, int> samplings[] = {
            {dialog->RadioButton2, 1}, {dialog->RadioButton3, 2}, {dialog->RadioButton1, 0}};
        for (const auto &[option, reach] : samplings) {
            option->click();
            QCOMPARE(dialog->selectedColor(), averageAround(pointer, reach));
        }
    }

    // The dialog hands Ctrl+C on as the character it types; the main window copies its view.
    void ctrlCInColorInfoCopiesTheMainWindowsView()
    {
        TForm1 &form = h->show();
        h->find("Stayontop1")->trigger(); // a modeless dialog, so that the test goes on
        fake->setCursorPos({300, 200});
        h->tick();
        typeKeys("c");
        h->awaitGrabs();
        TForm2 *dialog = form.findChild<TForm2 *>();
        QVERIFY(dialog);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        dialog->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        QTest::keyClick(dialog->cboCopyFormat, Qt::Key_C, Qt::ControlModifier);
        const QImage copied = QGuiApplication::clipboard()->image();
        QVERIFY(!copied.isNull());
        QCOMPARE(copied.convertToFormat(QImage::Format_RGB32), form.viewBitmap());
        QVERIFY(dialog->isVisible());
    }
};

QTEST_MAIN(ColorGrabTest)
#include "ColorGrabTest.moc"
