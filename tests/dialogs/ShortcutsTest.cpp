// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The keyboard shortcuts card as the user reads it: its groups, every row's texts, and room
// enough for each of them in the desktop's font.
#include "dialogs/Shortcuts.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using namespace lupora;

namespace {

// A group's rows as shown, top to bottom: "key | description".
QStringList shownRows(const QGroupBox *group)
{
    // findChildren returns the labels in the order of the object tree, which need not be the order
    // on screen, so they are sorted by y and then x. The pairing below relies on a key and its
    // description sharing the same y: with labels at x, y of 90, 20 and 10, 20 and 10, 40, the one
    // at 10, 20 comes first and the one at 90, 20 becomes its description.
    QList<QLabel *> labels = group->findChildren<QLabel *>();
    std::sort(labels.begin(), labels.end(), [](const QLabel *a, const QLabel *b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    QStringList rows;
    // A last label without a partner is left out, and a group without labels gives an empty list.
    for (qsizetype i = 0; i + 1 < labels.size(); i += 2)
        rows << labels[i]->text() + QStringLiteral(" | ") + labels[i + 1]->text();
    return rows;
}

} // namespace

// Each private slot runs as a test of its own and builds its own card, so no test depends on what
// another did to a window. Q_OBJECT in a .cpp file is why the .moc file is included at the end.
class ShortcutsTest : public QObject
{
    Q_OBJECT

private slots:
    void theCardShowsEveryRowInItsGroup()
    {
        TfrmShortcuts card;
        card.show();
        // Positions and sizes are read only once the window is exposed; before that, layouts may
        // not have placed the children yet.
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        QCOMPARE(card.windowTitle(), QStringLiteral("Lupora - Keyboard Shortcuts"));
        QList<QGroupBox *> groups = card.findChildren<QGroupBox *>();
        std::sort(groups.begin(), groups.end(),
                  [](const QGroupBox *a, const QGroupBox *b) { return a->y() < b->y(); });
        // A failed QCOMPARE returns from the test, so the indexes 0 to 3 below are reached only
        // when all four groups exist.
        QCOMPARE(groups.size(), 4);
        QCOMPARE(groups[0]->title(), QStringLiteral("Zoom Control"));
        // The parentheses around the expected list keep the preprocessor from splitting it at its
        // commas into further macro arguments.
        QCOMPARE(
            shownRows(groups[0]),
            (QStringList{"\"+\" | Increase zoom level", "\"-\" | Decrease zoom level",
                         "\"F\" | Freeze viewport (only in Desktop mode)",
                         "\"L\" | Lock viewport (only in Desktop mode)", "\"C\" | Color grab"}));
        QCOMPARE(groups[1]->title(), QStringLiteral("Clipboard / File"));
        QCOMPARE(shownRows(groups[1]),
                 (QStringList{"Ctrl+O | Open File...", "Ctrl+S | Save Viewport",
                              "Ctrl+C | Copy viewport contents to clipboard",
                              "Ctrl+V | Paste Image", "Ctrl+D | Desktop zoom mode"}));
        QCOMPARE(groups[2]->title(), QStringLiteral("Settings"));
        QCOMPARE(shownRows(groups[2]),
                 (QStringList{"Ctrl+H | Toggles \"View Crosshairs\" setting",
                              "Ctrl+T | Toggles \"Stay on Top\" setting", "Ctrl+W | Window mode",
                              "Ctrl+P | Viewport mode"}));
        QCOMPARE(groups[3]->title(), QStringLiteral("Pixel Inspector"));
        QCOMPARE(shownRows(groups[3]),
                 (QStringList{"\"G\" | Toggles \"Pixel Grid\" (zoom 600 % or more)",
                              "Ctrl+Shift+C | Copy the inspected pixel's coordinates",
                              "Arrows | Move the pointer one pixel (locked or frozen: the view)",
                              "Shift+Arrows | Move it ten pixels",
                              "\",\" | Frozen: step back through the last seconds",
                              "\".\" | Frozen: step forward again",
                              "Shift+Drag | Statistics of the area dragged over"}));
        // The groups stand one below the other, each tall enough for its rows, above "Ok".
        for (qsizetype i = 1; i < groups.size(); ++i)
            QVERIFY(groups[i]->y() > groups[i - 1]->geometry().bottom());
        // A label's geometry is relative to its parent, and bottom() is y + height - 1: a label at
        // y 20 that is 15 high ends at 34 and just fits a group 35 high.
        for (const QGroupBox *group : groups)
            for (const QLabel *label : group->findChildren<QLabel *>())
                QVERIFY2(label->geometry().bottom() < group->height(), qPrintable(label->text()));
        for (const QGroupBox *group : groups) {
            const QList<QLabel *> labels = group->findChildren<QLabel *>();
            // One comparison checks both columns: labels that start left of x = 20 are the keys
            // and must be bold, and those further right are descriptions and must not be.
            for (const QLabel *label : labels)
                QCOMPARE(label->font().bold(), label->x() < 20);
        }
        auto *ok = card.findChild<QPushButton *>("btnOk");
        QCOMPARE(ok->text(), QStringLiteral("Ok"));
        QCOMPARE(ok->size(), QSize(75, 25));
        QVERIFY(ok->y() > groups.back()->geometry().bottom());
    }

    // Over a framed window, on any screen (a 640 x 480 one is lower than the card): the window
    // stays on the screen with "Ok" in it, and every row can be scrolled into view; where the
    // screen has the room, nothing needs scrolling.
    void theCardFitsTheScreenWithOkInIt()
    {
        QWidget owner;
        owner.resize(200, 100);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        // On X11 the window manager adds the frame some time after the window appears, so the test
        // waits for it. Other platforms may add none, and waiting there would only time out.
        if (QGuiApplication::platformName() == QLatin1String("xcb")) // the owner is framed
            QTRY_VERIFY(owner.frameGeometry() != owner.geometry());
        TfrmShortcuts card(&owner);
        card.show();
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        const QRect available = card.screen()->availableGeometry();
        // Retried, because the window's final place and frame can arrive after it is exposed. The
        // frame counts too: a title bar above the screen's edge fails the test.
        QTRY_VERIFY2(available.contains(card.frameGeometry()),
                     qPrintable(QStringLiteral("%1,%2 %3x%4")
                                    .arg(card.frameGeometry().x())
                                    .arg(card.frameGeometry().y())
                                    .arg(card.frameGeometry().width())
                                    .arg(card.frameGeometry().height())));
        const auto *ok = card.findChild<QPushButton *>("btnOk");
        QVERIFY(card.rect().contains(ok->geometry()));
        auto *groups = card.findChild<QScrollArea *>();
        QVERIFY(groups);
        QVERIFY(groups->geometry().bottom() < ok->y());
        for (QLabel *label : card.findChildren<QLabel *>()) {
            // With margins of 0 this scrolls just far enough to show the label. Its position is
            // mapped to the viewport afterwards, so that it includes the scrolling.
            groups->ensureWidgetVisible(label, 0, 0);
            const QRect shown(label->mapTo(groups->viewport(), QPoint(0, 0)), label->size());
            QVERIFY2(groups->viewport()->rect().contains(shown), qPrintable(label->text()));
        }
        const bool roomy = available.height() >= 700;
        // Checked in both directions: a scroll bar must be there below 700 pixels of available
        // height and must be gone from 700 up.
        QCOMPARE(groups->verticalScrollBar()->isVisible(), !roomy);
        QVERIFY(!groups->horizontalScrollBar()->isVisible()); // the screen is wide enough
        if (roomy)
            QCOMPARE(card.size(), card.maximumSize());
    }

    void noTextIsCutOffInALargerFont()
    {
        const QFont original = QApplication::font();
        // Runs on every way out, including the early return of a failed check, so that the tests
        // after this one do not inherit the changed font.
        const auto restore = qScopeGuard([&original] { QApplication::setFont(original); });
        for (const int points : {8, 14}) {
            QFont font = original;
            font.setPointSize(points);
            QApplication::setFont(font);
            TfrmShortcuts card;
            // Makes sure that the card really took the font; otherwise the checks below would pass
            // without testing the larger size.
            QCOMPARE(card.font().pointSize(), points);
            card.show();
            QVERIFY(QTest::qWaitForWindowExposed(&card));
            for (const QLabel *label : card.findChildren<QLabel *>()) {
                // A label narrower than its size hint would cut off its text.
                QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
                const QRect inWindow(label->mapTo(&card, QPoint(0, 0)), label->size());
                QVERIFY2(card.rect().contains(inWindow), qPrintable(label->text()));
            }
            const auto *ok = card.findChild<QPushButton *>("btnOk");
            // This is the left margin minus the right one, kept in whole numbers. A button 75 wide
            // in a card 400 wide cannot be centred exactly: x = 162 gives 324 + 75 - 400 = -1,
            // hence the tolerance of one pixel.
            QVERIFY(std::abs(2 * ok->x() + ok->width() - card.width()) <= 1);
        }
    }
};

QTEST_MAIN(ShortcutsTest)
#include "ShortcutsTest.moc"
