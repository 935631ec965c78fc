// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Commands made from rows: ticks that always show the state, typed keys, menus by name.
#include "window/ActionTable.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QWidget>

using namespace lupora;

// Drives an ActionTable on a plain window that is never shown, by triggering its actions, typing
// characters and building menus from row names. The rows' handlers and the refresh callback
// capture local flags and counters by reference, so a test reads straight from those what a click
// or key did. These locals and the window are declared before the table and therefore outlive it.
class ActionTableTest : public QObject
{
    Q_OBJECT

private slots:
    void aTickShowsTheStateWhateverTheClickFlipped()
    {
        QWidget window;
        bool flag = false;
        int refreshed = 0;
        ActionTable table(window, [&refreshed] { ++refreshed; });
        table.add({{"Toggle", QStringLiteral("Toggle"), QKeySequence(Qt::CTRL | Qt::Key_T),
                    ShortcutCard::Settings, [&flag] { flag = !flag; }, [&flag] { return flag; }},
                   {"Ignored",
                    QStringLiteral("Ignored"),
                    {},
                    ShortcutCard::None,
                    [] {},
                    [] { return true; }}});
        QAction *toggle = table.action("Toggle");
        QVERIFY(toggle->isCheckable());
        QVERIFY(!toggle->isChecked());
        QVERIFY(window.actions().contains(toggle)); // its shortcut works in every mode
        toggle->trigger();
        QVERIFY(flag);
        QCOMPARE(refreshed, 1);
        // Qt flips a checkable action's own mark on a click, before the handler runs. Here that
        // flip and the flag agree, so the row "Ignored" below is the one that tells them apart.
        table.showTicks();
        QVERIFY(toggle->isChecked());

        // A click on an item whose handler leaves the state as it was keeps the tick.
        QAction *ignored = table.action("Ignored");
        QVERIFY(ignored->isChecked());
        // The click flips the mark to unchecked while the state function still returns true;
        // showTicks() reads that function and puts the tick back.
        ignored->trigger();
        table.showTicks();
        QVERIFY(ignored->isChecked());
        QVERIFY(!window.actions().contains(ignored));
    }

    void typedKeysMatchEitherCaseAndSayWhetherTheyApplied()
    {
        QWidget window;
        int refreshed = 0;
        bool applies = false;
        int freezes = 0;
        ActionTable table(window, [&refreshed] { ++refreshed; });
        table.add({{"Freeze", {}, {}, ShortcutCard::ZoomControl, {}, {}, 0, QLatin1Char('F'), [&] {
                        ++freezes;
                        return applies;
                    }}});
        QVERIFY(!table.action("Freeze")); // a typed key has no menu item
        // The lower-case key reaches the handler registered for 'F', so freezes becomes 1, but the
        // handler's false is passed on and no refresh follows.
        QVERIFY(!table.typeKey(QLatin1Char('f')));
        QCOMPARE(freezes, 1);
        QCOMPARE(refreshed, 0);
        applies = true;
        QVERIFY(table.typeKey(QLatin1Char('F')));
        QCOMPARE(refreshed, 1);
        // No row has this key, so the result is false and freezes stays at 2.
        QVERIFY(!table.typeKey(QLatin1Char('x')));
        QCOMPARE(freezes, 2);
        QCOMPARE(cardKey(table.rows().front()), QStringLiteral("\"F\""));
    }

    void listedKeysAreOnTheCardOnly()
    {
        QWidget window;
        ActionTable table(window, [] {});
        table.add({listedKeys("Nudge", "Shift+Arrows", ShortcutCard::PixelInspector)});
        QVERIFY(!table.action("Nudge")); // handled by a unit of the window, not by an action
        QVERIFY(window.actions().isEmpty());
        QCOMPARE(table.rows().front().card, ShortcutCard::PixelInspector);
        QCOMPARE(cardKey(table.rows().front()), QStringLiteral("Shift+Arrows"));
    }

    void menusListActionsAndOtherMenusByName()
    {
        QWidget window;
        ActionTable table(window, [] {});
        table.add({{"One", QStringLiteral("One")}, {"Two", QStringLiteral("Two")}});
        // Made before "Top", which looks "Sub" up by name; "-" in a list stands for a separator.
        QMenu *sub = table.makeMenu("Sub", QStringLiteral("Sub"), {"Two"});
        QMenu *top = table.makeMenu("Top", QStringLiteral("Top"), {"One", "-", "Sub"});
        const QList<QAction *> items = top->actions();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0], table.action("One"));
        QVERIFY(items[1]->isSeparator());
        QCOMPARE(items[2]->menu(), sub);
        QCOMPARE(table.menu("Top"), top);
        QCOMPARE(cardKey({"Save", {}, QKeySequence(Qt::CTRL | Qt::Key_S)}),
                 QStringLiteral("Ctrl+S"));
    }
};

QTEST_MAIN(ActionTableTest)
#include "ActionTableTest.moc"
