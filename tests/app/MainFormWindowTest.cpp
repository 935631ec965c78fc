// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The main window as a window, without a real screen: its modes, docking, stay on top, closing
// and the settings it reads and writes.
#include "FakeDesktopFixture.h"
#include "controls/FlickerlessPaintBox.h"
#include "magnifier/LiveGeometry.h"

#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QSystemTrayIcon>

using namespace lupora;
using namespace lupora::testing;

namespace {

// The keys of one section of a settings file, in file order, joined by commas.
QString keysOfSection(const QString &ini, const QString &section)
{
    // A section that is absent gives an empty string; one that occurs twice gives the keys of both
    // parts, one after the other.
    QStringList keys;
    bool inside = false;
    for (const QString &line : ini.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('['))) {
            // The whole line has to match, so "[TForm1.lbHistory_Items]" ends the section "TForm1"
            // instead of counting as part of it.
            inside = line == QLatin1Char('[') + section + QLatin1Char(']');
            continue;
        }
        // Only the text before the first equals sign is kept, so a value may hold further ones.
        // Lines without any, such as empty ones, are passed over.
        if (inside && line.contains(QLatin1Char('=')))
            keys << line.section(QLatin1Char('='), 0, 0);
    }
    return keys.join(QLatin1Char(','));
}

} // namespace

// Each test drives the window through the harness h, finding actions and widgets by object name.
// Settings a test wants restored are written with writeIni() before h->show(), and readIni() gives
// what the window has stored. Changes that the window system may apply late are awaited with QTRY_
// macros.
class MainFormWindowTest : public FakeDesktopFixture
{
    Q_OBJECT

private slots:
    void theViewsDeviceRowsAllShowAboveTheStatusBar()
    {
        // At a fractional scale a widget's edges fall between device pixels: the view covers
        // the rows from its top edge's to its bottom edge's, as the toolkit rounds them, and
        // the status bar, painted after it, starts at the row its own top edge rounds to.
        TForm1 &form = h->show();
        const auto *view = h->find<TFlickerlessPaintBox>("PaintBox1");
        const qreal ratio = view->devicePixelRatioF();
        // Rounds to the nearest device row, halves upwards for positive values: at a ratio of
        // 1.25, 461 gives 576.25 and so 576, while 462 gives 577.5 and so 578.
        const auto deviceRow = [ratio](int logical) { return int(std::lround(logical * ratio)); };
        // Six heights in a row move the lower edges through different fractions of a device pixel.
        // At a ratio of 1.25 the fractions repeat after four heights, at 1.5 after two.
        for (int height = 461; height < 467; ++height) {
            form.resize(form.width(), height);
            QTRY_COMPARE(form.height(), height);
            const int viewTop = deviceRow(view->mapTo(&form, QPoint(0, 0)).y());
            const int statusTop = deviceRow(statusBar()->mapTo(&form, QPoint(0, 0)).y());
            // The parent clips the view, so rows below the parent's bottom edge would not show
            // either. Top and height are added before rounding: at 1.25 a top of 30 and a height
            // of 402 give 540, but rounded apart they would give 38 + 503 = 541.
            const int shownBottom = deviceRow(view->parentWidget()->mapTo(&form, QPoint(0, 0)).y() +
                                              view->parentWidget()->height());
            QCOMPARE(view->placeInWindow().origin.y(), viewTop);
            // The sum is the first row below the view, so it may equal the status bar's first row
            // but not exceed it.
            QVERIFY2(viewTop + view->deviceSize().height() <= std::min(statusTop, shownBottom),
                     qPrintable(QStringLiteral("height %1: rows %2 to %3, status bar from %4, "
                                               "shown to %5")
                                    .arg(height)
                                    .arg(viewTop)
                                    .arg(viewTop + view->deviceSize().height())
                                    .arg(statusTop)
                                    .arg(shownBottom)));
        }
    }

