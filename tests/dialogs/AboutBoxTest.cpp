// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The About window: where its parts stand for any number of link lines, what it shows, and what
// the mouse does over its links.
#include "dialogs/AboutBox.h"

#include "UrlRecorder.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <climits>

using namespace lupora;
using namespace lupora::testing;

namespace {

// Tests the About window in two ways: the layout arithmetic on its own, with no window, and then
// real windows whose parts are looked up by object name. The table test gives the expected
// positions for a number of link lines and a spacing, and the window tests check that the shown
// parts stand at those same numbers. Clicks are checked through a recorder of opened addresses,
// and colours through the label's palette. The last test goes through ShowAboutBox, which blocks
// until the window closes.
QColor textColor(const QLabel *label)
{
    return label->palette().color(QPalette::WindowText);
}

// One plain colour, so that a single pixel tells whether the window shows the icon it was given.
QIcon redIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

} // namespace

class AboutBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void layoutGrowsOnlyForMoreLinesThanTheDesignHolds_data()
    {
        QTest::addColumn<int>("links");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("height");
        QTest::addColumn<QList<int>>("linkTops");
        QTest::newRow("no links keep the designed height") << 0 << 20 << 164 << QList<int>{};
        QTest::newRow("one link at 20 keeps the designed height, 25 below the notice")
            << 1 << 20 << 164 << QList<int>{89};
        // Three lines need 3 * 20 = 60 and the design holds 20, so the height grows by 40, from
        // 164 to 204.
        QTest::newRow("three links at 20 make it 40 taller, 20 apart")
            << 3 << 20 << 204 << QList<int>{89, 109, 129};
        QTest::newRow("one link at a wider spacing grows by the difference")
            << 1 << 30 << 174 << QList<int>{89};
        // 2 * 8 = 16 is within the 20 the design holds, so nothing moves.
        QTest::newRow("two links at a narrow spacing fit the design")
            << 2 << 8 << 164 << QList<int>{89, 97};
        // 3 * 2000000000 is past the int range. The growth stops at 1 << 20, and the third top, 89
        // + 4000000000, stops at INT_MAX.
        QTest::newRow("a spacing that overflows int does not wrap the height")
            << 3 << 2000000000 << 164 + (1 << 20) << QList<int>{89, 2000000089, INT_MAX};
    }

    void layoutGrowsOnlyForMoreLinesThanTheDesignHolds()
    {
        QFETCH(int, links);
        QFETCH(int, spacing);
        QFETCH(int, height);
        QFETCH(QList<int>, linkTops);
        const AboutBoxLayout layout = aboutBoxLayout(links, spacing);
        QCOMPARE(layout.clientHeight, height);
        QCOMPARE(layout.linkTops, linkTops);
        // What follows the bottom edge keeps its distance from it.
        const int growth = height - 164;
        // With three links at 20 the growth is 40, so these stand at 161, 180 and 173.
        QCOMPARE(layout.separatorTop, 121 + growth);
        QCOMPARE(layout.hotLinkTop, 140 + growth);
        QCOMPARE(layout.okButtonTop, 133 + growth);
    }

    void showsTheProgramsIdentityFromTheBuild()
    {
        TAboutBox box({}, 20, redIcon());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.windowTitle(), QStringLiteral("About ..."));
        QCOMPARE(box.findChild<QLabel *>("ProductNameLabel")->text(), QStringLiteral("Lupora"));
        QVERIFY(box.findChild<QLabel *>("ProductNameLabel")->font().bold());
        QCOMPARE(box.findChild<QLabel *>("VersionLabel")->text(), QStringLiteral("Version: 1.4"));
        QCOMPARE(box.findChild<QLabel *>("CompanyLabel")->text(),
                 QString::fromUtf8("Copyright \u00A9 2026 Lupora developers"));
        const QImage icon = box.findChild<QLabel *>("IconPaintBox")->pixmap().toImage();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.pixelColor(0, 0), QColor(Qt::red));
        // No links: no link lines, the designed size.
        QCOMPARE(box.size(), QSize(345, 164));
        QVERIFY(box.findChild<QLabel *>("LinkLabel1") == nullptr);
        QVERIFY(box.findChild<QPushButton *>("OkBtn")->isDefault());
        QCOMPARE(box.findChild<QLabel *>("HotLink")->pos(), QPoint(8, 140));
    }

    void linkLinesStandBelowTheNoticeAndOpenTheirAddress()
    {
        const QStringList links{QStringLiteral("https://example.org/one"),
                                QStringLiteral("https://example.org/two"),
                                QStringLiteral("https://example.org/three")};
        TAboutBox box(links, 20, redIcon());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.size(), QSize(345, 204));
        // The button's designed top of 133 plus the growth of 40.
        QCOMPARE(box.findChild<QPushButton *>("OkBtn")->geometry(), QRect(261, 173, 75, 25));

        UrlRecorder opened;
        for (int i = 0; i < links.size(); ++i) {
            auto *link = box.findChild<QLabel *>(QStringLiteral("LinkLabel%1").arg(i + 1));
            QVERIFY(link);
            QCOMPARE(link->pos(), QPoint(56, 89 + 20 * i));
            QCOMPARE(link->text(), links[i]);
            QCOMPARE(link->toolTip(), links[i]);
            QVERIFY(link->font().underline());
            QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
            QTest::mouseClick(link, Qt::LeftButton);
            QCOMPARE(opened.takeOne(), links[i]);
        }

        // The hot link lies below the last link line, never under it.
        auto *hot = box.findChild<QLabel *>("HotLink");
        QVERIFY(hot->y() >= box.findChild<QLabel *>("LinkLabel3")->geometry().bottom());
        QTest::mouseClick(hot, Qt::LeftButton);
        QCOMPARE(opened.takeOne(), QStringLiteral("https://lupora.github.io/"));

        // A press that is dragged off the line before release opens nothing.
        auto *first = box.findChild<QLabel *>("LinkLabel1");
        // Without a position the press lands in the middle of the label; the release at -5, -5 is
        // outside it.
        QTest::mousePress(first, Qt::LeftButton);
        QTest::mouseRelease(first, Qt::LeftButton, {}, QPoint(-5, -5));
        QVERIFY(opened.urls.isEmpty());
    }

    void theMouseOverALinkLineTurnsItPurpleButNotTheHotLink()
    {
        TAboutBox box({QStringLiteral("https://example.org/")}, 20, redIcon());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto *link = box.findChild<QLabel *>("LinkLabel1");
        auto *hot = box.findChild<QLabel *>("HotLink");
        QCOMPARE(textColor(link), QColor(0, 0, 255));

        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(link, &enter);
        QCOMPARE(textColor(link), QColor(0x80, 0, 0x80));
        QApplication::sendEvent(link, &leave);
        QCOMPARE(textColor(link), QColor(0, 0, 255));

        // The hot link does get the enter event, yet keeps its blue.
        QApplication::sendEvent(hot, &enter);
        QCOMPARE(textColor(hot), QColor(0, 0, 255));
        QApplication::sendEvent(box.findChild<QLabel *>("VersionLabel"), &enter);
        QCOMPARE(textColor(box.findChild<QLabel *>("VersionLabel")),
                 box.palette().color(QPalette::WindowText));
    }

    void aLargerFontWidensTheWindowInsteadOfCuttingText()
    {
        const QFont original = QApplication::font();
        // Runs on every way out, also when a check fails and returns early, so the large font does
        // not reach the tests that follow.
        const auto restore = qScopeGuard([&original] { QApplication::setFont(original); });
        QFont large = original;
        large.setPointSize(16);
        QApplication::setFont(large);
        // Built after the font is set, so that it is laid out with the large one.
        TAboutBox box({QStringLiteral("https://example.org/a/rather/long/address/of/a/page")}, 20,
                      redIcon());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(box.width() > 345);
        for (const QLabel *label : box.findChildren<QLabel *>())
            QVERIFY2(box.rect().contains(label->geometry()), qPrintable(label->objectName()));
        const auto *ok = box.findChild<QPushButton *>("OkBtn");
        // QRect::right() is the last column inside, hence the 1. In the designed size the gap is
        // 345 - (261 + 75) = 9, and the wider window keeps it.
        QCOMPARE(box.width() - ok->geometry().right() - 1, 9);
    }

    void showAboutBoxDestroysTheWindowWhenItCloses()
    {
        QPointer<TAboutBox> seen;
        bool wasShown = false;
        // ShowAboutBox does not return while the window is open, so the look at it and the click
        // on OK have to be queued beforehand. The zero timer fires inside the dialog's own event
        // loop.
        QTimer::singleShot(0, [&seen, &wasShown] {
            seen = qobject_cast<TAboutBox *>(QApplication::activeModalWidget());
            // Kept apart from the pointer, which is null again by the time the checks run.
            wasShown = seen && seen->findChild<QLabel *>("LinkLabel1");
            if (seen)
                seen->findChild<QPushButton *>("OkBtn")->click();
        });
        QWidget owner;
        ShowAboutBox(&owner, {QStringLiteral("https://example.org/")}, 20, redIcon());
        QVERIFY(wasShown);
        QVERIFY(seen.isNull());
        // The window must not linger as a child of its owner either.
        QVERIFY(owner.findChild<TAboutBox *>() == nullptr);
    }
};

// Supplies main() with an application object; the .moc below is needed because a Q_OBJECT class is
// defined in this source file.
QTEST_MAIN(AboutBoxTest)
#include "AboutBoxTest.moc"
