// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/GetColorNameForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace lupora;

// Shows the colour name dialog and measures its laid-out widgets: the label must get at least the
// width its text asks for and end before the edit box begins.
class GetColorNameFormTest : public QObject
{
    Q_OBJECT

private slots:
    void everyTextFitsAndTheLabelStaysLeftOfTheBox()
    {
        TfrmGetColorName dialog(nullptr, QStringLiteral("Add Favorite"), ColorRef(0x0000FF),
                                QStringLiteral("Red"));
        dialog.show();
        // Widths and positions are final only after the layout has run for the shown window.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const auto *label = dialog.findChild<QLabel *>(QStringLiteral("Label1"));
        QCOMPARE(label->text(), QStringLiteral("Name"));
        // A label narrower than its size hint would cut off its text.
        QVERIFY2(label->width() >= label->sizeHint().width(),
                 qPrintable(
                     QStringLiteral("%1 < %2").arg(label->width()).arg(label->sizeHint().width())));
        QVERIFY(label->geometry().right() < dialog.Edit1->geometry().left());
    }
};

QTEST_MAIN(GetColorNameFormTest)
#include "GetColorNameFormTest.moc"