    void viewportModeAndBackAlwaysShowsTheStatusBar()
    {
        h->show();
        h->find("ViewStatusBar1")->trigger();
        QVERIFY(!statusBar()->isVisible());
        h->find("Viewportmode1")->trigger();
        QVERIFY(!h->find<QWidget>("Panel1")->isVisible());
        QVERIFY(!statusBar()->isVisible());
        h->find("Windowmode1")->trigger();
        QVERIFY(h->find<QWidget>("Panel1")->isVisible());
        // The status bar was switched off before viewport mode, yet window mode brings it back and
        // ticks its action again: the earlier choice is not restored.
        QVERIFY(statusBar()->isVisible());
        QVERIFY(h->find("ViewStatusBar1")->isChecked());
    }

    // Ctrl+P (and Ctrl+W back) with the pointer still, the live view resting: the view fills
    // its new room and shows, centred on the pointer, a frame of its new size at once, without
    // waiting for the pointer or the screen to wake it.
    void aModeChangeRefitsAndRepaintsARestingLiveViewAtOnce()
    {
        fake->allowRest();
        TForm1 &form = h->show();
        const QPoint pointer(500, 300);
        fake->setCursorPos(pointer);
        auto *timer = h->find<WindowTimer>("Timer1");
        auto *view = h->find<TFlickerlessPaintBox>("PaintBox1");
        // The name is the one Qt gives the viewport widget inside a scroll area. Its size is the
        // room left for the view, without frame and scroll bars.
        const QWidget *visible =
            h->find<QWidget>("ScrollBox1")
                ->findChild<QWidget *>(QStringLiteral("qt_scrollarea_viewport"));
        h->tick();
        h->tick(); // nothing changed: the view rests
        QVERIFY(timer->isResting());

        // Viewport mode has to come first: the window starts in window mode, and each pass waits
        // for the view's size to differ from the one before the key.
        for (const bool viewportMode : {true, false}) {
            const QSize before = view->size();
            QTest::keyClick(&form, viewportMode ? Qt::Key_P : Qt::Key_W, Qt::ControlModifier);
            QCOMPARE(h->find("Viewportmode1")->isChecked(), viewportMode);
            QCOMPARE(statusBar()->isVisible(), !viewportMode);
            QTRY_VERIFY(view->size() != before);
            QCOMPARE(view->size(), visible->size());

            const QImage &frame = form.viewBitmap();
            const QSize device = view->deviceSize();
            QCOMPARE(frame.size(), device);
            // When magnified, one desktop pixel covers a whole cell of the frame, so the
            // comparison needs a point inside the centre cell. The 200 must be the zoom the window
            // is showing, or the cell would be computed for another capture size.
            const QPoint centre = centerCellFor(device, captureSizeFor(device, 200)).sample;
            QCOMPARE(frame.pixel(centre), fake->desktop().pixel(pointer));
            // What is painted is that frame, to the last row (no crosshairs by default).
            QImage painted = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // QCOMPARE also compares the device pixel ratio of images. Both are set to 1 so that
            // only the size, format and pixels decide.
            painted.setDevicePixelRatio(1);
            // The frame is a const reference to the window's own bitmap, so the ratio is changed
            // on a copy.
            QImage expected = frame.copy();
            expected.setDevicePixelRatio(1);
            QCOMPARE(painted, expected);
        }
    }

    void doubleClickOnTheLiveViewTogglesTheMode()
    {
        h->show();
        auto *view = h->find<TFlickerlessPaintBox>("PaintBox1");
        QTest::mouseDClick(view, Qt::LeftButton);
        QVERIFY(h->find("Viewportmode1")->isChecked());
        QVERIFY(!h->find<QWidget>("Panel1")->isVisible());
        // Gives the layout time to hand the space of the hidden bars to the view before its size
        // is compared.
        QTest::qWait(50);
        QCOMPARE(view->size(), h->find<QWidget>("ScrollBox1")->size());
        QTest::mouseDClick(view, Qt::LeftButton);
        QVERIFY(h->find("Windowmode1")->isChecked());

        h->find("OpenLupora1")->trigger(); // paste source: a double click does nothing
        QTest::mouseDClick(view, Qt::LeftButton);
        QVERIFY(h->find("Windowmode1")->isChecked());
    }

