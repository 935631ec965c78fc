// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// "Paste From..." over a fake desktop's windows, and the viewport saved to a bitmap file or
// copied, for each of the view's sources.
#include "FakeDesktopFixture.h"
#include "controls/FlickerlessPaintBox.h"
#include "graphics/ZoomedPicture.h"
#include "support/FileSizeLimit.h"
#include "support/SettingsFileBuilder.h"

#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>

namespace lupora {

using namespace lupora::testing;

namespace {

// Answers the next dialog of type T named `name` with `answer`, once; the poll ends then or
// when the returned timer is deleted.
template<class T> QTimer *answerNext(const char *name, std::function<void(T *)> answer)
{
    // The timer has no parent: it deletes itself after answering, or the caller deletes it. A
    // caller whose dialog may not come must keep the pointer and delete it, or the poll lives on
    // and answers a dialog of a later test.
    auto *poll = new QTimer;
    poll->setInterval(10);
    // Start the poll before the action that opens the dialog. A modal dialog runs its own event
    // loop inside that action's call, and the timer fires there; code after the call would not run
    // until the dialog had closed. `name` is kept as a bare pointer, so it must outlive the poll,
    // as a string literal does.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, name, answer] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QLatin1String(name))
            return;
        answer(dialog);
        // deleteLater rather than delete, as this code runs inside the timer's own signal.
        poll->deleteLater();
    });
    poll->start();
    return poll;
}

void chooseFileInNextSaveDialog(const QString &path, const QString &nameFilter = {})
{
    // The dialog lists its folders while it opens and may select one of them meanwhile: the
    // file is chosen again until the dialog holds it (a path it cannot hold, such as a folder,
    // a few times), then accepted.
    auto *poll = new QTimer;
    poll->setInterval(10);
    // The lambda is mutable so that `tries` lives on from one tick to the next.
    QObject::connect(poll, &QTimer::timeout, poll, [poll, path, nameFilter, tries = 0]() mutable {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QLatin1String("SavePictureDialog1"))
            return;
        if (tries == 0 && !nameFilter.isEmpty()) {
            // As a person picks it from the list, before typing the name: the dialog then
            // tells which one was picked.
            dialog->selectNameFilter(nameFilter);
            emit dialog->filterSelected(nameFilter);
        }
        // `tries` grows only while the dialog holds something else. After 20 attempts, one per
        // tick of 10 ms, the 21st look accepts whatever is there, so a path the dialog cannot hold
        // delays a test by about 0.2 s instead of hanging it.
        if (dialog->selectedFiles() != QStringList{path} && tries++ < 20) {
            // As a person types it: the folder, then the name in the name field.
            dialog->setDirectory(QFileInfo(path).absolutePath());
            // "fileNameEdit" is the name field of Qt's own dialog; a dialog without such a field
            // gets the path through selectFile.
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->setText(QFileInfo(path).fileName());
            else
                dialog->selectFile(path);
            // The result is looked at on the next tick, which gives the dialog time to finish
            // listing the folder.
            return;
        }
        // QFileDialog makes done() protected, so it is called through QDialog, where it is public.
        // accept() would enter a folder or ask before replacing a file, and the tests below save
        // over both.
        static_cast<QDialog *>(dialog)->done(QDialog::Accepted); // past the dialog's checks
        poll->deleteLater();
    });
    poll->start();
}

// Closes the next error box and keeps its text in `text`.
void readNextErrorBox(QString *text)
{
    // `text` is written later, from inside the dialog's loop, so it must outlive the poll. It
    // stays empty when no box comes, which makes the callers' checks of the message fail.
    answerNext<QMessageBox>("ErrorBox", [text](QMessageBox *box) {
        *text = box->text();
        box->accept();
    });
}

TopLevelWindow fakeWindow(WindowId id, const QString &title, QRect frame)
{
    // Fields not set here keep their defaults; a test that needs a minimised window or one of the
    // program's own changes the copy it gets.
    TopLevelWindow w;
    w.id = id;
    w.title = title;
    w.visible = true;
    w.frame = frame;
    return w;
}

} // namespace

