// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The "Look For Images" menu: its items in order, the address each one opens, the keyword
// search's dialog, and the settings that override the addresses.
#include "dialogs/WebShortcutsMenu.h"

#include "UrlRecorder.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace lupora;
using namespace lupora::testing;

namespace {

// What the keyword dialog looked like when it came up.
struct SeenDialog
{
    // The fields keep their empty defaults when no dialog comes up, so a test that compares the
    // caption also proves that the dialog appeared.
    QString caption;
    QString prompt;
    QString text;
    int maxLength = 0;
};

// Answers the next keyword dialog with `answer`, or cancels it when there is none.
void answerNextDialog(std::optional<QString> answer, SeenDialog *seen)
{
    // The zero timer fires when an event loop next runs, here the one of the modal dialog. This
    // function must therefore be called before the action that opens the dialog. The answer is
    // copied into the lambda, but seen is only a pointer and must stay valid until the timer has
    // fired.
    QTimer::singleShot(0, [answer, seen] {
        // Without an active input dialog nothing is answered and seen is left untouched.
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The dialog's state is read before it is answered, because setTextValue would replace the
        // text it came up with.
        seen->caption = dialog->windowTitle();
        seen->prompt = dialog->labelText();
        seen->text = dialog->textValue();
        // QInputDialog has no length property for its text, so the limit is read from the line
        // edit inside it.
        seen->maxLength = dialog->findChild<QLineEdit *>()->maxLength();
        if (answer) {
            dialog->setTextValue(*answer);
            dialog->accept();
        } else {
            // An absent answer stands for the user cancelling; an answer holding an empty string
            // is accepted as typed above.
            dialog->reject();
        }
    });
}

// The captions of a menu as the user reads them, "-" for a separator.
QStringList shownCaptions(const QMenu *menu)
{
    QStringList captions;
    // In an action's text "&&" stands for one visible ampersand, so "Pottery && China" becomes
    // "Pottery & China". A single "&", which marks a mnemonic, is left in and would make a
    // comparison fail. The text is copied first because replace changes the string in place.
    for (const QAction *item : menu->actions())
        captions << (item->isSeparator()
                         ? QStringLiteral("-")
                         : QString(item->text()).replace(QLatin1String("&&"), QLatin1String("&")));
    return captions;
}

} // namespace