    void dockingToTheTopSpansTheWidthAndNoneRestoresIt()
    {
        TForm1 &form = h->show();
        const QRect before = form.frameGeometry();
        const QRect workArea = form.screen()->availableGeometry();
        h->find("Top1")->trigger();
        QTRY_COMPARE(form.frameGeometry().width(), workArea.width());
        QCOMPARE(form.frameGeometry().top(), workArea.top());
        // Docking to the top stretches the width only; the height stays that of the undocked
        // window.
        QCOMPARE(form.frameGeometry().height(), before.height());
        h->find("None1")->trigger();
        QTRY_COMPARE(form.frameGeometry().width(), before.width());
        QCOMPARE(form.frameGeometry().height(), before.height());
    }

    void aWindowMovedNearTheWorkAreaEdgesLandsOnThem()
    {
        TForm1 &form = h->show();
        const QRect workArea = form.screen()->availableGeometry();
        // Off by 6 and 8 pixels, both edges are near enough to be pulled in by a single move.
        form.move(workArea.topLeft() + QPoint(6, 8));
        QTRY_COMPARE(form.frameGeometry().topLeft(), workArea.topLeft());
        const QSize outer = form.frameGeometry().size();
        // This aims past the corner, not short of it: bottomRight() is the last pixel inside, so
        // with a work area ending at 1279 and a window 500 wide, the left edge goes to 784 and the
        // right one to 1283, 4 pixels outside. The bottom edge ends 3 pixels outside.
        form.move(workArea.bottomRight() - QPoint(outer.width() - 5, outer.height() - 4));
        QTRY_COMPARE(form.frameGeometry().bottomRight(), workArea.bottomRight());
    }

    // On a screen smaller than the designed window the first start still shows the title bar
    // and the menu, and the window no larger than the screen allows.
    void theFirstStartFitsASmallScreen()
    {
        const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
        // One dimension that is too small is enough for the test to run.
        if (workArea.width() >= 437 && workArea.height() >= 461)
            QSKIP("needs a screen smaller than the window: run on a display of its own");
        TForm1 &form = h->show();
        QTRY_VERIFY(workArea.contains(form.frameGeometry().topLeft()));
        // The minimum size wins over the screen: where the work area is narrower than the minimum
        // width, the window may be as wide as that minimum.
        QVERIFY(form.width() <= std::max(workArea.width(), form.minimumWidth()));
        QVERIFY(form.height() <= std::max(workArea.height(), form.minimumHeight()));
    }

    void stayOnTopSwitchesInPlace()
    {
        TForm1 &form = h->show();
        h->tick(); // the first tick applies the stored style
        const QRect bounds = form.geometry();
        h->find("Stayontop1")->trigger();
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(h->find<QWidget>("btnUnPin")->isVisible());
        QVERIFY(!h->find<QWidget>("btnPin")->isVisible());
        // Changing window flags through QWidget::setWindowFlags() hides a window, so both the
        // place and the visibility are checked after the switch.
        QCOMPARE(form.geometry(), bounds);
        QVERIFY(form.isVisible());
        // The button on show is the one that leads back: clicking it sets the hint again and ticks
        // the action.
        QTest::mouseClick(h->find<QWidget>("btnUnPin"), Qt::LeftButton);
        QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(h->find("Stayontop1")->isChecked());
        QCOMPARE(form.geometry(), bounds);
    }

    void stayOnTopInViewportModeKeepsTheToolBarHidden()
    {
        h->show();
        h->find("Viewportmode1")->trigger();
        h->find("Stayontop1")->trigger();
        // Switching stay on top swaps the two pin buttons, which must not bring back the tool bar
        // panel that viewport mode has hidden.
        QVERIFY(!h->find<QWidget>("Panel1")->isVisible());
        QVERIFY(!statusBar()->isVisible());
    }

