// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The main window without a real screen: start-up, menus, zoom, keys, and the live tick over a
// fake screen with freeze, lock and the refresh rate.
#include "FakeDesktopFixture.h"
#include "controls/ColorPanel.h"
#include "controls/FlickerlessPaintBox.h"
#include "graphics/NearestStretcher.h"
#include "magnifier/LiveGeometry.h"

#include <QDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QToolTip>

using namespace lupora;
using namespace lupora::testing;

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows that the
// slot of the same name fetches. The harness `h` has no window until show() builds one, so menus,
// status bar and timer can be looked up only after that call. show() also hands the desktop over
// to the window, so a test calls it once; what start-up should see, such as a clipboard picture,
// has to be in place before it.
class MainFormTest : public FakeDesktopFixture
{
    Q_OBJECT

private slots:
    void firstStartWithoutSettingsUsesTheDesignedValues()
    {
        TForm1 &form = h->show();
        QCOMPARE(form.windowTitle(), QStringLiteral("Lupora"));
        QCOMPARE(form.zoomPercent(), 200);
        QCOMPARE(zoomText(), QStringLiteral("Zoom Percent: 200%"));
        // Comparing the whole list of ticked captions proves two things at once: the 200 % preset
        // is ticked, and no other entry is.
        QCOMPARE(tickedCaptions(zoomMenu()), QStringList{QStringLiteral("200 %")});
        QCOMPARE(tickedCaptions(viewMenu()), QStringList{QStringLiteral("200 %")});
        QVERIFY(h->find("Windowmode1")->isChecked());
        QVERIFY(!h->find("Viewportmode1")->isChecked());
        QVERIFY(statusBar()->isVisible());
        QVERIFY(!h->find<QWidget>("Panel2")->isVisible());
        QVERIFY(h->find("SaveHistory1")->isChecked());
        QVERIFY(h->find("Stayontop1")->isChecked());
        QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // The source is checked in two places, the toolbar buttons here and the File menu below,
        // because both have to agree on it.
        QVERIFY(toggle("btnDesktop")->isDown());
        QVERIFY(!toggle("btnPasteImage")->isDown());
        // The File menu ticks the source the view shows.
        QVERIFY(h->find("actDesktop")->isChecked());
        QVERIFY(!h->find("actPasteImage")->isChecked());
        QVERIFY(!h->find("actOpenFile")->isChecked());
    }

    void bothStatusPanelsSetTheirTextOnOneLine()
    {
        h->show();
        TStatusBar *bar = statusBar();
        // The same word goes into both panels, so any difference in the rows found below comes
        // from where the text is drawn and not from the letters. "Hy" has a tall letter and one
        // that reaches below the baseline, so it covers the full height of a line.
        bar->setPanelText(0, QStringLiteral("Hy"));
        bar->setPanelText(1, QStringLiteral("Hy"));
        const QImage shown = bar->grab().toImage();
        const QColor background = bar->color();
        // The first and last rows where a panel shows anything but the background.
        auto inkRows = [&shown, &background](const QRect &panel) {
            // -1 stands for no row found yet, and a panel without any ink returns (-1, -1).
            int first = -1, last = -1;
            // Rows are scanned from top to bottom. In each one only the 39 columns from left + 1
            // to left + 39 are read, which leaves out the panel's first column and is enough to
            // meet the start of the text.
            for (int y = 0; y < shown.height(); ++y)
                for (int x = panel.left() + 1; x < panel.left() + 40; ++x)
                    if (QColor(shown.pixel(x, y)) != background) {
                        // Only the first hit sets `first`, while `last` moves on with each later
                        // hit. Ink on rows 4 to 13 therefore gives (4, 13).
                        first = first < 0 ? y : first;
                        last = y;
                    }
            return std::pair(first, last);
        };
        const auto firstPanel = inkRows(bar->panelRect(0));
        // Without this check two blank panels would both give (-1, -1), and the comparison below
        // would pass with no text drawn at all.
        QVERIFY(firstPanel.first >= 0);
        QCOMPARE(inkRows(bar->panelRect(1)), firstPanel);
    }