// Qt Test calls init and cleanup around each test and each data row, so every run starts with a
// newly built menu. The temporary folder is shared by all of them, which is why init removes the
// settings file.
class WebShortcutsMenuTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Made in init and deleted in cleanup. Actions returned by item() belong to the menus and must
    // not be kept beyond the test.
    QMenu *m_lookFor = nullptr;
    WebShortcutsMenu *m_menu = nullptr;

    QString iniPath() const { return m_dir.filePath(QStringLiteral("Lupora.ini")); }
    void writeIni(const QByteArray &text) const
    {
        // Truncating makes each call replace the earlier settings completely. The file is closed
        // when this local object goes out of scope, so the text is written out before the next
        // menu choice reads it.
        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    QAction *item(const QString &caption) const
    {
        // Looks through the submenus and returns the first action with this caption, or null.
        // Separators have an entry in the captions too, so an index there is also the action's
        // index: "Keyword Search" is at 2, after "eBay.com" and a separator.
        for (const QMenu *sub : m_lookFor->findChildren<QMenu *>()) {
            const QStringList captions = shownCaptions(sub);
            if (const qsizetype at = captions.indexOf(caption); at >= 0)
                return sub->actions().at(at);
        }
        return nullptr;
    }

private slots:
    void init()
    {
        // Settings left by an earlier test would override the default addresses that the other
        // tests expect.
        QFile::remove(iniPath());
        m_lookFor = new QMenu(QStringLiteral("Look For Images"));
        // No settings file exists at this point. Overrides written later by a test therefore
        // cannot have been read during construction.
        m_menu = new WebShortcutsMenu(m_lookFor, iniPath(), nullptr);
    }
    void cleanup() { delete m_lookFor; }

    void theEBaySubmenuAndEbsqArtCarryTheirIcons()
    {
        const QList<QAction *> top = m_lookFor->actions();
        QVERIFY(!top[0]->icon().isNull());
        QVERIFY(top[1]->icon().isNull());
        // The item is found by its object name, the same word that serves as its key in the
        // settings file.
        const auto *ebsq = m_lookFor->findChild<QAction *>(QStringLiteral("EBSQArt1"));
        QVERIFY(ebsq);
        QVERIFY(!ebsq->icon().isNull());
        // A QIcon made from a file name can be non-null although the file cannot be loaded, so the
        // icon must also offer at least one size.
        QCOMPARE(ebsq->icon().availableSizes().isEmpty(), false);
    }

    void theSubmenusHoldTheirItemsInOrder()
    {
        const QList<QAction *> top = m_lookFor->actions();
        // Checked before the list is indexed, since a failure here ends the test.
        QCOMPARE(top.size(), 2);
        QCOMPARE(top[0]->menu()->objectName(), QStringLiteral("eBay1"));
        QCOMPARE(top[0]->text(), QStringLiteral("eBay"));
        QCOMPARE(top[1]->menu()->objectName(), QStringLiteral("Art1"));
        QCOMPARE(top[1]->text(), QStringLiteral("Art"));
        // The list includes the separators, so a group divided at another place fails as well as a
        // moved item.
        const QStringList eBay{"eBay.com",
                               "-",
                               "Keyword Search",
                               "-",
                               "Art - Prints",
                               "Art - Paintings",
                               "Art - Self Representing",
                               "Art - Posters",
                               "Art - Photography",
                               "-",
                               "Unusual - Animals",
                               "Unusual - Everything Else",
                               "Unusual - Home Decor",
                               "Unusual - Live Auctions",
                               "Unusual - Photographic Images",
                               "Unusual - Pottery & China",
                               "Unusual - Vintage, Antique",
                               "-",
                               "US Coins",
                               "US Paper Money",
                               "-",
                               "Vaseline Glass"};
        QCOMPARE(shownCaptions(top[0]->menu()), eBay);
        QCOMPARE(shownCaptions(top[1]->menu()),
                 (QStringList{"Art Print Collection", "AllPosters.com", "EBSQ Art"}));
        for (const QMenu *sub : {top[0]->menu(), top[1]->menu()})
            for (const QAction *action : sub->actions())
                QVERIFY2(action->isSeparator() || action->isEnabled(), qPrintable(action->text()));
    }

    void everyItemOpensItsAddress_data()
    {
        QTest::addColumn<QString>("address");
        // Each row pairs a visible caption with the full address expected for it. "Keyword Search"
        // is absent because it opens a dialog first and has tests of its own.
        const char *rows[][2] = {
            {"eBay.com", "https://www.ebay.com/"},
            {"Art - Prints", "https://www.ebay.com/sch/i.html?_nkw=art&_sacat=360"},
            {"Art - Paintings", "https://www.ebay.com/sch/i.html?_nkw=art&_sacat=551"},
            {"Art - Self Representing", "https://www.ebay.com/sch/i.html?_nkw=art&_sacat=60435"},
            {"Art - Posters", "https://www.ebay.com/sch/i.html?_nkw=art&_sacat=28009"},
            {"Art - Photography", "https://www.ebay.com/sch/i.html?_nkw=art&_sacat=2211"},
            {"Unusual - Animals", "https://www.ebay.com/sch/i.html?_nkw=unusual&_sacat=1335"},
            {"Unusual - Everything Else", "https://www.ebay.com/sch/i.html?_nkw=unusual&_sacat=99"},
            {"Unusual - Home Decor", "https://www.ebay.com/sch/i.html?_nkw=unusual&_sacat=10033"},
            {"Unusual - Live Auctions",
             "https://www.ebay.com/sch/i.html?_nkw=unusual&LH_Auction=1"},
            {"Unusual - Photographic Images",
             "https://www.ebay.com/sch/i.html?_nkw=unusual&_sacat=14277"},
            {"Unusual - Pottery & China",
             "https://www.ebay.com/sch/i.html?_nkw=unusual&_sacat=18875"},
            {"Unusual - Vintage, Antique",
             "https://www.ebay.com/sch/i.html?_nkw=unusual&_sacat=48579"},
            {"US Coins", "https://www.ebay.com/sch/i.html?_nkw=money&_sacat=253"},
            {"US Paper Money", "https://www.ebay.com/sch/i.html?_nkw=money&_sacat=3412"},
            {"Vaseline Glass", "https://www.ebay.com/sch/i.html?_nkw=vaseline+glass&_sacat=50693"},
            {"Art Print Collection", "https://www.art.com/"},
            {"AllPosters.com", "https://www.allposters.com/"},
            {"EBSQ Art", "https://www.ebsqart.com/"},
        };
        // The caption becomes the row's tag, which is how the test finds the item to trigger.
        for (const auto &[caption, address] : rows)
            QTest::newRow(caption) << QString::fromLatin1(address);
    }

    void everyItemOpensItsAddress()
    {
        QFETCH(QString, address);
        QAction *action = item(QString::fromLatin1(QTest::currentDataTag()));
        // item() gives null for an unknown caption, and triggering that would crash instead of
        // failing the row.
        QVERIFY(action);
        // The recorder must exist before the trigger, or the address would go to the real desktop.
        // takeOne returns an address only if exactly one was opened, so none or two fail the
        // comparison.
        UrlRecorder opened;
        action->trigger();
        QCOMPARE(opened.takeOne(), address);
    }

    void theKeywordSearchAsksAndOpensTheTrimmedEncodedWords()
    {
        UrlRecorder opened;
        SeenDialog seen;
        // The answer is arranged before the trigger, since the modal dialog has to be closed from
        // within its own event loop.
        answerNextDialog(QStringLiteral("  blue glass "), &seen);
        item(QStringLiteral("Keyword Search"))->trigger();
        QCOMPARE(seen.caption, QStringLiteral("Search e-Bay"));
        QCOMPARE(seen.prompt, QStringLiteral("Keywords"));
        QCOMPARE(seen.text, QString());
        QCOMPARE(seen.maxLength, 255);
        // The outer blanks are dropped and the inner one is encoded: "  blue glass " becomes
        // "blue%20glass", placed between the host's slash and the suffix "_W0QQfclZ4".
        QCOMPARE(opened.takeOne(),
                 QStringLiteral("https://search.ebay.com/blue%20glass_W0QQfclZ4"));

        // Typed text stays in its place: no query, fragment or other host can come of it.
        answerNextDialog(QStringLiteral("x?y=1#top&z/../evil.example"), &seen);
        item(QStringLiteral("Keyword Search"))->trigger();
        // The characters with a meaning in an address are escaped: "?" as %3F, "=" as %3D, "#" as
        // %23, "&" as %26 and "/" as %2F. The dots stay, but without real slashes around them ".."
        // is no path step.
        QCOMPARE(opened.takeOne(),
                 QStringLiteral("https://search.ebay.com/"
                                "x%3Fy%3D1%23top%26z%2F..%2Fevil.example_W0QQfclZ4"));
    }

    void aCancelledOrBlankKeywordSearchOpensNothing_data()
    {
        // The optional keeps two cases apart: no value cancels the dialog, while a value holding
        // an empty string accepts it with nothing typed.
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::newRow("cancelled") << std::optional<QString>();
        QTest::newRow("nothing typed") << std::optional<QString>(QString());
        QTest::newRow("only blanks") << std::optional<QString>(QStringLiteral("   \t "));
    }

    void aCancelledOrBlankKeywordSearchOpensNothing()
    {
        QFETCH(std::optional<QString>, answer);
        UrlRecorder opened;
        SeenDialog seen;
        answerNextDialog(answer, &seen);
        item(QStringLiteral("Keyword Search"))->trigger();
        // Proves that the dialog was shown; without this an item that did nothing at all would
        // pass the next check.
        QCOMPARE(seen.caption, QStringLiteral("Search e-Bay"));
        QVERIFY(opened.urls.isEmpty());
    }

    void theSettingsOverrideAddressesFromTheNextChoiceOn()
    {
        UrlRecorder opened;
        // The file covers several rules at once: a key in other letter case still counts, an empty
        // suffix replaces the default one instead of being ignored, and a foreign section does no
        // harm.
        writeIni("[TForm1]\nFormVersion=0\n[WebShortcuts]\nArtPrints1=https://example.org/prints\n"
                 "keywordsearch1=https://example.org/find?q=\nKeywordSearch1Suffix=\n"
                 "EBSQArt1=file:///etc/passwd\n");
        item(QStringLiteral("Art - Prints"))->trigger();
        QCOMPARE(opened.takeOne(), QStringLiteral("https://example.org/prints"));
        SeenDialog seen;
        answerNextDialog(QStringLiteral(" blue glass"), &seen);
        item(QStringLiteral("Keyword Search"))->trigger();
        // The words follow the overriding prefix directly, and the default suffix is gone because
        // the settings give an empty one.
        QCOMPARE(opened.takeOne(), QStringLiteral("https://example.org/find?q=blue%20glass"));
        // Not a web address: the default stays.
        item(QStringLiteral("EBSQ Art"))->trigger();
        QCOMPARE(opened.takeOne(), QStringLiteral("https://www.ebsqart.com/"));

        // A second file under the same menu object shows that the address is read again at each
        // choice and not kept from the first.
        writeIni("[WebShortcuts]\nArtPrints1=https://example.org/other\n");
        item(QStringLiteral("Art - Prints"))->trigger();
        QCOMPARE(opened.takeOne(), QStringLiteral("https://example.org/other"));
    }
};

QTEST_MAIN(WebShortcutsMenuTest)
#include "WebShortcutsMenuTest.moc"