    void anUnpinnedWindowStaysOnTopUntilTheFirstTick()
    {
        // A long period, so that no tick of its own comes while a slow machine shows the window:
        // the test gives the first tick itself.
        h->writeIni(
            "[TForm1]\nbtnUnPin_Visible=True\nbtnPin_Visible=False\nTimer1_Interval=600000\n");
        TForm1 &form = h->show();
        QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // The action shows the stored choice at once, while the window's own flag follows only
        // with the first tick.
        QVERIFY(!h->find("Stayontop1")->isChecked());
        h->tick();
        QVERIFY(!form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void exitWritesTheSectionInItsOrder()
    {
        h->show();
        typeKeys("++");
        h->find("Exit1")->trigger();
        const QString ini = h->readIni();
        QVERIFY(ini.contains(QStringLiteral("lblZoomPercent_Caption=300\n")));
        QVERIFY(ini.contains(QStringLiteral("Visible=0\n")));
        // This is a regular expression, not plain text: the MinMaxPos and NormPos keys carry a
        // size in brackets, such as "NormPos(1920x1080)", that depends on the screen, so any
        // digits are accepted there.
        const QString expected = QStringLiteral(
            "FormVersion,Flags,ShowCmd,PixelsPerInch,MinMaxPos\\(\\d+x\\d+\\),MinMaxPos,"
            "NormPos\\(\\d+x\\d+\\),NormPos,Visible,SaveHistory1_Checked,Windowmode1_Checked,"
            "Viewportmode1_Checked,lblZoomPercent_Caption,btnUnPin_Visible,btnPin_Visible,"
            "ViewStatusBar1_Checked,ViewCrosshairs1_Checked,SmallThumbnails1_Checked,"
            "MediumThumbnails1_Checked,LargeThumbnails1_Checked,btnOpenFile_Down,"
            "btnDesktop_Down,btnPasteImage_Down,lblHistoryItemIndex_Caption,Panel2_Width,"
            "Timer1_Interval,lbHistory_ItemHeight,MinimizetoTray1_Checked,"
            "ScreenShare_RestoreToken,PixelGrid1_Checked,SimulateColorVision1_Vision,"
            "UseColorProfiles1_Checked,ApplyOrientation1_Checked");
        const QString keys = keysOfSection(ini, QStringLiteral("TForm1"));
        // The anchors make the match cover the whole list, so a missing, added or swapped key
        // fails, and the keys found are printed.
        QVERIFY2(QRegularExpression(QLatin1Char('^') + expected + QLatin1Char('$'))
                     .match(keys)
                     .hasMatch(),
                 qPrintable(keys));
    }

    void storedSettingsComeBackAtTheNextStart()
    {
        h->writeIni(
            "[TForm1]\nViewportmode1_Checked=True\nWindowmode1_Checked=False\n"
            "lblZoomPercent_Caption=750\nTimer1_Interval=40\nViewCrosshairs1_Checked=true\n");
        TForm1 &form = h->show();
        QCOMPARE(form.zoomPercent(), 750);
        QCOMPARE(tickedCaptions(zoomMenu()), QStringList{QStringLiteral("750 %")});
        QVERIFY(h->find("Viewportmode1")->isChecked());
        QVERIFY(!h->find<QWidget>("Panel1")->isVisible());
        QVERIFY(!statusBar()->isVisible());
        QCOMPARE(h->find<WindowTimer>("Timer1")->interval(), 40u);
        // Stored as "true" in lower case, unlike the other flags in this section, and still read
        // as on.
        QVERIFY(h->find("ViewCrosshairs1")->isChecked());
    }

    void aWindowClosedMaximisedComesBackMaximisedOverItsNormalPlace()
    {
        h->writeIni("[TForm1]\nShowCmd=3\nNormPos=40,30,540,430\n");
        TForm1 &form = h->show();
        QTRY_VERIFY(form.isMaximized());
        // NormPos holds left, top, right and bottom, not a size: 540 - 40 gives 500 and 430 - 30
        // gives 400. Being maximised must not overwrite this rectangle.
        QCOMPARE(form.normalGeometry().size(), QSize(500, 400));
        form.close();
        QVERIFY2(h->readIni().contains(QLatin1String("ShowCmd=3\n")), qPrintable(h->readIni()));
    }

    void aStoredZoomThatIsNoNumberGives200()
    {
        h->writeIni("[TForm1]\nlblZoomPercent_Caption=lblZoomPercent\n");
        QCOMPARE(h->show().zoomPercent(), 200);
    }

    void aNegativeFormVersionLeavesTheDesignedValues()
    {
        h->writeIni("[TForm1]\nFormVersion=-1\nlblZoomPercent_Caption=750\n"
                    "Viewportmode1_Checked=True\n");
        h->show();
        // The after-restore step did not run: no zoom was ever set.
        QCOMPARE(h->form().zoomPercent(), 0);
        // The stored section as a whole is passed over, the mode as well as the zoom, and the
        // label keeps its designed text.
        QVERIFY(!h->find("Viewportmode1")->isChecked());
        QCOMPARE(h->find<QLabel>("lblZoomPercent")->text(), QStringLiteral("lblZoomPercent"));
    }

    void absurdStoredValuesAreSkippedAndTheRestStillApplies()
    {
        h->writeIni("[TForm1]\nNormPos=-2000000000,5,2000000000,2000000000\n"
                    "Panel2_Width=2000000000\nlbHistory_ItemHeight=-7\n"
                    "lblZoomPercent_Caption=99999999999999999999\nTimer1_Interval=1e9\n"
                    "ViewCrosshairs1_Checked=True\n"
                    "[TForm1.lbHistory_Items]\nCount=2000000000\n");
        // Returning from show() at all is part of the test, given a history count of two thousand
        // million.
        TForm1 &form = h->show();
        // The stored right edge minus the left one is 4000000000, more than a 32-bit int can hold.
        QVERIFY(form.width() <= form.screen()->virtualGeometry().width());
        QVERIFY(form.height() <= form.screen()->virtualGeometry().height());
        // Twenty nines do not fit in 64 bits either, and end in the same fallback as text that is
        // no number.
        QCOMPARE(form.zoomPercent(), 200);
        // This key stands after the absurd ones, so it shows that a bad value does not stop the
        // reading of the rest.
        QVERIFY(h->find("ViewCrosshairs1")->isChecked());
    }

    void withoutSaveHistoryNoHistoryIsWritten()
    {
        h->writeIni("[TForm1]\nSaveHistory1_Checked=False\n[TForm1.lbHistory_Items]\nCount=1\n"
                    "Item0=~/nowhere/picture.png\n");
        h->show();
        h->find("Exit1")->trigger();
        // The file had this section at the start, so exit must drop it and not merely leave it
        // unfilled.
        QVERIFY(!h->readIni().contains(QStringLiteral("[TForm1.lbHistory_Items]")));
    }

    void closeToTrayWithoutANotificationAreaMinimizesInstead()
    {
        if (QSystemTrayIcon::isSystemTrayAvailable())
            QSKIP("this platform has a notification area");
        TForm1 &form = h->show();
        h->find("MinimizetoTray1")->trigger();
        form.close();
        QTRY_VERIFY(form.isMinimized());
        // A hidden window would have no tray icon to bring it back, so it has to stay reachable as
        // a minimized one.
        QVERIFY(!form.isHidden());
        // The test starts without settings, so any text here would come from the refused close.
        QVERIFY2(h->readIni().isEmpty(), "nothing is written when the close is refused");
    }
};

QTEST_MAIN(MainFormWindowTest)
#include "MainFormWindowTest.moc"
