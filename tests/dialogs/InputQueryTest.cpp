// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/InputQuery.h"

#include "ColorDialogsTestSupport.h"

#include <QInputDialog>

using namespace lupora;
using namespace lupora::testing;

// Opens the text prompt, answers it from a handler that runs while it is modal, and checks both
// the returned text and that the dialog was wide enough to show its whole title.
class InputQueryTest : public QObject
{
    Q_OBJECT

private slots:
    void theDialogIsWideEnoughForItsTitle()
    {
        const QString title = QStringLiteral("Custom Zoom Level");
        int width = 0;
        // Set up before InputQuery(), which blocks until the dialog closes. The width is read
        // here, while the dialog is still on screen.
        onNextModal<QInputDialog>("InputQuery", [&width](QInputDialog *dialog) {
            width = dialog->width();
            dialog->setTextValue(QStringLiteral("300"));
            dialog->accept();
        });
        // The typed "300" must come back in place of the initial "200".
        QCOMPARE(InputQuery(nullptr, title, QStringLiteral("enter zoom percent value:"),
                            QStringLiteral("200")),
                 QStringLiteral("300"));
        // The title in a bold font, with room for a title bar's icon and buttons.
        QFont bold = QApplication::font();
        bold.setBold(true);
        constexpr int kTitleBarButtons = 100;
        QVERIFY2(width >= QFontMetrics(bold).horizontalAdvance(title) + kTitleBarButtons,
                 qPrintable(QString::number(width)));
    }
};

QTEST_MAIN(InputQueryTest)
#include "InputQueryTest.moc"