    // At the window's first size, with the longest texts each panel is given: each shows its
    // text whole, or shortened in the middle with the whole text as its tooltip; the pixel's
    // colour always whole.
    void statusTextsAreReadableAtTheFirstWindowSize_data()
    {
        QTest::addColumn<QString>("notice");
        QTest::newRow("frozen, stepped back") << "Frozen Image -3.04 s";
        QTest::newRow("a long file name with a note")
            << "File: \"/home/someone/Pictures/2026 holidays/the seaside at dawn.png\" - The "
               "colour profile does not fit the picture and is ignored";
    }
    void statusTextsAreReadableAtTheFirstWindowSize()
    {
        QFETCH(QString, notice);
        TForm1 &form = h->show();
        QCOMPARE(form.size(), QSize(437, 461));
        // The simulation adds its name to the zoom text, which gives panel 0 the long text this
        // test needs.
        h->find("Deuteranopia1")->trigger();
        // Freezing stops the timer, so no timed tick comes between the texts set by hand below and
        // their checks. It also leaves its own notice in panel 1, which the row's notice then
        // replaces.
        typeKeys("f");
        TStatusBar *bar = statusBar();
        QCOMPARE(bar->panelText(0), QStringLiteral("Zoom Percent: 200% - Simulating deuteranopia"));
        bar->setPanelText(1, notice);
        bar->setPanelText(2, QStringLiteral("1279, 1023  #FFFFFF"));
        const QFontMetrics metrics = bar->fontMetrics();
        for (int index = 0; index < 3; ++index) {
            // panelText() is the full text as it was set, shownText() what fits the panel. The
            // checks below depend on whether the two are equal.
            const QString text = bar->panelText(index);
            const QString shown = bar->shownText(index);
            // The shown text has to leave two pixels of the panel's width free. In a panel 100
            // pixels wide it may take up to 98.
            QVERIFY2(metrics.horizontalAdvance(shown) <= bar->panelRect(index).width() - 2,
                     qPrintable(shown));
            if (shown == text) {
                // A text shown whole must have no tooltip, since it would only repeat what can be
                // read already.
                QVERIFY(bar->panelToolTip(index).isEmpty());
                continue;
            }
            // U+2026 is the ellipsis character, the mark that part of the text was left out.
            QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
            QCOMPARE(bar->panelToolTip(index), text);
            // The hover is made by hand, with no real pointer. Its position is the centre of the
            // panel, given both in the bar's coordinates and on the screen, so the bar can tell
            // which panel is meant.
            QHelpEvent hover(QEvent::ToolTip, bar->panelRect(index).center(),
                             bar->mapToGlobal(bar->panelRect(index).center()));
            QApplication::sendEvent(bar, &hover);
            QTRY_COMPARE(QToolTip::text(), text);
            // The tooltip text is shared by the whole application. Hiding it here keeps one
            // panel's tooltip from being taken for that of the next.
            QToolTip::hideText();
        }
        // The pixel's position and colour must come through unshortened in both rows, however long
        // the notice beside them is.
        QCOMPARE(bar->shownText(2), QStringLiteral("1279, 1023  #FFFFFF"));
        // The labels have to carry the shortened text and not the full one, so they are compared
        // with shownText().
        QCOMPARE(h->find<QLabel>("PixelPanel")->text(), bar->shownText(2));
        QCOMPARE(h->find<QLabel>("Panel0")->text(), bar->shownText(0));
        // The length tells the two rows apart: the frozen notice has 20 characters, the file
        // notice far more than 30 and may be shortened.
        if (notice.size() < 30)
            QCOMPARE(bar->shownText(1), notice); // a short notice is never shortened
    }

