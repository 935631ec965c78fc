// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ColorInfoForm.h"

#include "ColorDialogsTestSupport.h"
#include "color/CopyFormats.h"
#include "controls/ColorPanel.h"
#include "dialogs/ContrastPanel.h"
#include "dialogs/FavoriteColorsComboBox.h"
#include "dialogs/FavoriteColorsForm.h"
#include "dialogs/GetColorNameForm.h"
#include "graphics/NearestStretcher.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <memory>

using namespace lupora;
using namespace lupora::testing;

namespace {

// Drives the colour dialog TForm2 through its own widgets and checks what it shows, copies, stores
// and passes on. Each test gets a fresh ColorHostFixture from init(), writes the settings file
// first where it needs stored values, and then calls open(), as the dialog takes its favourites
// and format from that file. Dialogs opened by a click block the test, so their answers are armed
// on a timer before the click. The clipboard is shared by the tests and is cleared before each
// one. This orange is the colour of the default sample.
constexpr QRgb kOrange = qRgb(255, 140, 10);

// The 32 x 32 sample of a 5 x 5 block: every cell `outer`, the inner nine reds as given (row by
// row), the centre `centre`.
QImage sampleOf(QRgb outer, QRgb inner, QRgb centre)
{
    // One pixel per cell; the stretcher below makes the magnified picture of it.
    QImage block(5, 5, QImage::Format_RGB32);
    block.fill(outer);
    // Cells 1 to 3 each way are the inner nine, leaving a ring of 16 outer cells.
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 3; ++x)
            block.setPixel(x, y, inner);
    // Set after the loop, which paints cell (2, 2) as well.
    block.setPixel(2, 2, centre);
    QImage sample(32, 32, QImage::Format_RGB32);
    // 32 pixels do not divide evenly by 5, so a cell is 6 or 7 pixels wide, and the outline
    // corners checked further down are not multiples of one cell size.
    NearestStretcher().stretch(block, sample);
    return sample;
}

// A readout is the channel's letter, its value padded to three places, and the same value as two
// hex digits, as in "B: 10 0A".
QStringList readouts(const TForm2 &dialog)
{
    return {dialog.lCurrentColorR->text(), dialog.lCurrentColorG->text(),
            dialog.lCurrentColorB->text()};
}

} // namespace

