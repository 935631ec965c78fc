// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The real main window's Help and "Look For Images" menus: the keyboard shortcuts card agrees
// with the window's own shortcuts, the card is made once, About opens a window of its own, and
// the web shortcuts read the window's settings file.
#include "UrlRecorder.h"
#include "app/FakeDesktopFixture.h"
#include "dialogs/AboutBox.h"
#include "dialogs/Shortcuts.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <map>

using namespace lupora;
using namespace lupora::testing;

namespace {

// The card's keys that are no menu shortcut: the main window's key presses handle them.
const QStringList kKeyPresses{"\"+\"",  "\"-\"",  "\"F\"",        "\"L\"", "\"C\"", "\"G\"",
                              "Ctrl+C", "Arrows", "Shift+Arrows", "\",\"", "\".\"", "Shift+Drag"};

// Runs `check` on the modal window that `open` brings up, then closes it.
void onNextModal(std::function<void(QWidget *)> check)
{
    // The zero timer fires once an event loop runs, which is the one inside the modal dialog. So
    // this must be called before the action that opens the dialog, as that call blocks until the
    // dialog is closed. If no modal window is up by then, `check` receives null.
    QTimer::singleShot(0, [check = std::move(check)] {
        QWidget *modal = QApplication::activeModalWidget();
        check(modal);
        // Accepting ends the dialog's own loop and lets the blocked trigger() return to the test.
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->accept();
    });
}

} // namespace

class HelpMenuTest : public FakeDesktopFixture
{
    Q_OBJECT

    // Every shortcut of the main window's actions, as its text, with the action's name.
    QHash<QString, QString> windowShortcuts() const
    {
        // Keyed by the shortcut, so two actions with the same keys leave one entry, the later one
        // found.
        QHash<QString, QString> shortcuts;
        for (const QAction *action : h->form().findChildren<QAction *>()) {
            // Portable text reads the same on every platform and in every language, such as
            // "Ctrl+O", and can be compared with the card's fixed strings.
            const QString key = action->shortcut().toString(QKeySequence::PortableText);
            if (!key.isEmpty())
                shortcuts.insert(key, action->objectName());
        }
        return shortcuts;
    }

private slots:
    void theShortcutCardAndTheMainWindowAgree()
    {
        h->show();
        const QHash<QString, QString> shortcuts = windowShortcuts();
        QStringList cardKeys;
        for (const ShortcutGroup &group : shortcutGroups()) {
            for (const ShortcutRow &row : group.rows) {
                const QString key = QString::fromUtf8(row.key);
                cardKeys << key;
                // From the card to the window: each listed key must be an action's shortcut or one
                // of the plain key presses above.
                QVERIFY2(kKeyPresses.contains(key) || shortcuts.contains(key),
                         qPrintable(key + QStringLiteral(" is on the card but no shortcut")));
            }
        }
        // From the window to the card: a shortcut given to an action without a card row fails
        // here, and the message names the action.
        for (auto it = shortcuts.cbegin(); it != shortcuts.cend(); ++it)
            QVERIFY2(cardKeys.contains(it.key()),
                     qPrintable(it.value() + QStringLiteral(" has ") + it.key() +
                                QStringLiteral(", which the card does not list")));
    }

    // The card lists every key of the window's command table in the group the table names, and
    // nothing else.
    void theCardListsTheCommandTablesKeysInTheirGroups()
    {
        h->show();
        // at() throws for a value that is not in this map, so a new card group used by the command
        // table needs an entry here as well.
        const std::map<ShortcutCard, QString> captions{
            {ShortcutCard::ZoomControl, QStringLiteral("Zoom Control")},
            {ShortcutCard::ClipboardFile, QStringLiteral("Clipboard / File")},
            {ShortcutCard::Settings, QStringLiteral("Settings")},
            {ShortcutCard::PixelInspector, QStringLiteral("Pixel Inspector")}};
        QStringList fromTable;
        for (const ActionRow &row : h->form().actions().rows()) {
            // Rows marked None are commands that are kept off the card.
            if (row.card != ShortcutCard::None)
                fromTable << captions.at(row.card) + QLatin1Char(' ') + cardKey(row);
        }
        QStringList onCard;
        for (const ShortcutGroup &group : shortcutGroups()) {
            for (const ShortcutRow &row : group.rows)
                onCard << QString::fromUtf8(group.caption) + QLatin1Char(' ') +
                              QString::fromUtf8(row.key);
        }
        // Sorting leaves the order out of the comparison, but a missing, extra or repeated key
        // still makes the lists differ, and so does a key under the wrong caption.
        fromTable.sort();
        onCard.sort();
        QCOMPARE(fromTable, onCard);
    }

