// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/HistoryListModel.h"

#include "history/PictureHistory.h"
#include "support/TestPictures.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace lupora {

// The list's rows follow the history's entries as it adds, removes and rebuilds them, under
// Qt's own check of a model's contract.
class HistoryListModelTest : public QObject
{
    Q_OBJECT

private slots:
    void rowsFollowTheHistory()
    {
        QTemporaryDir cache;
        QTemporaryDir files;
        PictureHistory history(cache.path());
        HistoryListModel list(history);
        // Attached while the list is still empty, so that it follows every insertion and removal
        // below. Locals are destroyed in reverse order, so the spies and the tester go before the
        // list, and the list before its history.
        QAbstractItemModelTester tester(&list,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);

        QStringList paths;
        for (int i = 0; i < 3; ++i) {
            const QImage picture = testing::numberedPicture(10, 10, i);
            paths << files.filePath(QStringLiteral("%1.png").arg(i));
            QVERIFY(picture.save(paths.last()));
            history.add(paths.last(), picture);
        }
        QCOMPARE(inserted.count(), 3);
        QCOMPARE(list.rowCount(), 3);
        // The third picture added is in row 2, so new entries go to the end; the text is the path
        // with a tilde in front.
        QCOMPARE(list.index(2).data().toString(), QLatin1Char('~') + paths[2]);
        QVERIFY(!list.isChangingRows());

        history.select(1);
        history.removeSelected();
        QCOMPARE(removed.count(), 1);
        // rowsRemoved carries the parent, the first and the last row, so argument 1 is the first
        // row removed.
        QCOMPARE(removed.at(0).at(1).toInt(), 1);
        QCOMPARE(list.rowCount(), 2);
        // The third picture has moved up from row 2 into the gap.
        QCOMPARE(list.index(1).data().toString(), QLatin1Char('~') + paths[2]);

        history.clear();
        QCOMPARE(list.rowCount(), 0);
    }
};

} // namespace lupora

QTEST_GUILESS_MAIN(lupora::HistoryListModelTest)
#include "HistoryListModelTest.moc"