// Qt Test runs all the slots on one object, so the tests share the folder `m_files`. Each test
// therefore uses file names of its own, or a file left by one could pass for the result of
// another.
class CaptureExportTest : public FakeDesktopFixture
{
    Q_OBJECT

    QTemporaryDir m_files;

    QMenu *fileMenu() const { return h->find<QMenu>("File1"); }
    QMenu *pasteFrom() const { return h->find<QMenu>("PasteFrom1"); }
    int entryCount() const { return h->find<QListView>("lbHistory")->model()->rowCount(); }

    // A separator is spelled "-", so that one comparison checks captions, order and grouping.
    QStringList pasteFromCaptions() const
    {
        QStringList captions;
        for (const QAction *item : pasteFrom()->actions())
            captions << (item->isSeparator() ? QStringLiteral("-") : item->text());
        return captions;
    }

    // Finds the first item with the caption as the menu spells it, with "&" doubled. A window
    // titled "Entire Desktop" cannot be reached this way, since the fixed item of that caption
    // comes first.
    QAction *pasteFromItem(const QString &caption) const
    {
        for (QAction *item : pasteFrom()->actions())
            if (item->text() == caption)
                return item;
        return nullptr;
    }

    // Pastes the fake desktop's area `frame` through "Paste From...".
    void pasteArea(const QRect &frame)
    {
        fake->fakeWindows().setWindows({fakeWindow(1, QStringLiteral("source"), frame)});
        // The menu is not really opened, so its signal is sent by hand: the window items are made
        // in answer to it.
        emit fileMenu()->aboutToShow();
        QAction *item = pasteFromItem(QStringLiteral("source"));
        // A failed QVERIFY leaves this helper only: the test is marked as failed, but its caller
        // runs on.
        QVERIFY(item);
        item->trigger();
        h->awaitGrabs();
    }

    // Gives a null image when nothing was saved or the file is not a bitmap, so the callers' size
    // checks fail too.
    QImage savedViewport(const char *name)
    {
        const QString path = m_files.filePath(QLatin1String(name));
        chooseFileInNextSaveDialog(path);
        h->find("SaveViewport1")->trigger();
        QImage saved(path, "BMP");
        if (saved.isNull())
            qWarning("nothing readable was saved at %s", qPrintable(path));
        return saved;
    }

private slots:
    void initTestCase()
    {
        // Pasted pictures are kept in the cache folder: never the real one.
        static QTemporaryDir suiteCache;
        // The folder is static so that it lasts until the program ends; a plain local would be
        // removed when this function returns, before the first test.
        qputenv("XDG_CACHE_HOME", suiteCache.path().toUtf8());
    }

    void pasteFromListsTheWindowsFrontToBackAnewAtEachOpening()
    {
        h->show();
        TopLevelWindow minimised = fakeWindow(3, QStringLiteral("minimised"), QRect(0, 0, 9, 9));
        minimised.visible = false;
        minimised.minimised = true;
        TopLevelWindow own = fakeWindow(4, QStringLiteral("Color Info"), QRect(0, 0, 9, 9));
        own.ownWindow = true;
        fake->fakeWindows().setWindows(
            {fakeWindow(1, QStringLiteral("Entire Desktop"), QRect(0, 0, 9, 9)),
             fakeWindow(2, QStringLiteral("Tom & Jerry"), QRect(0, 0, 9, 9)), minimised, own,
             fakeWindow(5, QStringLiteral("Lupora"), QRect(0, 0, 9, 9))});

        // Of the five windows, two are left out: the one marked as the program's own and the one
        // titled "Lupora", which has no such mark. The minimised one is listed though it is not
        // visible. "&" is doubled because a menu takes a single one as the mark of an access key.
        const QStringList expected{QStringLiteral("Entire Desktop"), QStringLiteral("-"),
                                   QStringLiteral("Entire Desktop"), QStringLiteral("Tom && Jerry"),
                                   QStringLiteral("minimised")};
        emit fileMenu()->aboutToShow();
        QCOMPARE(pasteFromCaptions(), expected);
        // Opened again: the items are made anew, the window titled "Entire Desktop" too.
        emit fileMenu()->aboutToShow();
        QCOMPARE(pasteFromCaptions(), expected);

        fake->fakeWindows().setWindows({});
        emit fileMenu()->aboutToShow();
        QCOMPARE(pasteFromCaptions(),
                 (QStringList{QStringLiteral("Entire Desktop"), QStringLiteral("-")}));
    }