// The fixture holds the main window that owns the dialogs, so a dialog must be gone before the
// fixture is. The tests keep theirs in local variables, which end before cleanup() runs.
class ColorInfoFormTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ColorHostFixture> f;

    // The default sample is one plain orange, so the sampled colour is the same whichever of the
    // three sample options is on. The caller owns the dialog, although the main window is its
    // parent.
    std::unique_ptr<TForm2> open(const QImage &sample = sampleOf(kOrange, kOrange, kOrange))
    {
        auto dialog = std::make_unique<TForm2>(f->host(), &f->mainForm);
        dialog->setSample(sample, sample);
        dialog->show();
        // Only a warning, because QVERIFY returns without a value and cannot stand in a function
        // that returns one. Tests that depend on the active window wait for it themselves.
        if (!QTest::qWaitForWindowActive(dialog.get()))
            qWarning("the dialog did not become active");
        return dialog;
    }

    // Chooses an entry as a user would. Setting the index from code does not emit activated(),
    // which Qt keeps for user choices, so it is emitted by hand.
    static void choose(QComboBox *list, int index)
    {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

private slots:
    // Runs before each data row too. Without the clearing, a colour copied by an earlier row could
    // pass for this row's result.
    void init()
    {
        QGuiApplication::clipboard()->clear();
        f = std::make_unique<ColorHostFixture>();
    }
    // Runs after a failed test as well, and takes the main window and the temporary folder with
    // its settings file away.
    void cleanup() { f.reset(); }

    // The 5 x 5 row is where truncating and rounding differ: 91.8, 86.9 and 6.8 give 91, 86 and 6,
    // but would round to 92, 87 and 7.
    void sampledColourShowsInTheSwatchAndReadouts_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QStringList>("texts");
        // Outer cells (0, 0, 10), inner nine (255, 254, 0) with the centre (255, 140, 10).
        QTest::newRow("1 pixel: the centre cell")
            << 1 << QStringList{"R:255 FF", "G:140 8C", "B: 10 0A"};
        // Inner nine: green (8 * 254 + 140) / 9 = 241.3, blue 10 / 9 = 1.1.
        QTest::newRow("3x3 average truncates")
            << 2 << QStringList{"R:255 FF", "G:241 F1", "B:  1 01"};
        // All 25: red 9 * 255 / 25 = 91.8, green 2172 / 25 = 86.9, blue (16 * 10 + 10) / 25.
        QTest::newRow("5x5 average truncates")
            << 3 << QStringList{"R: 91 5B", "G: 86 56", "B:  6 06"};
    }
    void sampledColourShowsInTheSwatchAndReadouts()
    {
        QFETCH(int, option);
        QFETCH(QStringList, texts);
        const QImage sample = sampleOf(qRgb(0, 0, 10), qRgb(255, 254, 0), kOrange);
        auto dialog = open(sample);
        // Before any click the readouts already show the centre cell alone, as with an empty
        // settings file.
        QCOMPARE(readouts(*dialog), (QStringList{"R:255 FF", "G:140 8C", "B: 10 0A"}));
        QRadioButton *radios[] = {dialog->RadioButton1, dialog->RadioButton2, dialog->RadioButton3};
        // Options 1, 2 and 3 give the indexes 1, 2 and 0 here, while the next line uses 0, 1 and
        // 2, so the first click always lands on another button.
        radios[option % 3]->click(); // away first, so that the option is set anew
        radios[option - 1]->click();
        QCOMPARE(readouts(*dialog), texts);
        // The outline marks the cells sampled on the magnified picture, inverted.
        const QImage shown = dialog->Image1->pixmap().toImage();
        const QPoint corner = option == 1   ? QPoint(12, 12)
                              : option == 2 ? QPoint(5, 5)
                                            : QPoint(0, 0);
        // Inverting also flips the alpha byte, so both sides are cut down to their 24 colour bits.
        QCOMPARE(shown.pixel(corner) & 0xFFFFFF, ~sample.pixel(corner) & 0xFFFFFF);
        // One step further in, the picture is unchanged: the outline is a single pixel thick.
        QCOMPARE(shown.pixel(corner + QPoint(1, 1)), sample.pixel(corner + QPoint(1, 1)));
    }

    void borderStripsShowTheSelectedColour()
    {
        auto dialog = open();
        // With nothing stored the strips start hidden.
        QVERIFY(!dialog->pBorderLeft->isVisible());
        dialog->cbxShowBorderColor->click();
        for (QWidget *strip : {dialog->pBorderLeft, dialog->pBorderRight, dialog->pBorderBottom}) {
            QVERIFY(strip->isVisible());
            QCOMPARE(strip->palette().color(QPalette::Window).rgb(), kOrange);
        }
    }

    void borderStripsFollowTheFavouriteShown()
    {
        // 65280 is 0x00FF00, pure green. The name and its number are stored in two sections and
        // belong together by their item index.
        f->writeIni("[ColorInfo.cbFavoriteColors_Items]\nCount=1\nItem0=grass\n"
                    "[ColorInfo.cbFavoriteColorNumbers_Items]\nCount=1\nItem0=65280\n");
        auto dialog = open();
        dialog->cbxShowBorderColor->click();
        choose(dialog->cbFavoriteColors, 0);
        QCOMPARE(dialog->selectedColor(), ColorRef::fromRgb(0, 255, 0));
        // Grabbing the dialog reads the pixels really painted, not just the palette the strips
        // were given.
        const QImage shown = dialog->grab().toImage();
        for (QWidget *strip : {dialog->pBorderLeft, dialog->pBorderRight, dialog->pBorderBottom}) {
            QVERIFY(strip->isVisible());
            QCOMPARE(shown.pixel(strip->geometry().center()), qRgb(0, 255, 0));
        }
        // Back to the sample: the border follows it again.
        dialog->RadioButton2->click();
        // A new grab is needed, since the earlier image still holds the green. The 3 x 3 average
        // of a plain orange sample is orange again.
        QCOMPARE(dialog->grab().toImage().pixel(dialog->pBorderLeft->geometry().center()), kOrange);
    }

    void copyPutsTheChosenFormatOnTheClipboard_data()
    {
        // A bitmapSide of 0 marks a text format; otherwise it is the side of the square image
        // expected, and the text is left empty.
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bitmapSide");
        QTest::newRow("HTML with #") << 0 << "#FF8C0A" << 0;
        // Orange is FF 8C 0A as red, green and blue; with blue in the highest byte it reads
        // 0x0A8CFF.
        QTest::newRow("C++ puts blue first") << 6 << "0x0A8CFF" << 0;
        QTest::newRow("single pixel bitmap") << 10 << QString() << 1;
        QTest::newRow("32x32 pixel bitmap") << 11 << QString() << 32;
    }
    void copyPutsTheChosenFormatOnTheClipboard()
    {
        QFETCH(int, format);
        QFETCH(QString, text);
        QFETCH(int, bitmapSide);
        auto dialog = open();
        choose(dialog->cboCopyFormat, format);
        QTest::keyClick(dialog.get(), Qt::Key_Return); // "Copy" is the default button
        // Copying leaves the dialog open.
        QVERIFY(dialog->isVisible());
        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        if (bitmapSide == 0) {
            QCOMPARE(QGuiApplication::clipboard()->text(), text);
            // A format puts either text or an image on the clipboard, never both, so a program
            // that pastes has no choice to make.
            QVERIFY(!copied->hasImage());
            return;
        }
        QVERIFY(!copied->hasText());
        const QImage image = QGuiApplication::clipboard()->image();
        QCOMPARE(image.size(), QSize(bitmapSide, bitmapSide));
        // Every pixel is compared, so a frame or a scaling seam in the bitmap would show.
        for (int y = 0; y < bitmapSide; ++y)
            for (int x = 0; x < bitmapSide; ++x)
                QCOMPARE(image.pixel(x, y), kOrange);
    }

    void aDialogPlacedBeforeItShowsHasItsFrameThere()
    {
        // As a grab places it: by its outer size, before the window manager framed it.
        TForm2 dialog(f->host(), &f->mainForm);
        // The window manager adds the frame some time after the window shows. Until then both
        // rectangles of the owner are equal and give no frame size to go by.
        if (QGuiApplication::platformName() == QLatin1String("xcb")) // the owner is framed
            QTRY_VERIFY(f->mainForm.frameGeometry() != f->mainForm.geometry());
        // Read before show(), because the test is about predicting the framed size of a window
        // that has no frame yet.
        const QSize outer = dialog.expectedFrameSize();
        const QPoint target(120, 90);
        dialog.move(target);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Retried, since the frame can arrive after the window is exposed. The size comes first,
        // then the position, which for move() is that of the frame's corner.
        QTRY_COMPARE(dialog.frameGeometry().size(), outer);
        QTRY_COMPARE(dialog.frameGeometry().topLeft(), target);
    }

    void ctrlCGoesOnToTheMainWindowWhichCopiesItsView()
    {
        auto dialog = open();
        // Format 0 is a text format, so a copy made by the dialog itself would replace "before"
        // with "#FF8C0A".
        choose(dialog->cboCopyFormat, 0);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        dialog->activateWindow(); // the keys of the dialog the user types into
        QTRY_COMPARE(QApplication::activeWindow(), dialog.get());
        QTest::keyClick(dialog->cboCopyFormat, Qt::Key_C, Qt::ControlModifier);
        // Ctrl+C arrives as the control character 3, C being the third letter. The string holds
        // just that, so the key was handed on once.
        QCOMPARE(f->keys, QString(QChar(3)));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before")); // not the colour
        QVERIFY(dialog->isVisible());
    }

    void theSampleOptionsSitInsideTheirGroupBelowItsTitle()
    {
        auto dialog = open();
        // The contents rectangle leaves out the group's title and frame, so a button overlapping
        // the title fails the check.
        const QRect inside = dialog->GroupBox1->contentsRect();
        for (QRadioButton *option :
             {dialog->RadioButton1, dialog->RadioButton2, dialog->RadioButton3}) {
            QVERIFY2(inside.contains(option->geometry()), qPrintable(option->text()));
            // A button narrower than its size hint would have its text cut off.
            QVERIFY2(option->width() >= option->sizeHint().width(), qPrintable(option->text()));
        }
    }

    void storedFormatTextChoosesTheFormat_data()
    {
        // A number outside the table selects no format, while text that is no number falls back to
        // the first, just as a missing entry does.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("index");
        QTest::newRow("11: the 32 x 32 bitmap") << QByteArray("11") << 11;
        QTest::newRow("12: the first of the newer notations") << QByteArray("12") << 12;
        QTest::newRow("the first number past the table: none")
            << QByteArray::number(kCopyFormatCount) << kNoCopyFormat;
        QTest::newRow("-1: none") << QByteArray("-1") << -1;
        QTest::newRow("99: none") << QByteArray("99") << -1;
        QTest::newRow("abc: no number, the first") << QByteArray("abc") << 0;
        // A null array, which the test tells from an empty one to leave the settings file
        // unwritten.
        QTest::newRow("nothing stored: the first") << QByteArray() << 0;
    }
    void storedFormatTextChoosesTheFormat()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, index);
        if (!stored.isNull())
            f->writeIni("[ColorInfo]\nlblCurrentFormat_Caption=" + stored + "\n");
        auto dialog = open();
        QCOMPARE(dialog->cboCopyFormat->currentIndex(), index);
        if (index == -1) {
            QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
            // Called directly, with no format selected; the clipboard must keep what it had.
            dialog->Button2Click(); // beeps only
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
        }
    }

    // The inner block destroys the first dialog before the second opens, so the choices can only
    // travel through the settings file.
    void theChosenFormatAndOptionsAreStoredForTheNextDialog()
    {
        {
            auto dialog = open();
            choose(dialog->cboCopyFormat, 6);
            dialog->RadioButton3->click();
            dialog->cbxShowBorderColor->click();
            dialog->reject();
        }
        const QString ini = f->readIni();
        // The line break is part of the text looked for, so that a stored 60 would not pass for 6.
        QVERIFY2(ini.contains(QLatin1String("lblCurrentFormat_Caption=6\n")), qPrintable(ini));
        QVERIFY(ini.contains(QLatin1String("RadioButton3_Checked=True\n")));
        auto next = open();
        QCOMPARE(next->cboCopyFormat->currentIndex(), 6);
        QVERIFY(next->RadioButton3->isChecked());
        QVERIFY(next->cbxShowBorderColor->isChecked());
    }

    void keysGoOnToTheMainWindowAfterSaving()
    {
        auto dialog = open();
        choose(dialog->cboCopyFormat, 3);
        // The list has the focus here and would otherwise use typed characters to search its
        // entries; the key must reach the host instead.
        QTest::keyClicks(dialog->cboCopyFormat, QStringLiteral("+"));
        QCOMPARE(f->keys, QStringLiteral("+"));
        // The file already holds the format while the dialog is still open, so the key was not
        // passed on with unsaved choices.
        QVERIFY(f->readIni().contains(QLatin1String("lblCurrentFormat_Caption=3\n")));
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
    }

    void addAsksForANameAndPutsTheFavoriteFirst_data()
    {
        // A null typed text leaves the proposed name alone, whereas an empty one clears the field.
        // The two rows expect different results, so the difference must survive.
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("names");
        const QStringList stored{"one", "two", "three"};
        QTest::newRow("confirmed") << true << "mine" << QStringList{"mine", "one", "two", "three"};
        QTest::newRow("the proposed name")
            << true << QString() << QStringList{"color4", "one", "two", "three"};
        QTest::newRow("cancelled adds nothing") << false << "mine" << stored;
        QTest::newRow("an empty name adds nothing") << true << "" << stored;
    }
    void addAsksForANameAndPutsTheFavoriteFirst()
    {
        QFETCH(bool, confirmed);
        QFETCH(QString, typed);
        QFETCH(QStringList, names);
        f->writeIni(
            "[ColorInfo.cbFavoriteColors_Items]\nCount=3\nItem0=one\nItem1=two\nItem2=three\n"
            "[ColorInfo.cbFavoriteColorNumbers_Items]\nCount=3\nItem0=1\nItem1=2\nItem2=3\n");
        auto dialog = open();
        QString proposed;
        QString caption;
        // Armed before the click, which does not return until the name dialog closes. The captured
        // locals are still alive then, as the answer runs inside that click.
        onNextModal<TfrmGetColorName>("frmGetColorName", [&](TfrmGetColorName *ask) {
            proposed = ask->Edit1->text();
            caption = ask->windowTitle();
            if (!typed.isNull())
                ask->Edit1->setText(typed);
            confirmed ? ask->accept() : ask->reject();
        });
        dialog->btnAdd->click();
        // Three favourites are stored, so the fourth is proposed as "color4".
        QCOMPARE(proposed, QStringLiteral("color4"));
        QCOMPARE(caption, QStringLiteral("Favorite Color Name"));
        QCOMPARE(dialog->favorites().names(), names);
        // Four names mean that the row added one; the other rows keep the three stored names and
        // have no new entry to look at.
        if (names.size() == 4) {
            // The number keeps red in its lowest byte: 255 + 140 * 256 + 10 * 65536 = 691455.
            QCOMPARE(dialog->favorites().numbers().first(), QStringLiteral("691455"));
            QCOMPARE(dialog->cbFavoriteColors->currentIndex(), 0);
            QCOMPARE(dialog->cbFavoriteColors->itemText(0), names.first());
        }
    }

    void addToFullFavoritesSaysSoAndAsksNoName()
    {
        // The written count has to agree with kMaxFavorites, which bounds the loop, for the list
        // to be exactly full.
        QByteArray names = "[ColorInfo.cbFavoriteColors_Items]\nCount=1000\n";
        QByteArray numbers = "[ColorInfo.cbFavoriteColorNumbers_Items]\nCount=1000\n";
        for (int i = 0; i < kMaxFavorites; ++i) {
            names += "Item" + QByteArray::number(i) + "=c" + QByteArray::number(i) + "\n";
            numbers += "Item" + QByteArray::number(i) + "=255\n";
        }
        f->writeIni(names + numbers);
        auto dialog = open();
        QString told;
        bool asked = false;
        // Answers whichever comes (the name question too, so that a failing test ends), and
        // stops with the test.
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                told = box->text();
                box->accept();
            } else if (auto *ask = qobject_cast<TfrmGetColorName *>(modal)) {
                asked = true;
                ask->reject();
            }
        });
        // Started before the click, which blocks for as long as a dialog is open.
        answer.start(10);
        dialog->btnAdd->click();
        QVERIFY2(told.startsWith(QLatin1String("There are 1000 favourite colours, and at most "
                                               "1000 are kept")),
                 qPrintable(told));
        QVERIFY(!asked);
        QCOMPARE(dialog->favorites().count(), kMaxFavorites);
        // A new favourite would go first, so c0 still in that place shows that nothing was added
        // or pushed out.
        QCOMPARE(dialog->favorites().nameAt(0), QStringLiteral("c0"));
    }

    void choosingAFavoriteShowsItInItsLayout()
    {
        // The numbers are pure green, the sample's own orange (691455) and pure red (255).
        f->writeIni(
            "[ColorInfo.cbFavoriteColors_Items]\nCount=3\nItem0=grass\nItem1=same\nItem2=-\n"
            "[ColorInfo.cbFavoriteColorNumbers_Items]\nCount=3\nItem0=65280\nItem1=691455\n"
            "Item2=255\n");
        auto dialog = open();
        choose(dialog->cbFavoriteColors, 0);
        QCOMPARE(dialog->selectedColor(), ColorRef::fromRgb(0, 255, 0));
        QCOMPARE(dialog->lCurrentColorG->text(), QStringLiteral("G:255 FF"));
        QCOMPARE(dialog->pCurrentColor->x(),
                 149); // the favourite takes the magnified picture's place
        QVERIFY(dialog->Panel1->isHidden());
        // Back to the sampled colour: the normal layout.
        dialog->RadioButton2->click();
        choose(dialog->cbFavoriteColors, 1);
        // This favourite has the same colour as the sample, so the magnified picture stays and the
        // swatch keeps its normal place.
        QCOMPARE(dialog->pCurrentColor->x(), 209);
        QVERIFY(!dialog->Panel1->isHidden());
        // A separator still shows its colour.
        choose(dialog->cbFavoriteColors, 2);
        // 255 fills only the lowest byte, which is red. Green would read the same in either byte
        // order; this entry would not.
        QCOMPARE(dialog->selectedColor(), ColorRef::fromRgb(255, 0, 0));
        QCOMPARE(dialog->cbFavoriteColors->currentIndex(), 2);
    }

    void aHandEditedFileNeverBreaksTheDialog()
    {
        // Three names, two numbers of which one is no number, and an empty name.
        f->writeIni("[ColorInfo.cbFavoriteColors_Items]\nCount=3\nItem0=bad\nItem1=\nItem2=lost\n"
                    "[ColorInfo.cbFavoriteColorNumbers_Items]\nCount=2\nItem0=abc\nItem1=255\n");
        auto dialog = open();
        // The numbers are filled up with an empty text to match the three names, and "abc" is kept
        // as it was written.
        QCOMPARE(dialog->favorites().numbers(), (QStringList{"abc", "255", ""}));
        for (int entry : {0, 2}) {
            choose(dialog->cbFavoriteColors, entry);
            QCOMPARE(dialog->selectedColor(), ColorRef::fromQRgb(kOrange)); // no colour to show
            // The entry stays selected although it has no colour, and the sampled colour goes on
            // being the selected one.
            QCOMPARE(dialog->cbFavoriteColors->currentIndex(), entry);
        }
        // An empty name with no favourite shown before: back to none, at once.
        choose(dialog->cbFavoriteColors, 1);
        QCOMPARE(dialog->cbFavoriteColors->currentIndex(), -1);
        dialog->cbFavoriteColors->grab(); // the closed field and its swatch draw
        dialog->reject();
        // Closing writes the lists back with the bad text unchanged and the missing number as an
        // empty item, so both sections now count 3.
        QVERIFY(f->readIni().contains(QLatin1String("Count=3\nItem0=abc\nItem1=255\nItem2=\n")));
    }

    void manageWorksOnTheDialogsListsAndHandsThemBack()
    {
        f->writeIni("[ColorInfo.cbFavoriteColors_Items]\nCount=2\nItem0=a\nItem1=b\n"
                    "[ColorInfo.cbFavoriteColorNumbers_Items]\nCount=2\nItem0=1\nItem1=2\n");
        auto dialog = open();
        bool colorInfoHidden = false;
        // The manager is only looked at here; the checks follow after the click, because a failed
        // QVERIFY in this function would leave the function and not the test.
        onNextModal<TfrmFavoriteColors>("frmFavoriteColors", [&](TfrmFavoriteColors *manager) {
            colorInfoHidden = manager->btnColorInfo->isHidden();
            manager->ListBox1->setCurrentRow(1);
            // Moving row 1 up swaps both lists together, giving b, a and 2, 1. A number left
            // behind would give a name the wrong colour.
            manager->actMoveUp->trigger();
            manager->reject(); // no cancel: the change stands
        });
        dialog->btnManage->click();
        QVERIFY(colorInfoHidden);
        QCOMPARE(dialog->favorites().names(), (QStringList{"b", "a"}));
        QCOMPARE(dialog->favorites().numbers(), (QStringList{"2", "1"}));
        QCOMPARE(dialog->cbFavoriteColors->currentIndex(), -1);
        QVERIFY2(!f->readIni().contains(QLatin1String("Item0=b")), "written at the next save only");
        // Closing the dialog is the save that writes the new order; until then the file still has
        // the old one.
        dialog->reject();
        QVERIFY(f->readIni().contains(QLatin1String("Item0=b")));
    }

    void contrastOfTheSelectedColourAgainstWhiteBlackOrAFavourite()
    {
        // "grey" #777777, then a separator and a favourite without a colour, neither offered.
        f->writeIni("[ColorInfo.cbFavoriteColors_Items]\nCount=3\nItem0=grey\nItem1=-\n"
                    "Item2=lost\n[ColorInfo.cbFavoriteColorNumbers_Items]\nCount=3\n"
                    "Item0=7829367\nItem1=0\nItem2=abc\n");
        auto dialog = open();
        ContrastPanel *contrast = dialog->gbContrast;
        QComboBox *against = contrast->cbContrastColor;
        // White, black and "grey".
        QCOMPARE(against->count(), 3);
        QCOMPARE(against->itemText(2), QStringLiteral("grey"));
        // Reads the labels anew at each call, so the same check serves after every change.
        const auto shown = [&] {
            return QStringList{contrast->lblWcagRatio->text(),    contrast->lblWcagAA->text(),
                               contrast->lblWcagAALarge->text(),  contrast->lblWcagAAA->text(),
                               contrast->lblWcagAAALarge->text(), contrast->lblApcaLc->text()};
        };
        // Orange text on white, the first offered.
        QCOMPARE(shown(), (QStringList{"2.33:1", "AA: fail", "AA large: fail", "AAA: fail",
                                       "AAA large: fail", "Lc 45.40"}));
        // The selected colour is the text and the one it is measured against is the background.
        QCOMPARE(contrast->pApcaSample->palette().color(QPalette::WindowText).rgb(), kOrange);
        QCOMPARE(contrast->pApcaSample->palette().color(QPalette::Window).rgb(),
                 qRgb(255, 255, 255));
        choose(against, 1);
        // Orange has a relative luminance of about 0.400, so against black the ratio is (0.400 +
        // 0.05) / 0.05 = 9.01, above the 7 that AAA asks. Lc turns negative because light text on
        // a dark ground has the opposite sign.
        QCOMPARE(shown(), (QStringList{"9.01:1", "AA: pass", "AA large: pass", "AAA: pass",
                                       "AAA large: pass", "Lc -56.69"}));
        QCOMPARE(contrast->pWcagSample->palette().color(QPalette::Window).rgb(), qRgb(0, 0, 0));

        // The favourite "grey" shown as the Selected colour, measured against white.
        choose(against, 0);
        choose(dialog->cbFavoriteColors, 0);
        // Just under the 4.5 that AA asks of normal text, so rounding the ratio to one place would
        // hide the failure.
        QCOMPARE(shown().first(), QStringLiteral("4.48:1"));
        QCOMPARE(shown().last(), QStringLiteral("Lc 71.11"));

        // A new favourite keeps the second colour chosen.
        choose(against, 2);
        onNextModal<TfrmGetColorName>("frmGetColorName",
                                      [](TfrmGetColorName *ask) { ask->accept(); });
        dialog->btnAdd->click();
        // Compared by name and colour afterwards, as an added entry can change the index of
        // "grey".
        QCOMPARE(against->count(), 4);
        QCOMPARE(against->currentText(), QStringLiteral("grey"));
        QCOMPARE(contrast->againstColor(), ColorRef::fromRgb(0x77, 0x77, 0x77));
    }

    void theDialogWithItsContrastFitsASmallScreen()
    {
        auto dialog = open();
        // A 1366 x 768 screen, less a panel and the title bar.
        QVERIFY2(dialog->frameGeometry().height() <= 700,
                 qPrintable(QString::number(dialog->frameGeometry().height())));
        const QRect client = dialog->rect();
        // Direct children only, because geometry() is relative to the parent and deeper widgets
        // would be measured against the wrong rectangle.
        for (QWidget *child : dialog->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible())
                QVERIFY2(client.contains(child->geometry()), qPrintable(child->objectName()));
        }
        const QRect inside = dialog->gbContrast->contentsRect();
        for (QLabel *label : dialog->gbContrast->findChildren<QLabel *>()) {
            QVERIFY2(inside.contains(label->geometry()), qPrintable(label->objectName()));
            // Inside the group is not enough: a label narrower than its hint would lose part of
            // its text.
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
        }
    }
};

// Creates the QApplication that widgets need and runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ColorInfoFormTest)
#include "ColorInfoFormTest.moc"
