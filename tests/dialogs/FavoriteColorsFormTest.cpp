// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/FavoriteColorsForm.h"

#include "ColorDialogsTestSupport.h"
#include "controls/ColorPanel.h"
#include "dialogs/ColorInfoForm.h"
#include "dialogs/FavoriteColorsComboBox.h"
#include "dialogs/GetColorNameForm.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

using namespace lupora;
using namespace lupora::testing;

namespace {

// Drives the favourites manager through its actions, list and palette methods, then compares the
// list widget, the data behind favorites() and the settings file. A test that needs entries writes
// this text before open(), because the manager reads the stored lists when it is shown, and edits
// are looked for in the file after accept() or reject(). Names and numbers are parallel lists
// joined by index, so entry 1 is "red" with 200. Numbers hold red in the lowest byte: 255 is red,
// 65280 green, 16711680 blue. "Red" and "red" differ only in case, which the lookup and import
// tests rely on.
const QByteArray kFourFavorites = "[ColorInfo.cbFavoriteColors_Items]\nCount=4\nItem0=Red\n"
                                  "Item1=red\nItem2=green\nItem3=blue\n"
                                  "[ColorInfo.cbFavoriteColorNumbers_Items]\nCount=4\nItem0=255\n"
                                  "Item1=200\nItem2=65280\nItem3=16711680\n";

QStringList shownNames(const QListWidget &list)
{
    QStringList names;
    for (int i = 0; i < list.count(); ++i)
        names << list.item(i)->text();
    return names;
}

} // namespace

class FavoriteColorsFormTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ColorHostFixture> f;

    // A manager as the main menu opens it: reading the stored lists when shown.
    std::unique_ptr<TfrmFavoriteColors> open()
    {
        auto manager = std::make_unique<TfrmFavoriteColors>(f->host(), &f->mainForm);
        manager->show();
        // A window that is not exposed only warns here: QVERIFY returns without a value, which a
        // function returning the manager cannot do. The test goes on and its own checks decide.
        if (!QTest::qWaitForWindowExposed(manager.get()))
            qWarning("the manager was not exposed");
        return manager;
    }

    // Gives one letter for each enabled action, in the fixed order U D R X C I. Expected strings
    // must keep that order, so the last row is "URXCI", with D simply left out.
    static QString enabledActions(const TfrmFavoriteColors &m)
    {
        QString on;
        const std::pair<QAction *, char> actions[] = {{m.actMoveUp, 'U'}, {m.actMoveDown, 'D'},
                                                      {m.actRename, 'R'}, {m.actDelete, 'X'},
                                                      {m.actClear, 'C'},  {m.actColorInfo, 'I'}};
        for (const auto &[action, letter] : actions)
            if (action->isEnabled())
                on += QLatin1Char(letter);
        return on;
    }