    void aLongTitleIsShortenedInItsMiddleAndShownWholeAsATip()
    {
        h->show();
        const QString title =
            QStringLiteral("start ") + QString(180, QLatin1Char('m')) + QStringLiteral(" end");
        fake->fakeWindows().setWindows({fakeWindow(1, title, QRect(0, 0, 9, 9))});
        emit fileMenu()->aboutToShow();
        // The window items follow the fixed ones, so the last item is the single window's.
        const QAction *item = pasteFrom()->actions().constLast();
        QVERIFY2(item->text().startsWith(QLatin1String("start ")), qPrintable(item->text()));
        QVERIFY(item->text().endsWith(QLatin1String(" end")));
        QVERIFY(item->text().contains(QChar(0x2026)));
        QCOMPARE(item->toolTip(), title);
        // A QMenu does not show its items' tips unless told to.
        QVERIFY(pasteFrom()->toolTipsVisible());
        constexpr int kNarrowMenu = 600; // the whole title would make it 1,400 pixels wide
        QVERIFY2(pasteFrom()->sizeHint().width() <= kNarrowMenu,
                 qPrintable(QString::number(pasteFrom()->sizeHint().width())));
    }

    void choosingAWindowPastesItsAreaOfTheScreenAsANewEntry()
    {
        h->show();
        const int entries = entryCount();
        // Hangs over the corner of the screen (800 x 600 where tests run without a display).
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // On an 800 x 600 screen right() is 799 and bottom() 599, so the window starts at 776,
        // 532. Of its 60 x 90 pixels, 24 x 68 lie on the screen, and these are what the entry must
        // hold.
        pasteArea(QRect(screen.right() - 23, screen.bottom() - 67, 60, 90));
        QCOMPARE(entryCount(), entries + 1);
        QVERIFY(toggle("btnPasteImage")->isDown());
        const QImage expected =
            fake->desktop().copy(screen.right() - 23, screen.bottom() - 67, 24, 68);
        QCOMPARE(h->form().viewBitmap(),
                 RenderSourceImage(expected, h->form().zoomPercent()).image);
        QVERIFY(fake->fakeWindows().calls().contains(QStringLiteral("activate 1")));
    }

    void entireDesktopPastesTheWholeScreen()
    {
        h->show();
        QAction *entireDesktop = h->find("EntireDesktop1");
        QVERIFY(entireDesktop->isEnabled());
        entireDesktop->trigger();
        h->awaitGrabs();
        QVERIFY(toggle("btnPasteImage")->isDown());
        // At 100 percent one picture pixel is one view pixel, so the bitmap's size is the grab's:
        // the screen's geometry, in logical units, times its pixel ratio.
        h->form().SetZoom(100, -1);
        QCOMPARE(h->form().viewBitmap().size(),
                 QGuiApplication::primaryScreen()->geometry().size() *
                     QGuiApplication::primaryScreen()->devicePixelRatio());
    }

    void aWindowGoneBeforeItIsChosenIsToldAndAddsNothing()
    {
        h->show();
        fake->fakeWindows().setWindows({fakeWindow(8, QStringLiteral("brief"), QRect(0, 0, 9, 9))});
        emit fileMenu()->aboutToShow();
        // The window goes after the menu was filled, so the item still stands for a window the
        // desktop no longer lists.
        fake->fakeWindows().setWindows({});
        const int entries = entryCount();
        QString message;
        readNextErrorBox(&message);
        pasteFromItem(QStringLiteral("brief"))->trigger();
        h->awaitGrabs();
        QCOMPARE(message, QStringLiteral("The window no longer exists."));
        QCOMPARE(entryCount(), entries);
    }

