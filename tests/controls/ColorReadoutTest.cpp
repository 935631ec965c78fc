// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ColorReadout.h"

#include "controls/ColorPanel.h"

#include <QLabel>
#include <QTest>

using namespace lupora;

// Checks how a ColorReadout passes one colour to a swatch and to three labels. The steps build on
// each other: the swatch's colour from one step is what the next reads back, and the hidden window
// at the end must leave it untouched.
class ColorReadoutTest : public QObject
{
    Q_OBJECT

private slots:
    void fillsTheSwatchAndTheReadouts()
    {
        QWidget window;
        window.show();
        ColorPanel swatch;
        QLabel red, green, blue;
        ColorReadout readout(window, swatch, &red, &green, &blue);
        readout.ShowColor(ColorRef::fromRgb(5, 200, 171));
        QCOMPARE(swatch.color(), ColorRef::fromRgb(5, 200, 171));
        // The decimal value is padded to three places and followed by two hex digits, so the text
        // keeps its width: 5 gives "  5 05".
        QCOMPARE(red.text(), QStringLiteral("R:  5 05"));
        QCOMPARE(green.text(), QStringLiteral("G:200 C8"));
        QCOMPARE(blue.text(), QStringLiteral("B:171 AB"));
        // Without a colour the swatch keeps its own and the readouts show it.
        swatch.setColor(ColorRef::fromRgb(16, 32, 48));
        readout.ShowColor(std::nullopt);
        QCOMPARE(red.text(), QStringLiteral("R: 16 10"));
        QCOMPARE(blue.text(), QStringLiteral("B: 48 30"));
        // Hidden in the tray, nothing changes.
        window.hide();
        // The labels are optional; this readout has only the swatch.
        ColorReadout swatchOnly(window, swatch);
        swatchOnly.ShowColor(ColorRef::fromRgb(1, 2, 3));
        QCOMPARE(swatch.color(), ColorRef::fromRgb(16, 32, 48));
    }
};

QTEST_MAIN(ColorReadoutTest)
#include "ColorReadoutTest.moc"