private slots:
    // Runs before each test and each data row, so edits stored by one never reach the next. The
    // managers are locals of the test functions and are gone before cleanup() destroys the host
    // and main form they were given.
    void init() { f = std::make_unique<ColorHostFixture>(); }
    void cleanup() { f.reset(); }

    void actionsFollowTheSelection_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("enabled");
        QTest::newRow("nothing selected: only Clear") << -1 << "C";
        QTest::newRow("first: no Move Up") << 0 << "DRXCI";
        QTest::newRow("middle: all") << 1 << "UDRXCI";
        QTest::newRow("last: no Move Down") << 3 << "URXCI";
    }
    void actionsFollowTheSelection()
    {
        QFETCH(int, row);
        QFETCH(QString, enabled);
        f->writeIni(kFourFavorites);
        auto manager = open();
        QCOMPARE(shownNames(*manager->ListBox1), (QStringList{"Red", "red", "green", "blue"}));
        // The list comes up with no selection, which the -1 row depends on.
        QVERIFY(manager->ListBox1->selectedItems().isEmpty());
        // Row -1 leaves the list as opened; any other row is made current, which also selects it.
        if (row >= 0)
            manager->ListBox1->setCurrentRow(row);
        QCOMPARE(enabledActions(*manager), enabled);
        // The button is checked against the same letter as the action, so the two cannot drift
        // apart: row 0 has no 'U' and the button must be disabled as well.
        QCOMPARE(manager->findChild<QPushButton *>(QStringLiteral("btnMoveUp"))->isEnabled(),
                 enabled.contains(QLatin1Char('U')));
    }

    void withNothingSelectedNoRowIsPaintedAsSelected()
    {
        f->writeIni(kFourFavorites);
        auto manager = open();
        QListWidget *list = manager->ListBox1;
        list->setFocus(); // focus makes the first row current, without selecting it
        // Focus arrives through the event loop, so it is polled for rather than tested once.
        QTRY_VERIFY(list->hasFocus());
        QVERIFY(list->selectedItems().isEmpty());
        // visualItemRect() answers in viewport coordinates, so the viewport is grabbed and not the
        // list with its frame.
        const QImage shown = list->viewport()->grab().toImage();
        const QRect firstRow = list->visualItemRect(list->item(0));
        // Left of the swatch, below the name's line: the row's background.
        const QPoint background(firstRow.left() + 2, firstRow.bottom());
        // A row painted as selected would show the highlight colour here instead of the palette's
        // base colour.
        QCOMPARE(QColor(shown.pixel(background)), list->palette().color(QPalette::Base));
    }

    void movesDeletesAndClearsAreWrittenWhenItCloses()
    {
        f->writeIni(kFourFavorites);
        auto manager = open();
        // Starts at "green" in row 2. One move up gives Red, green, red, blue; two moves down give
        // Red, red, blue, green. The second and third moves reach "green" only because the
        // selection follows it.
        manager->ListBox1->setCurrentRow(2);
        manager->actMoveUp->trigger();
        QCOMPARE(manager->ListBox1->currentRow(), 1); // the selection moves with the entry
        manager->actMoveDown->trigger();
        manager->actMoveDown->trigger();
        QCOMPARE(shownNames(*manager->ListBox1), (QStringList{"Red", "red", "blue", "green"}));
        QCOMPARE(manager->ListBox1->currentRow(), 3);
        manager->actDelete->trigger();
        QCOMPARE(manager->ListBox1->currentRow(), -1); // the last entry went
        QCOMPARE(enabledActions(*manager), QStringLiteral("C"));
        manager->ListBox1->setCurrentRow(0);
        manager->actDelete->trigger();
        QCOMPARE(manager->ListBox1->currentRow(), 0); // the following entry takes its place
        // Deleting "green" and then "Red" leaves entries "red" and "blue". Their numbers prove
        // that both lists were moved and deleted in step.
        QCOMPARE(manager->favorites().numbers(), (QStringList{"200", "16711680"}));
        // Closing by reject() stores the changes too; it does not discard them.
        manager->reject();
        const QString ini = f->readIni();
        QVERIFY2(ini.contains(QLatin1String("[ColorInfo.cbFavoriteColorNumbers_Items]\nCount=2\n"
                                            "Item0=200\nItem1=16711680\n")),
                 qPrintable(ini));
        QVERIFY(ini.contains(QLatin1String("Item0=red\nItem1=blue\n")));

        // A second manager starts from what the first one stored, here two entries. Once emptied
        // and closed, it leaves no section behind, not even one with Count=0.
        auto cleared = open();
        cleared->actClear->trigger();
        QCOMPARE(cleared->ListBox1->count(), 0);
        cleared->accept();
        QVERIFY(!f->readIni().contains(QLatin1String("cbFavoriteColors_Items")));
    }

    void renameTakesWhateverIsConfirmed_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("a new name") << true << "crimson"
                                    << "crimson";
        QTest::newRow("an empty name too") << true << ""
                                           << "";
        QTest::newRow("cancelled") << false << "crimson"
                                   << "red";
    }
    void renameTakesWhateverIsConfirmed()
    {
        QFETCH(bool, confirmed);
        QFETCH(QString, typed);
        QFETCH(QString, name);
        f->writeIni(kFourFavorites);
        auto manager = open();
        manager->ListBox1->setCurrentRow(1);
        QString caption, shownName;
        ColorRef swatch;
        // The handler has to be set up before the trigger, because the rename dialog is modal and
        // trigger() returns only after it closes. That also keeps the captured locals alive while
        // the handler runs.
        onNextModal<TfrmGetColorName>("frmGetColorName", [&](TfrmGetColorName *ask) {
            caption = ask->windowTitle();
            shownName = ask->Edit1->text();
            swatch = ask->Panel1->color();
            ask->Edit1->setText(typed);
            confirmed ? ask->accept() : ask->reject();
        });
        manager->actRename->trigger();
        QCOMPARE(caption, QStringLiteral("Rename Favorite Color"));
        QCOMPARE(shownName, QStringLiteral("red"));
        QCOMPARE(swatch, ColorRef(200));
        // The list item and the stored-name side are checked separately, since a rename has to
        // reach both. After a cancel both still say "red".
        QCOMPARE(manager->ListBox1->item(1)->text(), name);
        QCOMPARE(manager->favorites().nameAt(1), name);
        QCOMPARE(manager->ListBox1->currentRow(), 1);
        manager->ListBox1->grab(); // an empty name draws blank (and beeps)
    }

    void colorInfoFindsTheStoredFavoriteByNameIgnoringCase()
    {
        f->writeIni(kFourFavorites);
        auto manager = open();
        manager->ListBox1->setCurrentRow(1); // "red", after "Red"
        // -2 is neither a row nor the -1 of an empty choice, so a handler that never ran cannot
        // pass. The two flags likewise start at the opposite of what is expected.
        int chosen = -2;
        ColorRef shown;
        bool addEnabled = true;
        bool pictureShown = true;
        onNextModal<TForm2>("Form2", [&](TForm2 *dialog) {
            chosen = dialog->cbFavoriteColors->currentIndex();
            shown = dialog->selectedColor();
            addEnabled = dialog->btnAdd->isEnabled();
            pictureShown = !dialog->Panel1->isHidden();
            dialog->reject();
        });
        manager->actColorInfo->trigger();
        // Row 1 with number 200 was selected, yet entry 0 with 255 is shown: the dialog is matched
        // by name, ignoring case, and the first match wins.
        QCOMPARE(chosen, 0);
        QCOMPARE(shown, ColorRef(255)); // "Red" comes first
        QVERIFY(!addEnabled);
        QVERIFY2(!pictureShown, "a favourite shown on its own takes the favourite layout");
    }

    void aRenameNotYetStoredIsNotFoundByColorInfo()
    {
        f->writeIni(kFourFavorites);
        auto manager = open();
        manager->ListBox1->setCurrentRow(2);
        onNextModal<TfrmGetColorName>("frmGetColorName", [](TfrmGetColorName *ask) {
            ask->Edit1->setText(QStringLiteral("lime"));
            ask->accept();
        });
        manager->actRename->trigger();
        int chosen = -2;
        onNextModal<TForm2>("Form2", [&](TForm2 *dialog) {
            chosen = dialog->cbFavoriteColors->currentIndex();
            dialog->reject();
        });
        // Emitting the signal by hand takes the double-click route to the colour dialog without
        // needing a mouse position.
        emit manager->ListBox1->itemDoubleClicked(manager->ListBox1->item(2));
        // "lime" is so far only in the open manager. The stored list still says "green", so the
        // lookup finds nothing.
        QCOMPARE(chosen, -1);
    }

    void paletteImportAppendsAndIsStoredAtClosing()
    {
        f->writeIni(kFourFavorites);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("in.gpl"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The last line is colour 0 0 1 with the name "a=b", chosen because '=' also separates key
        // and value in the settings file.
        file.write("GIMP Palette\nName: test\n255 0 0 red\n0 0 1 a=b\n");
        file.close();
        auto manager = open();
        // An empty optional means success; a failure returns its message.
        QCOMPARE(manager->importPalette(path), std::nullopt);
        // "red" of colour 255 is there already ("Red"); "a=b" is new.
        QCOMPARE(shownNames(*manager->ListBox1),
                 (QStringList{"Red", "red", "green", "blue", "a=b"}));
        QCOMPARE(manager->ListBox1->currentRow(), -1);
        manager->accept();
        QVERIFY2(f->readIni().contains(QLatin1String("Count=5")), qPrintable(f->readIni()));
        // The name's own '=' is written as it stands after the one that ends the key.
        QVERIFY(f->readIni().contains(QLatin1String("Item4=a=b\n")));
    }

    void aPaletteThatCannotBeImportedChangesNothing()
    {
        f->writeIni(kFourFavorites);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.gpl"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("GIMP Palette\n255 0 0 fine\n300 0 0 too red\n");
        file.close();
        auto manager = open();
        const std::optional<QString> error = manager->importPalette(path);
        // Checked first because the next statement dereferences the optional.
        QVERIFY(error);
        QVERIFY2(error->contains(QLatin1String("bad.gpl")) &&
                     error->contains(QLatin1String("line 3 is not a colour")),
                 qPrintable(*error));
        QCOMPARE(manager->favorites().count(), 4);
        QCOMPARE(manager->ListBox1->count(), 4);
    }

    void paletteExportWritesTheFileAndNeedsFavourites()
    {
        f->writeIni(kFourFavorites);
        QTemporaryDir dir;
        auto manager = open();
        QVERIFY(manager->actExportPalette->isEnabled());
        QVERIFY(manager->actImportPalette->isEnabled());
        const QString path = dir.filePath(QStringLiteral("out.css"));
        QCOMPARE(manager->exportPalette(path, PaletteFormat::Css), std::nullopt);
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // 200 is hexadecimal C8 in the red byte, hence #C80000. Both spellings of the name are
        // exported, each as its own property.
        QVERIFY(written.readAll().contains("--Red: #FF0000;\n  --red: #C80000;"));
        // The folder "gone" does not exist in the fresh temporary directory, so the file cannot be
        // created and the message has to name it.
        const std::optional<QString> error = manager->exportPalette(
            dir.filePath(QStringLiteral("gone/out.css")), PaletteFormat::Css);
        QVERIFY(error && error->contains(QLatin1String("out.css")));
        // With no favourites left there is nothing to export, and the action is disabled.
        manager->actClear->trigger();
        QVERIFY(!manager->actExportPalette->isEnabled());
    }

    void thePaletteButtonStandsBetweenColorInfoAndOk()
    {
        auto manager = open();
        // Positions are meaningful because open() has shown the window and its layout has run.
        // QRect::bottom() is the last row inside the rectangle, one less than top plus height.
        QVERIFY(manager->btnPalette->geometry().top() >=
                manager->btnColorInfo->geometry().bottom());
        QVERIFY(manager->btnPalette->geometry().bottom() < manager->btnOk->geometry().top());
        // The menu must hold these very action objects, so disabling the export action also
        // disables its menu entry.
        QCOMPARE(manager->btnPalette->menu()->actions(),
                 (QList<QAction *>{manager->actImportPalette, manager->actExportPalette}));
    }
};

QTEST_MAIN(FavoriteColorsFormTest)
#include "FavoriteColorsFormTest.moc"
