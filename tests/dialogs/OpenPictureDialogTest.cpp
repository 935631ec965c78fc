// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The open dialog as the user reads it: its choices' captions, and the files each one lists.
#include "dialogs/OpenPictureDialog.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace lupora;

namespace {

// The names the dialog's file list shows, sorted.
QStringList listedNames(const QFileDialog &dialog)
{
    const auto *list = dialog.findChild<QListView *>(QStringLiteral("listView"));
    if (!list)
        return {};
    const QAbstractItemModel *model = list->model();
    QStringList names;
    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row)
        names << model->index(row, 0, list->rootIndex()).data().toString();
    names.sort();
    return names;
}

} // namespace

class OpenPictureDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void eachChoiceShowsItsCaptionAndListsEveryUsualExtension()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QStringList names{"a.jpg", "b.JPEG", "c.jpe",  "d.jfif", "e.dib", "f.tiff",
                                "g.TIF", "h.hif",  "i.heif", "j.png",  "k.txt", "l.jpg.txt"};
        for (const QString &name : names) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }

        QStringList captions;
        QMap<QString, QStringList> listed; // by the caption chosen
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, &poll, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll.stop();
            const auto close = qScopeGuard([dialog] { dialog->reject(); });
            auto *choices = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            QVERIFY(choices);
            for (int i = 0; i < choices->count(); ++i)
                captions << choices->itemText(i);
            for (const int choice : {0, 1, 2, 7, 9}) {
                dialog->selectNameFilter(dialog->nameFilters().at(choice));
                // The folder is listed off the GUI thread: the same names twice in a row.
                QStringList before;
                QTRY_VERIFY_WITH_TIMEOUT(
                    [&] {
                        const QStringList now = listedNames(*dialog);
                        const bool settled = !now.isEmpty() && now == before;
                        before = now;
                        return settled;
                    }(),
                    5000);
                listed[choices->itemText(choice)] = before;
            }
        });
        poll.start();
        askPictureFiles(nullptr, folder.path());

        QCOMPARE(
            captions,
            (QStringList{"All (*.jpg;*.bmp;*.png;*.gif;*.webp;*.avif;*.heic;*.jxl;*.tif)",
                         "JPEG Image File (*.jpg)", "Bitmaps (*.bmp)",
                         "Portable Network Graphic (*.PNG)", "GIF (*.gif)", "WebP Image (*.webp)",
                         "AVIF Image (*.avif)", "HEIF Image (*.heic;*.heif;*.hif)",
                         "JPEG XL Image (*.jxl)", "TIFF Image (*.tif;*.tiff)"}));
        QCOMPARE(listed.value(captions.value(0)),
                 (QStringList{"a.jpg", "b.JPEG", "c.jpe", "d.jfif", "e.dib", "f.tiff", "g.TIF",
                              "h.hif", "i.heif", "j.png"}));
        QCOMPARE(listed.value("JPEG Image File (*.jpg)"),
                 (QStringList{"a.jpg", "b.JPEG", "c.jpe", "d.jfif"}));
        QCOMPARE(listed.value("Bitmaps (*.bmp)"), QStringList{"e.dib"});
        QCOMPARE(listed.value("HEIF Image (*.heic;*.heif;*.hif)"),
                 (QStringList{"h.hif", "i.heif"}));
        QCOMPARE(listed.value("TIFF Image (*.tif;*.tiff)"), (QStringList{"f.tiff", "g.TIF"}));
    }
};

QTEST_MAIN(OpenPictureDialogTest)
#include "OpenPictureDialogTest.moc"