    void eachCardRowNamesTheItemOfItsShortcut_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("description");
        // Holds the action's object name, by which the test looks it up, not its menu text.
        QTest::addColumn<QString>("action");
        QTest::newRow("open file") << "Ctrl+O"
                                   << "Open File..."
                                   << "actOpenFile";
        QTest::newRow("save viewport") << "Ctrl+S"
                                       << "Save Viewport"
                                       << "SaveViewport1";
        QTest::newRow("paste image") << "Ctrl+V"
                                     << "Paste Image"
                                     << "actPasteImage";
        QTest::newRow("desktop") << "Ctrl+D"
                                 << "Desktop zoom mode"
                                 << "actDesktop";
        QTest::newRow("crosshairs") << "Ctrl+H"
                                    << "Toggles \"View Crosshairs\" setting"
                                    << "ViewCrosshairs1";
        QTest::newRow("stay on top") << "Ctrl+T"
                                     << "Toggles \"Stay on Top\" setting"
                                     << "Stayontop1";
        QTest::newRow("window mode") << "Ctrl+W"
                                     << "Window mode"
                                     << "Windowmode1";
        QTest::newRow("viewport mode") << "Ctrl+P"
                                       << "Viewport mode"
                                       << "Viewportmode1";
        QTest::newRow("copy coordinates") << "Ctrl+Shift+C"
                                          << "Copy the inspected pixel's coordinates"
                                          << "CopyCoordinates1";
    }

    void eachCardRowNamesTheItemOfItsShortcut()
    {
        QFETCH(QString, key);
        QFETCH(QString, description);
        QFETCH(QString, action);
        h->show();
        QStringList found;
        for (const ShortcutGroup &group : shortcutGroups())
            for (const ShortcutRow &row : group.rows)
                if (QString::fromUtf8(row.key) == key)
                    found << QString::fromUtf8(row.description);
        // Comparing with a list of one entry also fails when the key is absent from the card or
        // stands on it twice.
        QCOMPARE(found, QStringList{description});
        // The temporary Latin-1 bytes live until the end of the full expression, so the pointer
        // stays valid during the lookup.
        QCOMPARE(h->find(action.toLatin1().constData())->shortcut().toString(), key);
    }

    void theShortcutsWindowIsMadeOnceAndShownModallyEachTime()
    {
        h->show();
        // Made at the first choice, so that the start does not pay for it.
        QVERIFY(h->form().findChild<TfrmShortcuts *>() == nullptr);
        QAction *item = h->find("KeyboardShortcuts1");
        QCOMPARE(item->text(), QStringLiteral("Keyboard Shortcuts"));
        TfrmShortcuts *card = nullptr;
        // The first round makes the window and the second must bring up the same one.
        for (int time = 0; time < 2; ++time) {
            // Cleared in each round, so that the pointer from the first round cannot satisfy the
            // check in the second.
            QWidget *shown = nullptr;
            onNextModal([&shown](QWidget *modal) { shown = modal; });
            item->trigger();
            // Looked up only once; the second round compares with this pointer and would notice a
            // newly made window.
            if (time == 0)
                card = h->form().findChild<TfrmShortcuts *>(QStringLiteral("frmShortcuts"));
            QVERIFY(card);
            QCOMPARE(shown, card);
            // Closing only hides the card. It must not be deleted on close, or this pointer would
            // dangle and the next round would have nothing to show again.
            QVERIFY(!card->isVisible());
            // The result comes from the accept() in onNextModal.
            QCOMPARE(card->result(), int(QDialog::Accepted));
        }
        QCOMPARE(h->form().findChildren<TfrmShortcuts *>().size(), 1);
    }

    void aboutOpensAWindowOfItsOwnWithTheProgramsPage()
    {
        h->show();
        QAction *about = h->find("About1");
        QCOMPARE(about->text(), QStringLiteral("About"));
        // Unlike the shortcuts card, this window is deleted when closed. QPointer turns null at
        // that moment, where a plain pointer would dangle.
        QPointer<QWidget> shown;
        bool isAbout = false;
        QString link;
        onNextModal([&shown, &isAbout, &link](QWidget *modal) {
            shown = modal;
            // The type and the link text have to be read inside the handler, as the window no
            // longer exists once trigger() returns.
            isAbout = qobject_cast<TAboutBox *>(modal) != nullptr;
            if (auto *label = modal->findChild<QLabel *>(QStringLiteral("LinkLabel1")))
                link = label->text();
        });
        about->trigger();
        QVERIFY(isAbout);
        QCOMPARE(link, QStringLiteral("https://lupora.github.io/lupora/"));
        QVERIFY(shown.isNull()); // destroyed once closed
        QVERIFY(h->form().findChild<TAboutBox *>() == nullptr);
    }

    void theHelpMenuListsItsItemsInOrder()
    {
        h->show();
        QStringList captions;
        // Separators have no useful text, so "-" stands for them and their position is compared
        // too.
        for (const QAction *item : h->find<QMenu>("Help1")->actions())
            captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
        QCOMPARE(captions, (QStringList{"Keyboard Shortcuts", "-", "About"}));
    }

    void webShortcutsReadTheWindowsSettingsFile()
    {
        // Written before the window is shown, so the address is in place when the menu entry is
        // used.
        h->writeIni("[WebShortcuts]\nArtPrints1=https://example.org/prints\n");
        h->show();
        auto *lookFor = h->find<QMenu>("LookForImages1");
        QVERIFY(lookFor->findChild<QMenu *>(QStringLiteral("eBay1"))->isEnabled());
        // Has to exist before the trigger, so that the opened address ends up in it.
        UrlRecorder opened;
        lookFor->findChild<QAction *>(QStringLiteral("ArtPrints1"))->trigger();
        QCOMPARE(opened.takeOne(), QStringLiteral("https://example.org/prints"));
    }
};

QTEST_MAIN(HelpMenuTest)
#include "HelpMenuTest.moc"