    void aPictureOnTheClipboardStartsOnThePasteSource()
    {
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // The picture must be on the clipboard before show(), because the source is chosen while
        // the window starts.
        QGuiApplication::clipboard()->setImage(picture);
        h->show();
        QVERIFY(toggle("btnPasteImage")->isDown());
        QVERIFY(!toggle("btnDesktop")->isDown());
    }

    void menuItemsCarryTheirCaptionsAndShortcuts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        // Each entry holds the object name, the caption with its & mnemonic, and the shortcut. An
        // empty third string means that the action must have no shortcut.
        const char *items[][3] = {
            {"actOpenFile", "&Open File...", "Ctrl+O"},
            {"actPasteImage", "&Paste Image", "Ctrl+V"},
            {"actDesktop", "Desktop", "Ctrl+D"},
            {"SaveViewport1", "Save Viewport", "Ctrl+S"},
            {"CopyCoordinates1", "Copy Coordinates", "Ctrl+Shift+C"},
            {"Exit1", "E&xit", ""},
            {"Windowmode1", "&Window mode", "Ctrl+W"},
            {"Viewportmode1", "Viewport mode", "Ctrl+P"},
            {"SaveHistory1", "Save &History", ""},
            {"Stayontop1", "Stay on top", "Ctrl+T"},
            {"ViewCrosshairs1", "View Crosshairs", "Ctrl+H"},
            {"ViewStatusBar1", "View Status Bar", ""},
            {"MinimizetoTray1", "Close minimizes to tray", ""},
            {"Custom1", "Custom...", ""},
            {"OpenLupora1", "Open Lupora", ""},
            {"Exit2", "Exit", ""},
        };
        // The object name serves twice, as the row's title in the test report and as the value
        // used to look up the action.
        for (const auto &item : items)
            QTest::newRow(item[0]) << item[0] << item[1] << item[2];
    }

    void menuItemsCarryTheirCaptionsAndShortcuts()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        h->show();
        const QAction *item = h->form().findChild<QAction *>(name);
        QVERIFY(item);
        QCOMPARE(item->text(), caption);
        // toString() gives the portable form by default, so "Ctrl+O" compares equal on every
        // platform. An action without a shortcut gives an empty string.
        QCOMPARE(item->shortcut().toString(), shortcut);
    }

    void theMenuBarAndZoomMenusAreLaidOutAsDesigned()
    {
        h->show();
        QStringList menus;
        for (const QAction *menu : h->form().menuBar()->actions())
            menus << menu->text();
        QCOMPARE(menus,
                 QStringList({"&File", "Look For Images", "&Zoom", "&View", "&Settings", "&Help"}));
        QStringList zoom;
        // Separators have no useful caption, so they are written as "-" to make their place part
        // of the comparison.
        for (const QAction *item : zoomMenu()->actions())
            zoom << (item->isSeparator() ? QStringLiteral("-") : item->text());
        const QStringList expected{"100 %",  "125 %", "150 %",    "175 %", "200 %",
                                   "250 %",  "300 %", "400 %",    "500 %", "750 %",
                                   "1000 %", "-",     "Custom..."};
        QCOMPARE(zoom, expected);
        // The view's popup menu is a menu of its own, so it is read separately and must list the
        // same entries in the same order.
        QStringList popup;
        for (const QAction *item : viewMenu()->actions())
            popup << (item->isSeparator() ? QStringLiteral("-") : item->text());
        QCOMPARE(popup, expected);
    }

    void customZoomAnswers_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("ticked");
        // Each row starts from the 200 % of a fresh start. An answer of 5000 ends at the upper
        // limit of 3200 and 1 at the lower limit of 5; neither is a preset, so "Custom..." gets
        // the tick.
        QTest::newRow("above the range is clamped, no preset")
            << std::optional<QString>("5000") << 3200 << "Custom...";
        QTest::newRow("below the range is clamped")
            << std::optional<QString>("1") << 5 << "Custom...";
        QTest::newRow("a preset value ticks the preset")
            << std::optional<QString>("125") << 125 << "125 %";
        // The blanks around the number are part of the case: " 333 " has to be read as 333.
        QTest::newRow("between presets") << std::optional<QString>(" 333 ") << 333 << "Custom...";
        QTest::newRow("not a number changes nothing")
            << std::optional<QString>("abc") << 200 << "200 %";
        // The empty optional makes the helper reject the dialog instead of accepting a text.
        QTest::newRow("cancel re-applies the current zoom")
            << std::optional<QString>() << 200 << "200 %";
    }

    void customZoomAnswers()
    {
        QFETCH(std::optional<QString>, answer);
        QFETCH(int, zoom);
        QFETCH(QString, ticked);
        h->show();
        // The answer must be arranged before the action is triggered. The dialog is modal and
        // holds up trigger() until it closes, and the helper's timer can find and answer it only
        // while the dialog's event loop runs.
        answerNextInputQuery(answer);
        h->find("Custom1")->trigger();
        QCOMPARE(h->form().zoomPercent(), zoom);
        QCOMPARE(zoomText(), QStringLiteral("Zoom Percent: %1%").arg(zoom));
        QCOMPARE(h->find<QLabel>("lblZoomPercent")->text(), QString::number(zoom));
        // One value has to show up in the status bar, the label and both menus, so a zoom change
        // that misses one of them fails here.
        QCOMPARE(tickedCaptions(zoomMenu()), QStringList{ticked});
        QCOMPARE(tickedCaptions(viewMenu()), QStringList{ticked});
    }

    void choosingAPresetTicksItAndChoosingItAgainChangesNothing()
    {
        h->show();
        h->find("Zoom750Percent1")->trigger();
        QCOMPARE(h->form().zoomPercent(), 750);
        QCOMPARE(tickedCaptions(zoomMenu()), QStringList{QStringLiteral("750 %")});
        // Triggering a checkable action can turn its tick off, so the second choice checks that
        // the current preset keeps it.
        h->find("Zoom750Percent1")->trigger();
        QCOMPARE(h->form().zoomPercent(), 750);
        QCOMPARE(tickedCaptions(zoomMenu()), QStringList{QStringLiteral("750 %")});
    }

    void plusAndMinusStepThroughThePresetsFromAnyControl()
    {
        h->show();
        // Two steps up from 200 pass 250 and end at 300.
        typeKeys("++");
        QCOMPARE(h->form().zoomPercent(), 300);
        QCOMPARE(tickedCaptions(viewMenu()), QStringList{QStringLiteral("300 %")});
        // Typed while the history list has the focus, the window still sees the keys first.
        QTest::keyClicks(h->find<QWidget>("lbHistory"), QStringLiteral("---"));
        // Three steps down from 300 go through 250 and 200 to 175.
        QCOMPARE(h->form().zoomPercent(), 175);
        QCOMPARE(zoomText(), QStringLiteral("Zoom Percent: 175%"));
    }

    void freezeAndLockShowTheirStateInTheStatusBar()
    {
        h->show();
        // The status bar has the button colour normally and the highlight colour while a notice
        // such as "Frozen Image" is up. Both come from the window's palette, so the test holds
        // under any colour scheme.
        const QColor face = h->form().palette().color(QPalette::Button);
        const QColor highlight = h->form().palette().color(QPalette::Highlight);
        auto *timer = h->find<WindowTimer>("Timer1");

        typeKeys("f");
        QVERIFY(!timer->isEnabled());
        QCOMPARE(statusBar()->panelText(1), QStringLiteral("Frozen Image"));
        QCOMPARE(statusBar()->color(), highlight);
        // Locking works on a view that is already frozen, and its notice replaces the frozen one.
        // Upper and lower case are mixed in this test because both must work.
        typeKeys("L");
        QCOMPARE(statusBar()->panelText(1), QStringLiteral("Locked Image"));
        typeKeys("l");
        // Unlocking clears the notice although the view is still frozen.
        QCOMPARE(statusBar()->panelText(1), QString());
        QCOMPARE(statusBar()->color(), face);
        // Only the notice and its colour went with the unlock. The timer stays off until the
        // freeze key is pressed again.
        QVERIFY(!timer->isEnabled());
        typeKeys("F");
        QVERIFY(timer->isEnabled());
        QCOMPARE(statusBar()->color(), face);
    }

    void freezeAndLockKeysDoNothingWithoutTheDesktopSource()
    {
        h->show();
        h->find("OpenLupora1")->trigger(); // coming back from the tray leaves the paste source
        QVERIFY(toggle("btnPasteImage")->isDown());
        typeKeys("fl");
        // A timer still running shows that "f" did not freeze the view, and the empty panel below
        // that neither key left a notice.
        QVERIFY(h->find<WindowTimer>("Timer1")->isEnabled());
        QCOMPARE(statusBar()->panelText(1), QString());
    }

    void refreshRateAnswers_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<quint32>("interval");
        QTest::newRow("a positive period") << "40" << quint32(40);
        QTest::newRow("zero stops the view, no notice") << "0" << quint32(0);
        // -1 wraps round to the largest 32-bit value, 4294967295, and is accepted as a very long
        // period.
        QTest::newRow("negative is taken as unsigned") << "-1" << quint32(4294967295u);
        QTest::newRow("not a number is ignored") << "abc" << quint32(80);
    }

    void refreshRateAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(quint32, interval);
        h->show();
        QMenu *settings = h->find<QMenu>("Settings1");
        // The menu is not opened here, so its signal is sent by hand. The caption with the current
        // period is read after it, both here and once the rate has changed.
        emit settings->aboutToShow();
        QCOMPARE(h->find("RefreshRate1")->text(), QStringLiteral("Refresh Rate : 80ms"));
        answerNextInputQuery(answer);
        h->find("RefreshRate1")->trigger();
        auto *timer = h->find<WindowTimer>("Timer1");
        QCOMPARE(timer->interval(), interval);
        // The timer counts as enabled even with a period of 0: the interval stops the view, not
        // the enabled flag.
        QVERIFY(timer->isEnabled());
        QCOMPARE(statusBar()->panelText(1), QString());
        emit settings->aboutToShow();
        QCOMPARE(h->find("RefreshRate1")->text(),
                 QStringLiteral("Refresh Rate : %1ms").arg(interval));
    }

    void aTickShowsTheStretchedScreenAroundThePointer()
    {
        TForm1 &form = h->show();
        // The pointer is placed before the tick, because the tick captures the area around
        // wherever it is at that moment.
        fake->setCursorPos({500, 300});
        h->tick();

        const QImage &frame = form.viewBitmap();
        const QSize view = h->find<TFlickerlessPaintBox>("PaintBox1")->deviceSize();
        QCOMPARE(frame.size(), view);
        // At 200 % the capture is half the view each way, so a view of 300 by 200 shows 150 by 100
        // screen pixels. Half of that again is taken off the pointer's position to find the top
        // left corner.
        const QSize capture(view.width() * 100 / 200, view.height() * 100 / 200);
        const QPoint topLeft(500 - capture.width() / 2, 300 - capture.height() / 2);
        const QImage pattern = FakeDesktop::testPattern(kDesktopSize);
        // Steps of 7 rows and 5 columns check a grid spread over the whole view, which keeps the
        // test quick without looking at one corner only.
        for (int y = 0; y < view.height(); y += 7) {
            for (int x = 0; x < view.width(); x += 5) {
                // Each view pixel is traced back to its screen pixel with the same index function
                // the stretcher offers, so rounding at the cell borders agrees exactly.
                const QPoint source =
                    topLeft + QPoint(NearestSourceIndex(x, capture.width(), view.width()),
                                     NearestSourceIndex(y, capture.height(), view.height()));
                QCOMPARE(frame.pixel(x, y), pattern.pixel(source));
            }
        }
        // The colour panel must show the sampled pixel of the centre cell, read here from the
        // finished frame and not from the screen.
        const CenterCellGeometry cell = centerCellFor(view, capture);
        QCOMPARE(h->find<ColorPanel>("pCurrentColor")->color(),
                 ColorRef::fromQRgb(frame.pixel(cell.sample)));
    }

    void beyondTheScreenEdgeTheViewIsBlack()
    {
        TForm1 &form = h->show();
        // With the pointer in the corner, the capture starts left of and above the screen, so the
        // top left part of the view has no screen pixels behind it.
        fake->setCursorPos({0, 0});
        h->tick();
        const QImage &frame = form.viewBitmap();
        QCOMPARE(frame.pixel(0, 0), qRgb(0, 0, 0));
        // The opposite corner still lies on the screen. A view 400 wide captures 200 columns
        // starting at -100, so capture column c is screen column c - 100; that is the quarter of
        // the width taken off here, and the height works the same way.
        QCOMPARE(
            frame.pixel(frame.width() - 1, frame.height() - 1),
            FakeDesktop::testPattern(kDesktopSize)
                .pixel(NearestSourceIndex(frame.width() - 1, frame.width() / 2, frame.width()) -
                           frame.width() / 4,
                       NearestSourceIndex(frame.height() - 1, frame.height() / 2, frame.height()) -
                           frame.height() / 4));
    }

    void aLockedViewStaysOnItsPoint()
    {
        TForm1 &form = h->show();
        fake->setCursorPos({400, 400});
        typeKeys("l");
        h->tick();
        // The deep copy keeps the locked picture as it is now, whatever later ticks do to the
        // window's own bitmap.
        const QImage locked = form.viewBitmap().copy();
        fake->setCursorPos({50, 60});
        // Pointer and screen both change before the tick, so an unchanged view can only come from
        // the lock.
        fake->markChanged();
        h->tick();
        QCOMPARE(form.viewBitmap(), locked);
        typeKeys("l");
        h->tick();
        QVERIFY(form.viewBitmap() != locked);
    }

    // Frozen, "," and "." step through the frames of the last seconds; the view, its colour and
    // what is copied are the frame stepped to, and the status bar tells how far back it is.
    // Unfrozen, the live screen shows again.
    void aFrozenViewStepsBackThroughTheLastFrames()
    {
        const QRgb colours[] = {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200)};
        fake->setCursorPos({500, 300});
        // The screen is filled before the window comes up, so a frame taken during start-up
        // already has the first colour and adds no fourth colour to the history.
        fake->desktop().fill(colours[0]);
        TForm1 &form = h->show();
        for (QRgb colour : colours) {
            // The first frame is the one shown as the window came up, or else this tick's.
            if (colour != colours[0]) {
                fake->desktop().fill(colour);
                fake->markChanged();
            }
            h->tick();
            QTest::qWait(20); // frames apart in time
        }
        auto centre = [this] { return h->find<ColorPanel>("pCurrentColor")->color(); };
        typeKeys(",");
        QCOMPARE(centre(), ColorRef::fromQRgb(colours[2])); // not frozen: the key does nothing
        // The view freezes on the newest frame, the blue one; two steps back pass the green one
        // and reach the red one.
        typeKeys("f,,");
        QCOMPARE(centre(), ColorRef::fromQRgb(colours[0]));
        QCOMPARE(form.viewBitmap().pixel(3, 3), colours[0]);
        // The frames are at least 20 ms apart and taken in quick succession, so two steps back
        // come to a fraction of a second. The exact digits depend on timing, hence only the start
        // and the end are compared.
        QVERIFY(statusBar()->panelText(1).startsWith(QStringLiteral("Frozen Image -0.")));
        QVERIFY(statusBar()->panelText(1).endsWith(QStringLiteral(" s")));
        typeKeys(","); // no frame further back: stays
        QCOMPARE(centre(), ColorRef::fromQRgb(colours[0]));
        typeKeys(".");
        QCOMPARE(centre(), ColorRef::fromQRgb(colours[1]));
        // The copy has to be the green frame stepped to, although the screen itself is blue by
        // now.
        h->find("CopyViewport1")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->image().pixel(3, 3), colours[1]);
        // This step arrives at the newest frame again, so the notice loses its time and is the
        // plain one.
        typeKeys(".");
        QCOMPARE(statusBar()->panelText(1), QStringLiteral("Frozen Image"));
        // The step back before unfreezing makes sure the view is on an older frame, so the blue
        // checked below must come from the live screen.
        typeKeys(",f"); // unfrozen: the next tick shows the screen as it is
        h->tick();
        QCOMPARE(centre(), ColorRef::fromQRgb(colours[2]));
    }

    // Shift+drag marks an area of what the view shows, snapped to the magnified pixels; the
    // Area Statistics panel tells what it holds, and a line's Copy button copies its value.
    void shiftDragShowsTheStatisticsOfTheMarkedArea()
    {
        h->show();
        fake->setCursorPos({500, 300});
        // One even colour makes the statistics known in advance: the most common colour and the
        // mean are the same.
        fake->desktop().fill(qRgb(10, 20, 30));
        fake->markChanged();
        h->tick();
        auto *view = h->find<QWidget>("PaintBox1");
        QTest::mousePress(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(11, 11));
        QTest::mouseMove(view, QPoint(28, 18));
        QTest::mouseRelease(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(28, 18));
        auto *panel = h->form().findChild<QDialog *>(QStringLiteral("AreaStatisticsPanel"));
        QVERIFY(panel && panel->isVisible());
        // The drag takes in every screen pixel it touches.
        const QSize frame = h->find<TFlickerlessPaintBox>("PaintBox1")->deviceSize();
        const QSize capture = captureSizeFor(frame, 200);
        // Both ends count, hence the + 1. If the drag runs from screen column 5 to column 14, it
        // covers 14 - 5 + 1 = 10 columns.
        auto across = [&](int from, int to, int source, int shown) {
            return NearestSourceIndex(to, source, shown) - NearestSourceIndex(from, source, shown) +
                   1;
        };
        QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("lblAreaSize"))->text(),
                 QStringLiteral("%1 x %2 pixels")
                     .arg(across(11, 28, capture.width(), frame.width()))
                     .arg(across(11, 18, capture.height(), frame.height())));
        // 10, 20 and 30 are 0A, 14 and 1E in hexadecimal, and every marked pixel has that colour.
        QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("lblAreaMostcommon"))->text(),
                 QStringLiteral("#0A141E (100 %)"));
        panel->findChild<QPushButton *>(QStringLiteral("btnCopyAreaMean"))->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#0A141E"));
        QCOMPARE(h->form().zoomPercent(), 200); // a marking drag pans and zooms nothing
    }

    // The outline of a marked area stays while its panel is open over what was measured; it
    // goes with the panel, and when the view shows another source, picture or zoom, over which
    // it would mark pixels never measured.
    void theAreaOutlineGoesWithItsPanelAndWithWhatItMarked_data()
    {
        // `onPicture` says what the area is marked on, a pasted picture or the live view; `change`
        // names the step that must remove the outline.
        QTest::addColumn<bool>("onPicture");
        QTest::addColumn<QString>("change");
        QTest::newRow("the panel closes") << false << "close";
        QTest::newRow("the panel is dismissed with Escape") << false << "escape";
        QTest::newRow("a picture is pasted over the live view") << false << "paste";
        QTest::newRow("another picture is pasted") << true << "paste";
        QTest::newRow("the live view comes back over a picture") << true << "desktop";
        QTest::newRow("the zoom changes") << false << "zoom";
    }

    void theAreaOutlineGoesWithItsPanelAndWithWhatItMarked()
    {
        QFETCH(bool, onPicture);
        QFETCH(QString, change);
        h->show();
        fake->setCursorPos({500, 300});
        h->tick();
        // paste() returns only once the background read and decoding are over, so the new picture
        // has been pasted or refused when the next line runs.
        auto pastePicture = [this](QRgb colour) {
            QImage picture(300, 200, QImage::Format_RGB32);
            picture.fill(colour);
            QGuiApplication::clipboard()->setImage(picture);
            h->paste();
        };
        if (onPicture)
            pastePicture(qRgb(90, 100, 110));
        auto *view = h->find<TFlickerlessPaintBox>("PaintBox1");
        // The view as painted differs from what it shows only by the outline (no crosshairs).
        auto outlined = [&] {
            // Grabbing paints the widget with everything drawn on top, while viewBitmap() holds
            // the picture alone.
            QImage painted = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
            painted.setDevicePixelRatio(1);
            // The bitmap is cut to the painted size because images of different sizes compare as
            // unequal, which would pass for an outline.
            QImage shown = h->form().viewBitmap().copy(QRect(QPoint(0, 0), painted.size()));
            shown.setDevicePixelRatio(1);
            return painted != shown;
        };
        // The two images must match before anything is marked; otherwise the later differences
        // would prove nothing.
        QVERIFY(!outlined());
        QTest::mousePress(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(11, 11));
        QTest::mouseMove(view, QPoint(28, 18));
        QTest::mouseRelease(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(28, 18));
        auto *panel = h->form().findChild<QDialog *>(QStringLiteral("AreaStatisticsPanel"));
        QVERIFY(panel && panel->isVisible());
        QVERIFY(outlined());

        // Each word belongs to a row of the data above. A word without a branch here would change
        // nothing, and the outline would still be there at the final check.
        if (change == "close")
            panel->close();
        else if (change == "escape")
            QTest::keyClick(panel, Qt::Key_Escape);
        else if (change == "paste")
            pastePicture(qRgb(200, 30, 40));
        else if (change == "desktop")
            h->find("actDesktop")->trigger();
        else if (change == "zoom")
            h->form().SetZoom(400, -1);
        // A tick follows every kind of change, so the outline must also stay away once the live
        // view has had its turn to draw.
        h->tick();
        QVERIFY(!outlined());
    }

    // A view that rests on a still screen is woken by activity, but only to do what its timer
    // would: a period of 0 stops it, and unlocking shows the pointer's surroundings at once.
    void aRestingViewWakesOnlyWhenItsTimerWouldTick()
    {
        // Resting is allowed before the window starts, and two ticks over an unchanged screen then
        // bring the view to rest.
        fake->allowRest();
        h->show();
        auto *timer = h->find<WindowTimer>("Timer1");
        h->tick();
        h->tick(); // nothing changed: the view rests
        QVERIFY(timer->isResting());

        timer->setInterval(0);
        // Captures are counted from here on. Moving the pointer and waking the view must leave the
        // count alone while the period is 0.
        const int grabs = fake->grabCount();
        fake->setCursorPos({300, 200});
        fake->wakeUp();
        QCOMPARE(fake->grabCount(), grabs);

        timer->setInterval(80);
        typeKeys("l");
        h->tick(); // the locked point is new: one capture
        h->tick(); // then nothing changes: the view rests again
        QVERIFY(timer->isResting());
        // The pointer moves while the view is locked and at rest, so the unlock that follows has
        // new surroundings to show.
        fake->setCursorPos({600, 500});
        typeKeys("l");
        // One capture belongs to the first tick after locking and the other to the unlock itself,
        // with no tick in between. The second tick over the still screen adds none.
        QCOMPARE(fake->grabCount(), grabs + 2);
    }
};

// The macro supplies main() with a QApplication, which the widgets need, and runs the class. The
// moc file is included below it because a Q_OBJECT class defined in a source file needs its
// generated code in the same unit.
QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
