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
    // Found by the object name inside Qt's own file dialog. Without that list the result is empty,
    // and the comparison fails instead of using a null pointer.
    const auto *list = dialog.findChild<QListView *>(QStringLiteral("listView"));
    if (!list)
        return {};
    const QAbstractItemModel *model = list->model();
    QStringList names;
    // The model covers more than one folder, so rows are counted and read under the view's root,
    // the folder shown.
    for (int row = 0; row < model->rowCount(list->rootIndex()); ++row)
        names << model->index(row, 0, list->rootIndex()).data().toString();
    // Makes the result independent of the view's order; the expected lists are written in this
    // order too.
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
        // Empty files are enough, as the choices go by name. The last two end in .txt and are
        // expected under no choice, not even "l.jpg.txt".
        for (const QString &name : names) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }

        // What each choice lists, by its place in the list of choices.
        const QMap<int, QStringList> expected{
            {0,
             {"a.jpg", "b.JPEG", "c.jpe", "d.jfif", "e.dib", "f.tiff", "g.TIF", "h.hif", "i.heif",
              "j.png"}},
            {1, {"a.jpg", "b.JPEG", "c.jpe", "d.jfif"}},
            {2, {"e.dib"}},
            {7, {"h.hif", "i.heif"}},
            {9, {"f.tiff", "g.TIF"}}};
        QStringList captions;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, &poll, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Stopped first, because the retried comparison below runs the event loop and the
            // timer would enter this function again.
            poll.stop();
            // A failed check returns from this function, and the guard still closes the dialog,
            // without which askPictureFiles would never return.
            const auto close = qScopeGuard([dialog] { dialog->reject(); });
            auto *choices = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            QVERIFY(choices);
            for (int i = 0; i < choices->count(); ++i)
                captions << choices->itemText(i);
            for (auto choice = expected.cbegin(); choice != expected.cend(); ++choice) {
                // The map's keys are places in the filter list, so 7 picks the HEIF choice and 9
                // the TIFF one.
                dialog->selectNameFilter(dialog->nameFilters().at(choice.key()));
                // The folder is listed again off the GUI thread, the earlier choice's names
                // shown until it is.
                QTRY_COMPARE_WITH_TIMEOUT(listedNames(*dialog), choice.value(), 5000);
            }
        });
        // Must run before the call below, which blocks until the dialog closes.
        poll.start();
        askPictureFiles(nullptr, folder.path());

        // A caption names fewer patterns than its choice lists: "(*.jpg)" also shows .jpe and
        // .jfif files.
        QCOMPARE(
            captions,
            (QStringList{"All (*.jpg;*.bmp;*.png;*.gif;*.webp;*.avif;*.heic;*.jxl;*.tif)",
                         "JPEG Image File (*.jpg)", "Bitmaps (*.bmp)",
                         "Portable Network Graphic (*.PNG)", "GIF (*.gif)", "WebP Image (*.webp)",
                         "AVIF Image (*.avif)", "HEIF Image (*.heic;*.heif;*.hif)",
                         "JPEG XL Image (*.jxl)", "TIFF Image (*.tif;*.tiff)"}));
    }
};

QTEST_MAIN(OpenPictureDialogTest)
#include "OpenPictureDialogTest.moc"