    void theDesktopViewIsSavedAtTheViewsSizeWithoutCrosshairs()
    {
        TForm1 &form = h->show();
        auto *view = h->find<TFlickerlessPaintBox>("PaintBox1");
        // The form grows by what the view lacks: with a view of 250 x 180, by 50 x 20. The layout
        // may follow through the event loop, hence the QTRY_COMPARE.
        form.resize(form.size() + QSize(300, 200) - view->deviceSize());
        QTRY_COMPARE(view->deviceSize(), QSize(300, 200));
        // Crosshairs are switched on first, or their absence from the file would prove nothing.
        h->find("ViewCrosshairs1")->trigger();
        fake->setCursorPos({500, 300});
        h->tick();
        const QImage saved = savedViewport("desktop.bmp");
        QCOMPARE(saved.size(), QSize(300, 200));
        // Images of different formats compare unequal, so the one read back is converted first.
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), form.viewBitmap());
    }

    void aPastedPictureIsSavedWholeAtItsZoom()
    {
        h->show();
        pasteArea(QRect(10, 20, 100, 80));
        // 100 x 80 pixels at 250 percent make 250 x 200.
        h->form().SetZoom(250, -1);
        const QImage saved = savedViewport("pasted.bmp");
        QCOMPARE(saved.size(), QSize(250, 200));
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
                 RenderSourceImage(fake->desktop().copy(10, 20, 100, 80), 250).image);

        // Ctrl+C copies the same picture.
        h->find("CopyViewport1")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                 saved.convertToFormat(QImage::Format_RGB32));
    }

    void aFileIsSavedAtItsOwnSizeWhateverTheZoom()
    {
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(qRgb(10, 120, 230));
        const QString path = m_files.filePath(QStringLiteral("picture.bmp"));
        QVERIFY(picture.save(path, "BMP"));
        // The settings are written before the window is shown, so that it starts with this file
        // and zoom.
        h->writeIni(settingsShowingFile(path, 400).text());
        h->show();
        h->waitForPictures();
        QVERIFY(toggle("btnOpenFile")->isDown());
        QCOMPARE(h->form().zoomPercent(), 400);
        // Scaled by the zoom of 400 percent, the picture would be 2560 x 1920.
        QCOMPARE(savedViewport("file.bmp").size(), QSize(640, 480));
    }

    void theTypedExtensionOrElseTheChoiceDecidesTheFormat_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("format");
        const QString bmp = QStringLiteral("Bitmaps (*.bmp)");
        const QString png = QStringLiteral("PNG Image (*.png)");
        QTest::newRow("PNG chosen: its extension added")
            << "as-png" << png << "as-png.png" << QByteArray("PNG");
        QTest::newRow(".png typed under Bitmaps")
            << "typed.png" << bmp << "typed.png" << QByteArray("PNG");
        QTest::newRow(".bmp typed under PNG")
            << "typed.bmp" << png << "typed.bmp" << QByteArray("BMP");
    }
    void theTypedExtensionOrElseTheChoiceDecidesTheFormat()
    {
        QFETCH(QString, typed);
        QFETCH(QString, choice);
        QFETCH(QString, written);
        QFETCH(QByteArray, format);
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(qRgb(200, 30, 90));
        const QString path = m_files.filePath(QStringLiteral("shown.bmp"));
        QVERIFY(picture.save(path, "BMP"));
        h->writeIni(settingsShowingFile(path, 200).text());
        h->show();
        h->waitForPictures();
        chooseFileInNextSaveDialog(m_files.filePath(typed), choice);
        h->find("SaveViewport1")->trigger();
        // No second extension may follow the expected name, as in "typed.png.bmp".
        QVERIFY(QDir(m_files.path()).entryList({written + QStringLiteral(".*")}).isEmpty());
        QImageReader reader(m_files.filePath(written));
        // The format is read from the content, so that the file's extension cannot hide a wrong
        // one.
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), format.toLower());
        const QImage saved = reader.read();
        QCOMPARE(saved.size(), QSize(64, 48));
        QCOMPARE(saved.pixel(10, 10), qRgb(200, 30, 90));
    }

    void aPictureTooLargeForABitmapIsRefusedWithItsSize()
    {
        h->show();
        QImage large(1000, 800, QImage::Format_RGB32);
        large.fill(Qt::darkCyan);
        QGuiApplication::clipboard()->setImage(large);
        h->paste();
        // That is 819,200,000 pixels: 3,276,800,000 bytes at four bytes each and 2,457,600,000 at
        // three, both past 2,147,483,648.
        h->form().SetZoom(3200, -1); // 32000 x 25600: over 2 GiB of pixels
        QString message;
        readNextErrorBox(&message);
        bool asked = false;
        // The QPointer turns null if the poll has answered and deleted itself, which makes the
        // delete below harmless. When no dialog came, that delete stops the poll before it can
        // reject a later test's save dialog.
        const QPointer<QTimer> fileDialog =
            answerNext<QFileDialog>("SavePictureDialog1", [&asked](QFileDialog *dialog) {
                asked = true;
                dialog->reject();
            });
        h->find("SaveViewport1")->trigger();
        delete fileDialog.data();
        QVERIFY2(message.contains(QStringLiteral("32000 x 25600")), qPrintable(message));
        QVERIFY(!asked); // refused before a file name was asked for
    }

    void aFileThatCannotBeWrittenIsToldAndLeavesNothing()
    {
        h->show();
        // A folder stands where the file would go.
        const QString folder = m_files.filePath(QStringLiteral("unwritable"));
        const QString path = folder + QStringLiteral("/taken.bmp");
        // The folder "inside" keeps "taken.bmp" from being empty, so it cannot be replaced like an
        // empty folder.
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
        QString message;
        readNextErrorBox(&message);
        chooseFileInNextSaveDialog(path);
        h->find("SaveViewport1")->trigger();
        QVERIFY2(message.contains(QStringLiteral("taken.bmp")), qPrintable(message));
        QVERIFY(QFileInfo(path).isDir());
        // Hidden files are listed too, as a temporary file left behind could be one.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A picture smaller than a file's write buffer fails only when the buffer is flushed: the
    // fault once reported success, left an empty file and lost the one it replaced.
    void aFullDiskKeepsTheReplacedFileAndTellsWhy()
    {
        h->show();
        pasteArea(QRect(10, 20, 40, 30));
        const QString folder = m_files.filePath(QStringLiteral("full disk"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/kept.bmp");
        // The old content is longer than the limit set below, so it is written, and its file
        // closed, before the limit applies.
        const QByteArray old(2000, 'o');
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(old), old.size());
        }
        QString message;
        readNextErrorBox(&message);
        chooseFileInNextSaveDialog(path);
        {
            // The limit lasts for this block alone, so that it bears on the save and not on the
            // files written afterwards.
            const FileSizeLimit diskFull(1024);
            h->find("SaveViewport1")->trigger();
        }
        QVERIFY2(message.contains(QStringLiteral("kept.bmp")), qPrintable(message));
        // This is the system's own text for a write past the limit: the box must give the cause
        // besides the file's name.
        QVERIFY2(message.contains(QStringLiteral("File too large")), qPrintable(message));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        // The kept file must stand alone: a half-written temporary one beside it would fail this.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("kept.bmp")});
    }
};

} // namespace lupora

// Makes the QApplication that the widgets need, then runs the slots in the order they are
// declared.
QTEST_MAIN(lupora::CaptureExportTest)
#include "CaptureExportTest.moc"
