// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The history list as a user meets it, over a fake desktop: opening several files, pasting,
// removing and clearing entries, the thumbnail sizes, and the entries a settings file brings
// back with their zoom and scroll position.
#include "FakeDesktopFixture.h"
#include "ModalAnswers.h"
#include "controls/FlickerlessPaintBox.h"
#include "controls/NewScrollBox.h"
#include "dialogs/PicturePreview.h"
#include "graphics/ZoomedPicture.h"
#include "history/TempFileNames.h"
#include "support/FileSizeLimit.h"
#include "support/SettingsFileBuilder.h"
#include "support/TestPictures.h"

#include <QBuffer>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QUrl>
#include <QtEndian>

namespace lupora {

using namespace lupora::testing;

namespace {

// The settings of an earlier run whose history lists `entries`.
QByteArray settingsListing(bool saveHistory, const QStringList &entries,
                           const QStringList &detailLines, int selected)
{
    // A detail line reads "path,Z=zoom,H=horizontal,V=vertical", for example
    // "a.png,Z=400,H=40,V=20". Entries and lines are separate lists, so an entry can be stored
    // without a line.
    return historySettings(entries, detailLines, selected)
        .flag(QStringLiteral("SaveHistory1_Checked"), saveHistory)
        .text();
}

} // namespace

// The fixture builds a new harness before each test, but the window appears with start(), which
// leaves a test room to write a settings file first. Most steps go through the window's own
// actions, menus and list. The results are read back from the list, the view, the private cache
// folder and the settings file written when the window closes. m_files lives as long as the suite,
// so a file name used by two tests is overwritten by the later one.
class HistoryCommandsTest : public FakeDesktopFixture
{
    Q_OBJECT

    QTemporaryDir m_files;
    std::unique_ptr<QTemporaryDir> m_cache; // XDG_CACHE_HOME of the window under test

    QListView *history() const { return h->find<QListView>("lbHistory"); }
    int entryCount() const { return history()->model()->rowCount(); }
    // Without a current entry the index is invalid and its row is -1, the same value that
    // selectRow() takes for no entry.
    int currentRow() const { return history()->currentIndex().row(); }
    // Picks a row of the list as the user does; -1 picks none.
    // Selects the history entry `row` as a click does, and waits for its picture.
    void selectRow(int row)
    {
        // For -1 the model gives an invalid index, which clears the current entry.
        history()->setCurrentIndex(history()->model()->index(row, 0));
        h->waitForPictures();
    }
    QRect rowRect(int row) const
    {
        // The rectangle is in viewport coordinates, so its top depends on how far the list is
        // scrolled.
        return history()->visualRect(history()->model()->index(row, 0));
    }
    TFlickerlessPaintBox *view() const { return h->find<TFlickerlessPaintBox>("PaintBox1"); }
    TNewScrollBox *scrollBox() const { return h->find<TNewScrollBox>("ScrollBox1"); }
    QPoint scroll() const
    {
        return {scrollBox()->horizontalScrollBar()->value(),
                scrollBox()->verticalScrollBar()->value()};
    }

    // Starts the window with a private temporary folder of its own, and waits for the picture
    // of the entry it shows.
    TForm1 &start()
    {
        // Replacing the old folder deletes it with its contents. The window that used it is gone
        // by then, as the fixture's cleanup() runs between tests. Counts of temporary pictures
        // rely on the new folder being empty.
        m_cache = std::make_unique<QTemporaryDir>();
        // Set before the window is shown, so that its kept pictures land in this folder and not in
        // the one of the suite.
        qputenv("XDG_CACHE_HOME", m_cache->path().toUtf8());
        TForm1 &form = h->show();
        h->waitForPictures();
        return form;
    }

    QString writePicture(const QString &name, const QImage &picture)
    {
        // The ending of the name picks the file format. Tests compare the view with the picture
        // pixel by pixel, so the name needs the ending of a lossless format such as PNG or BMP.
        const QString path = m_files.filePath(name);
        if (!picture.save(path))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    QStringList entryPaths() const
    {
        // The text of an entry carries one character in front of the path, which mid(1) drops.
        QStringList paths;
        for (int i = 0; i < entryCount(); ++i)
            paths << history()->model()->index(i, 0).data().toString().mid(1);
        return paths;
    }

    // The temporary pictures in the private folder, by name.
    QStringList temporaryPictures() const
    {
        return QDir(TempFolder())
            .entryList({QLatin1Char('*') + QLatin1String(kTempPictureEnding)}, QDir::Files,
                       QDir::Name);
    }

    QAction *zoomItem(const QString &caption) const
    {
        // The caption must match exactly, including the space in "300 %". Callers trigger the
        // result directly, so they have to ask for a caption that the menu holds.
        for (QAction *item : zoomMenu()->actions())
            if (item->text() == caption)
                return item;
        return nullptr;
    }

    void openFiles(const QStringList &paths)
    {
        // The answer has to be armed before the trigger, which does not return until the dialog is
        // closed. An empty list of paths cancels the dialog.
        const QPointer<QTimer> answer = chooseFilesInNextOpenDialog(paths);
        h->find("actOpenFile")->trigger();
        QVERIFY2(answered(answer), "no open dialog came");
        // If the timer is already gone, the QPointer is null and delete does nothing. Otherwise
        // this keeps it from acting on a later dialog.
        delete answer.data();
        h->waitForPictures();
    }

    // Whether the window takes a drag that brings `data`.
    bool dragEnters(const QMimeData &data)
    {
        // The event keeps a pointer to the data and does not own it, so the caller's object must
        // outlive the call. sendEvent() delivers at once, which is why the answer can be read
        // straight after it.
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction | Qt::MoveAction, &data,
                              Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&h->form(), &enter);
        return enter.isAccepted();
    }

    // The CRC of a PNG chunk.
    static quint32 crc32(const QByteArray &bytes)
    {
        // The register starts with all bits set and is inverted at the end, as PNG requires. The
        // bytes to pass are the chunk's type and its data, without the length before them.
        quint32 crc = 0xffffffff;
        for (const char byte : bytes) {
            // The cast matters where char is signed: the byte 0x89 would otherwise widen to
            // 0xffffff89 and change the upper 24 bits too.
            crc ^= quint8(byte);
            // The mask replaces a branch: 0u - 1 is 0xffffffff and lets the polynomial through,
            // while 0u - 0 is 0 and leaves a plain shift.
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xedb88320 & (0u - (crc & 1)));
        }
        return ~crc;
    }

    static QByteArray pngBytes(const QImage &picture)
    {
        QByteArray bytes;
        // The buffer writes straight into the byte array, so the bytes are complete once save()
        // returns.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        return bytes;
    }

    void pasteImage(const QImage &picture)
    {
        // The clipboard counts only while no pasted entry is selected. With one selected, paste()
        // takes the shown picture again and the argument goes unused.
        QGuiApplication::clipboard()->setImage(picture);
        h->paste();
    }

    // Runs "Clear history" as the popup menu offers it; `answer` is used if a question comes.
    bool clearHistory(QMessageBox::StandardButton answer)
    {
        // Returns whether a question came, which is how callers tell a silent clearing from one
        // that asked.
        QString question;
        const QPointer<QTimer> answerer = answerNextQuestion(answer, &question);
        // The menu is not opened here, so its signal is sent by hand. It brings the commands'
        // enabled state up to date, and trigger() does nothing on a disabled action.
        emit h->find<QMenu>("PopupMenu1")->aboutToShow();
        h->find("Clearhistory1")->trigger();
        const bool asked = answered(answerer);
        // When no question came the timer is still waiting, and it would answer the next box of
        // the test.
        delete answerer.data();
        if (asked && !question.startsWith(QStringLiteral(
                         "Are you sure that you want to clear all of the history items?")))
            qWarning() << "unexpected question" << question;
        return asked;
    }

private slots:
    void initTestCase()
    {
        // Nothing of this suite may reach the real cache, whatever a test does first.
        static QTemporaryDir suiteCache;
        // This runs once, before the fixture builds its first window. The folder is static so that
        // it outlasts the test object, and start() puts a folder per test in its place.
        qputenv("XDG_CACHE_HOME", suiteCache.path().toUtf8());
    }

    void openingThreeFilesListsThemInTheirOrderAndShowsTheLast()
    {
        start();
        typeKeys("+"); // 250 %: the files must come in at 100 % whatever the zoom was
        // The three sizes differ, so the size of the view alone tells which file is on show.
        const QStringList files{writePicture("1-wide.png", numberedPicture(60, 20)),
                                writePicture("2-tall.bmp", numberedPicture(20, 50, 1)),
                                writePicture("3-square.png", numberedPicture(30, 30, 2))};
        QVERIFY(!h->find<QWidget>("Panel2")->isVisible());
        openFiles(files);
        QCOMPARE(entryPaths(), files);
        QCOMPARE(currentRow(), 2);
        // The label counts from zero: the last of three files is "2".
        QCOMPARE(h->find<QLabel>("lblHistoryItemIndex")->text(), QStringLiteral("2"));
        QCOMPARE(h->form().zoomPercent(), 100);
        QCOMPARE(tickedCaptions(zoomMenu()), QStringList{QStringLiteral("100 %")});
        QCOMPARE(view()->size(), QSize(30, 30));
        QCOMPARE(h->form().viewBitmap(), numberedPicture(30, 30, 2));
        QVERIFY(toggle("btnOpenFile")->isDown());
        QVERIFY(h->find("actOpenFile")->isChecked());
        QVERIFY(!toggle("btnDesktop")->isDown());
        QVERIFY(!toggle("btnPasteImage")->isDown());
        QVERIFY(history()->isVisible());
        QVERIFY(view()->isVisible());
        QCOMPARE(statusBar()->panelText(1), QStringLiteral("File: \"%1\"").arg(files[2]));
        QVERIFY(temporaryPictures().isEmpty()); // files are listed as they are, never copied

        // Picking the first entry shows it at the zoom it was left at.
        selectRow(0);
        QCOMPARE(h->form().viewBitmap(), numberedPicture(60, 20));
        QCOMPARE(view()->size(), QSize(60, 20));
    }

    void theOpenDialogPreviewsThePictureChosenInIt()
    {
        start();
        const QString picture = writePicture("chosen.png", numberedPicture(30, 20));
        QString caption;
        // The first function picks the dialog to answer and the second acts on it while trigger()
        // below is still waiting for the dialog to close.
        const QPointer<QTimer> answer = answerNextModal<QFileDialog>(
            [](QFileDialog *dialog) { return dialog->acceptMode() == QFileDialog::AcceptOpen; },
            [&caption, picture](QFileDialog *dialog) {
                auto *preview = dialog->findChild<PicturePreview *>();
                if (preview) {
                    // The spy is in place before the file is announced. wait() counts a signal
                    // that arrives after it has begun, so the preview has to report from the event
                    // loop and not within the emit.
                    QSignalSpy shown(preview, &PicturePreview::shown);
                    emit dialog->currentChanged(picture);
                    if (shown.wait())
                        caption = preview->caption();
                }
                // The dialog is closed whether or not a preview was found, or trigger() would not
                // return. A missing preview leaves the caption empty and fails the comparison at
                // the end.
                dialog->reject();
            });
        h->find("actOpenFile")->trigger();
        QVERIFY2(answered(answer), "no open dialog came");
        delete answer.data();
        QCOMPARE(caption, QStringLiteral("30 x 20"));
    }

    void theFirstPictureInWindowModeShowsTheHistoryColumn_data()
    {
        QTest::addColumn<bool>("paste");
        QTest::newRow("an opened file") << false;
        QTest::newRow("a pasted picture") << true;
    }

    void theFirstPictureInWindowModeShowsTheHistoryColumn()
    {
        QFETCH(bool, paste);
        start();
        QWidget *column = h->find<QWidget>("Panel2");
        QVERIFY(!column->isVisible());
        // Both ways of adding a picture start from an empty history with the column hidden, so the
        // column's appearance is due to this one entry.
        if (paste)
            pasteImage(numberedPicture(10, 10));
        else
            openFiles({writePicture("one.png", numberedPicture(10, 10))});
        QCOMPARE(entryCount(), 1);
        QVERIFY(column->isVisible());
    }

    void cancellingTheOpenDialogPutsTheTogglesBack_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::newRow("the desktop was on show") << "actDesktop";
        QTest::newRow("a pasted picture was on show") << "actPasteImage";
        QTest::newRow("a file was on show") << "actOpenFile";
    }

    // The row names the action that was on show. Its toggle must be down after the cancel and the
    // other two up, although triggering the open command had asked for a different source.
    void cancellingTheOpenDialogPutsTheTogglesBack()
    {
        QFETCH(QString, shown);
        start();
        if (shown == QLatin1String("actPasteImage"))
            pasteImage(numberedPicture(12, 8));
        if (shown == QLatin1String("actOpenFile"))
            openFiles({writePicture("shown.png", numberedPicture(12, 8))});
        // copy() gives the picture pixels of its own, so that nothing drawn by the window later
        // can change what is compared.
        const QImage before = h->form().viewBitmap().copy();
        openFiles({});
        const struct
        {
            const char *action;
            const char *toggle;
        } sources[] = {{"actDesktop", "btnDesktop"},
                       {"actPasteImage", "btnPasteImage"},
                       {"actOpenFile", "btnOpenFile"}};
        for (const auto &source : sources) {
            const bool down = shown == QLatin1String(source.action);
            QVERIFY2(h->find(source.action)->isChecked() == down, source.action);
            QVERIFY2(toggle(source.toggle)->isDown() == down, source.toggle);
        }
        // The timer has to be running in all three cases, also while a still picture is on show.
        QVERIFY(h->find<WindowTimer>("Timer1")->isEnabled());
        QCOMPARE(entryCount(), shown == QLatin1String("actDesktop") ? 0 : 1);
        // The live desktop is left out, as its view is drawn anew and need not equal the earlier
        // one.
        if (shown != QLatin1String("actDesktop"))
            QCOMPARE(h->form().viewBitmap(), before);
    }

    void eachPasteMakesAPrivateFileAndAnEntry()
    {
        start();
        const QImage first = numberedPicture(16, 9);
        const QImage second = numberedPicture(9, 16, 3);
        pasteImage(first);
        // While a pasted entry is selected, pasting takes it again, whatever the clipboard holds.
        pasteImage(second);
        // With no entry selected, the next paste reads the clipboard again and gets the second
        // picture.
        selectRow(-1);
        pasteImage(second);
        const QStringList paths = entryPaths();
        QCOMPARE(paths.size(), 3);
        // A set drops duplicates, so three members mean that the pastes did not share a file.
        QCOMPARE(QSet<QString>(paths.begin(), paths.end()).size(), 3);
        for (const QString &path : paths) {
            QCOMPARE(QFileInfo(path).absolutePath(), TempFolder());
            QVERIFY(path.endsWith(QLatin1String(kTempPictureEnding)));
            // The mask keeps the rights of the group and of others. An empty result means that
            // only the owner can read or write the picture.
            QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::WriteGroup |
                                                      QFile::ReadOther | QFile::WriteOther),
                     QFile::Permissions());
        }
        QCOMPARE(temporaryPictures().size(), 3);
        // QImage compares the format as well as the pixels, and a PNG may load in another format
        // than it was saved from, hence the conversion.
        QCOMPARE(QImage(paths[0]).convertToFormat(QImage::Format_RGB32), first);
        // The second paste holds the first picture, although the clipboard already had the other
        // one.
        QCOMPARE(QImage(paths[1]).convertToFormat(QImage::Format_RGB32), first);
        QCOMPARE(QImage(paths[2]).convertToFormat(QImage::Format_RGB32), second);
        QCOMPARE(currentRow(), 2);
        QVERIFY(toggle("btnPasteImage")->isDown());
        QCOMPARE(statusBar()->panelText(1), QStringLiteral("Clipboard image"));
        QCOMPARE(h->form().zoomPercent(), 100);
        QCOMPARE(h->form().viewBitmap(), second);
    }

    void pastingWithoutAPictureTellsAndAddsNothing_data()
    {
        QTest::addColumn<QByteArray>("mimeType");
        QTest::addColumn<QByteArray>("bytes");
        // The flag serves twice: the paste command is enabled in exactly the row that ends with an
        // error box. A GIF is offered by its type and fails when read, while text is not offered
        // at all.
        QTest::addColumn<bool>("errorBox");
        QTest::newRow("a GIF that cannot be read")
            << QByteArray("image/gif") << QByteArray("GIF89a broken") << true;
        QTest::newRow("only text: the command is unavailable")
            << QByteArray("text/plain") << QByteArray("hello") << false;
    }

    void pastingWithoutAPictureTellsAndAddsNothing()
    {
        QFETCH(QByteArray, mimeType);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, errorBox);
        start();
        auto *data = new QMimeData;
        data->setData(QString::fromLatin1(mimeType), bytes);
        // The clipboard takes ownership of the data, so the test must not delete it.
        QGuiApplication::clipboard()->setMimeData(data);
        QCOMPARE(h->find("actPasteImage")->isEnabled(), errorBox);

        QString message;
        const QPointer<QTimer> reader = readNextErrorBox(&message);
        h->paste();
        QCOMPARE(answered(reader), errorBox);
        // In the text row no box came, and the reader is still waiting.
        delete reader.data();
        if (errorBox)
            QVERIFY2(message.endsWith(QLatin1Char('.')), qPrintable(message));
        QCOMPARE(entryCount(), 0);
        QVERIFY(temporaryPictures().isEmpty());
        QVERIFY(!h->find<QWidget>("Panel2")->isVisible());
    }

    void aPastedPictureIsDecodedAfterTheCommandHasReturned()
    {
        start();
        QImage picture = numberedPicture(30, 20);
        auto *data = new QMimeData;
        data->setData(QStringLiteral("image/png"), pngBytes(picture));
        QGuiApplication::clipboard()->setMimeData(data);
        // The action is triggered directly, and no events run before the next line. The count
        // there is still 0 because the decoding waits for the event loop, which QTRY_COMPARE then
        // runs.
        h->find("actPasteImage")->trigger();
        QCOMPARE(entryCount(), 0); // the window went back to its events first
        QTRY_COMPARE(entryCount(), 1);
        QCOMPARE(h->form().viewBitmap(), picture);
    }

    void aPastedPictureOverTheBudgetIsRefusedWithItsSize_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("bytes");
        // 3.6 GB as a working bitmap: more than any budget.
        QByteArray png = pngBytes(numberedPicture(4, 4));
        // The signature takes 8 bytes, the chunk's length 4 and its type 4, so the width starts at
        // 16 and the height at 20. PNG stores both in big-endian order.
        qToBigEndian<quint32>(30000, png.data() + 16); // IHDR's width and height
        qToBigEndian<quint32>(30000, png.data() + 20);
        // The checksum covers the 4 bytes of the type and the 13 of the data, 17 from offset 12,
        // and sits behind them at 29. Left as it was, it would make the header count as damaged
        // before its size mattered.
        qToBigEndian<quint32>(crc32(png.mid(12, 17)), png.data() + 29);
        QTest::newRow("a format of our own") << QStringLiteral("image/png") << png;
        // The header stands without any pixels: the size in it must be enough for the refusal.
        QTest::newRow("a type only Qt reads")
            << QStringLiteral("image/x-portable-pixmap") << QByteArray("P6\n30000 30000\n255\n");
    }

    void aPastedPictureOverTheBudgetIsRefusedWithItsSize()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, bytes);
        start();
        auto *data = new QMimeData;
        data->setData(type, bytes);
        QGuiApplication::clipboard()->setMimeData(data);
        // The command goes by the type on offer, so it is enabled here and the size is refused
        // during the paste.
        QVERIFY(h->find("actPasteImage")->isEnabled());
        QString message;
        const QPointer<QTimer> reader = readNextErrorBox(&message);
        h->paste();
        QVERIFY(answered(reader));
        QCOMPARE(message, QStringLiteral("The picture on the clipboard cannot be pasted: too large "
                                         "for the memory available: 30000 x 30000."));
        QCOMPARE(entryCount(), 0);
        QVERIFY(temporaryPictures().isEmpty()); // no kept picture was written
    }

    void pastingASelectedPasteAgainTakesItAtItsZoom()
    {
        start();
        const QImage picture = numberedPicture(40, 30);
        pasteImage(picture);
        zoomItem(QStringLiteral("300 %"))->trigger();
        QCOMPARE(h->form().zoomPercent(), 300);
        QCOMPARE(view()->size(), QSize(120, 90));
        // The expected picture comes from the program's own renderer: 40 x 30 at 300 % gives 120 x
        // 90.
        const QImage atThreeHundred = RenderSourceImage(picture, 300).image;
        QCOMPARE(atThreeHundred.size(), QSize(120, 90));

        // The clipboard no longer matters: what is shown is pasted again.
        QGuiApplication::clipboard()->clear();
        QVERIFY(h->find("actPasteImage")->isEnabled());
        h->paste();
        QCOMPARE(entryCount(), 2);
        QCOMPARE(currentRow(), 1);
        // The new entry holds the enlarged pixels themselves. It therefore shows 120 x 90 at 100
        // %, where the first entry needs 300 % for the same view.
        QCOMPARE(h->form().zoomPercent(), 100);
        QCOMPARE(tickedCaptions(zoomMenu()), QStringList{QStringLiteral("100 %")});
        QCOMPARE(view()->size(), QSize(120, 90));
        QCOMPARE(h->form().viewBitmap(), atThreeHundred);
        QCOMPARE(QImage(entryPaths()[1]).convertToFormat(QImage::Format_RGB32), atThreeHundred);
        QCOMPARE(scroll(), QPoint(0, 0));

        // The first entry kept its zoom.
        selectRow(0);
        QCOMPARE(h->form().zoomPercent(), 300);
        QCOMPARE(h->form().viewBitmap(), atThreeHundred);
    }

    void clearingAsksOnlyForMoreThanThreeEntries()
    {
        start();
        // After the first round a pasted entry is selected, so the later rounds paste that picture
        // again. The test needs the number of entries, not different pictures.
        for (int i = 0; i < 3; ++i)
            pasteImage(numberedPicture(8, 8, i));
        // The answer No goes unused, since three entries are cleared without a question.
        QVERIFY(!clearHistory(QMessageBox::No));
        QCOMPARE(entryCount(), 0);
        QVERIFY(temporaryPictures().isEmpty());

        for (int i = 0; i < 4; ++i)
            pasteImage(numberedPicture(8, 8, i));
        const QStringList four = entryPaths();
        // The fourth entry brings the question, and No must leave the entries, their files and the
        // selection as they were.
        QVERIFY(clearHistory(QMessageBox::No));
        QCOMPARE(entryPaths(), four);
        QCOMPARE(temporaryPictures().size(), 4);
        QCOMPARE(currentRow(), 3);

        QVERIFY(clearHistory(QMessageBox::Yes));
        QCOMPARE(entryCount(), 0);
        // isVisibleTo() asks whether the list itself was hidden, whatever the state of the column
        // around it.
        QVERIFY(history()->isVisibleTo(h->find<QWidget>("Panel2")));
        for (const QString &path : four)
            QVERIFY2(!QFile::exists(path), qPrintable(path));
        // The lines of the deleted pictures go at the next save.
        h->form().close();
        QVERIFY2(!h->readIni().contains(QLatin1String(kTempPictureEnding)),
                 qPrintable(h->readIni()));
    }

    void removingTheSelectedEntryLeavesNoSelection()
    {
        start();
        const QStringList files{writePicture("a.png", numberedPicture(20, 20)),
                                writePicture("b.png", numberedPicture(20, 20, 1))};
        openFiles(files);
        pasteImage(numberedPicture(5, 5));
        QCOMPARE(entryCount(), 3);
        // The path is kept now, because the entry is gone from the list when its file is looked
        // for.
        const QString pasted = entryPaths()[2];
        QMenu *popup = h->find<QMenu>("PopupMenu1");
        emit popup->aboutToShow();
        QVERIFY(h->find("Removefromhistory1")->isEnabled());
        selectRow(1);
        h->find("Removefromhistory1")->trigger();
        QCOMPARE(entryPaths(), QStringList({files[0], pasted}));
        QCOMPARE(currentRow(), -1);
        // Qt keeps the current entry and the selection apart, so an empty current row does not
        // prove that nothing is selected.
        QVERIFY(history()->selectionModel()->selectedIndexes().isEmpty());
        QCOMPARE(h->form().viewBitmap(), numberedPicture(20, 20, 1)); // the view keeps it

        // The commands' state is refreshed when the menu is about to show, so the signal has to be
        // sent again after each change.
        emit popup->aboutToShow();
        QVERIFY(!h->find("Removefromhistory1")->isEnabled());
        QVERIFY(h->find("Clearhistory1")->isEnabled());

        // A removed pasted entry takes its private file along; an opened file is never deleted.
        selectRow(1);
        // Row 1 is now the pasted picture, which moved up when the second file was removed.
        emit popup->aboutToShow();
        h->find("Removefromhistory1")->trigger();
        QCOMPARE(entryPaths(), QStringList{files[0]});
        QVERIFY(!QFile::exists(pasted));
        QVERIFY(!clearHistory(QMessageBox::No));
        QVERIFY(QFile::exists(files[0]));
        emit popup->aboutToShow();
        QVERIFY(!h->find("Removefromhistory1")->isEnabled());
        QVERIFY(!h->find("Clearhistory1")->isEnabled());
    }

    void thumbnailSizesKeepTheSelectionAndTheirTicks()
    {
        start();
        openFiles({writePicture("a.png", numberedPicture(20, 20)),
                   writePicture("b.png", numberedPicture(30, 10))});
        selectRow(0);
        // Rows start at the medium height. The check is retried because the list may lay out its
        // rows later.
        QTRY_COMPARE(rowRect(1).height(), 64);
        const struct
        {
            const char *item;
            int height;
        } sizes[] = {
            {"SmallThumbnails1", 24}, {"LargeThumbnails1", 128}, {"MediumThumbnails1", 64}};
        // The order ends with the medium size, so choosing the large one after the loop is a real
        // change for the settings file to record.
        for (const auto &size : sizes) {
            QAction *item = h->find(size.item);
            const bool ticked = item->isChecked();
            item->trigger();
            // Choosing a size must leave the tick of its item as it was, ticked or not.
            QCOMPARE(item->isChecked(), ticked);
            QCOMPARE(currentRow(), 0);
            QCOMPARE(rowRect(0).height(), size.height);
            // The second row begins where the first ends: with small thumbnails row 0 covers 0 to
            // 23 and row 1 starts at 24. This holds while the list is scrolled to its top.
            QCOMPARE(rowRect(1).top(), size.height);
        }
        h->find("LargeThumbnails1")->trigger();
        h->form().close();
        QVERIFY(h->readIni().contains(QStringLiteral("lbHistory_ItemHeight=128\n")));
    }

    void storedEntriesWithoutSaveHistoryAreDropped()
    {
        const QString path = writePicture("kept.png", numberedPicture(20, 20));
        // The settings must be on disk before start(), when the window reads them. The listed file
        // exists, so the entry is dropped because of the flag and not for want of its picture.
        h->writeIni(settingsListing(false, {path}, {path + ",Z=300,H=0,V=0"}, 0));
        start();
        QCOMPARE(entryCount(), 0);
        QVERIFY(!h->find<QWidget>("Panel2")->isVisible());
        QVERIFY(toggle("btnDesktop")->isDown());
    }

    void storedEntriesComeBackWithTheirZoomAndScroll_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QPoint>("position");
        // The numbers repeat the stored line, "Z=400,H=40,V=20". A stored zoom is percent and the
        // two offsets are scroll bar values.
        QTest::newRow("an entry with its line") << 0 << 400 << QPoint(40, 20);
        QTest::newRow("an entry without a line is shown at the lowest zoom")
            << 1 << 5 << QPoint(0, 0);
    }

    void storedEntriesComeBackWithTheirZoomAndScroll()
    {
        QFETCH(int, selected);
        QFETCH(int, zoom);
        QFETCH(QPoint, position);
        const QString withLine = writePicture("with line.png", numberedPicture(200, 150));
        const QString withoutLine = writePicture("without line.png", numberedPicture(300, 200));
        const QString gone = m_files.filePath(QStringLiteral("gone.png"));
        // The missing file stands between the other two and is dropped. The second picture thus
        // moves from place 2 to row 1, and the selected number 1 means that row.
        h->writeIni(settingsListing(true, {withLine, gone, withoutLine},
                                    {withLine + ",Z=400,H=40,V=20"}, selected));
        start();
        QCOMPARE(entryPaths(), QStringList({withLine, withoutLine}));
        QCOMPARE(currentRow(), selected);
        QCOMPARE(h->form().zoomPercent(), zoom);
        QVERIFY(toggle("btnOpenFile")->isDown());
        QCOMPARE(scroll(), position);
        QVERIFY(h->find<QWidget>("Panel2")->isVisible());
    }

    void zoomingKeepsThePointAndAnEntryComesBackWhereItWasLeft()
    {
        start();
        const QString first = writePicture("first.png", numberedPicture(300, 200));
        const QString second = writePicture("second.png", numberedPicture(50, 40, 1));
        openFiles({first, second});
        selectRow(0);
        zoomItem(QStringLiteral("200 %"))->trigger();
        QScrollBar *horizontal = scrollBox()->horizontalScrollBar();
        QScrollBar *vertical = scrollBox()->verticalScrollBar();
        // triggerAction() moves the bar as a click on its arrow does and emits actionTriggered,
        // which setValue() would not.
        for (int i = 0; i < 3; ++i) {
            horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        }
        const QPoint at200 = scroll();
        // Without this check a view that did not scroll would pass below, since twice zero is
        // zero.
        QVERIFY(at200.x() > 0 && at200.y() > 0);
        zoomItem(QStringLiteral("400 %"))->trigger();
        // The picture doubles in size between the two zooms, so the offset of a point doubles too:
        // a point 30 pixels in at 200 % lies 60 pixels in at 400 %.
        QCOMPARE(scroll(), at200 * 2); // the same picture point at the top-left corner

        // Another entry shown at another zoom, then this one again: where it was left.
        selectRow(1);
        QCOMPARE(h->form().zoomPercent(), 100);
        selectRow(0);
        QCOMPARE(h->form().zoomPercent(), 400);
        QCOMPARE(scroll(), at200 * 2);
    }

    void theListFillsTheHistoryColumnAndItsRowsFitBesideTheScrollBar()
    {
        start();
        QStringList files;
        for (int i = 0; i < 12; ++i) // more rows than the column shows: a vertical bar
            files << writePicture(QStringLiteral("%1.png").arg(i), numberedPicture(80, 40, i));
        openFiles(files);
        QWidget *column = h->find<QWidget>("Panel2");
        QListView *list = history();
        const QWidget *label = h->find<QLabel>("Label1");
        // The list takes the column's full width and whatever height the label above it leaves.
        QCOMPARE(list->geometry(),
                 QRect(0, label->height(), column->width(), column->height() - label->height()));
        QTRY_VERIFY(list->verticalScrollBar()->isVisible());
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        // A hidden bar could still have a range, so the maximum shows that there is nothing to
        // scroll sideways.
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
        // The viewport's width leaves out the vertical bar, which was made visible first, so rows
        // measured against it do not run under the bar.
        for (int row = 0; row < entryCount(); ++row)
            QVERIFY(rowRect(row).width() <= list->viewport()->width());
    }

    void anEntryStoredAtItsFarCornerComesBackThereAtStart()
    {
        const QString large = writePicture("large.png", numberedPicture(900, 800));
        // The picture is 900 x 800 at 100 %, so an offset of 5000 lies beyond both ranges and has
        // to end at each bar's maximum.
        h->writeIni(settingsListing(true, {large}, {large + ",Z=100,H=5000,V=5000"}, 0));
        start();
        QScrollBar *horizontal = scrollBox()->horizontalScrollBar();
        QScrollBar *vertical = scrollBox()->verticalScrollBar();
        QTRY_VERIFY(horizontal->isVisible() && vertical->isVisible());
        // With empty ranges the corner would be (0, 0) and the comparison below would prove
        // nothing.
        QVERIFY(horizontal->maximum() > 0 && vertical->maximum() > 0);
        QCOMPARE(scroll(), QPoint(horizontal->maximum(), vertical->maximum()));
    }

    void onlyTheSelectedEntryRecordsZoomAndScroll()
    {
        start();
        const QString first = writePicture("first.png", numberedPicture(200, 150));
        const QString second = writePicture("second.png", numberedPicture(200, 150, 1));
        openFiles({first, second});
        selectRow(0);
        zoomItem(QStringLiteral("400 %"))->trigger();
        QScrollBar *horizontal = scrollBox()->horizontalScrollBar();
        QScrollBar *vertical = scrollBox()->verticalScrollBar();
        // Two steps across and one down make the offsets differ, so that a mix-up of H and V in
        // the settings would show.
        horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        const QPoint kept = scroll();
        QVERIFY(kept.x() > 0 && kept.y() > 0);

        // Without a selection, scrolling belongs to no entry.
        h->find("Removefromhistory1")->trigger();
        // The removed entry leaves its picture in the view, which is why the bars still move.
        horizontal->triggerAction(QAbstractSlider::SliderPageStepAdd);
        vertical->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QVERIFY(scroll().x() > kept.x() && scroll().y() > kept.y());

        h->form().close();
        const QString ini = h->readIni();
        // The line of an opened file outlives its entry in the list. It holds the offsets from
        // before the removal, not those of the page steps that followed.
        QVERIFY2(ini.contains(
                     QStringLiteral("%1,Z=400,H=%2,V=%3\n").arg(first).arg(kept.x()).arg(kept.y())),
                 qPrintable(ini));
        // The second file was on show when both were opened, at 100 % and unscrolled, and what was
        // done to the first must not reach its line.
        QVERIFY2(ini.contains(second + QStringLiteral(",Z=100,H=0,V=0\n")), qPrintable(ini));
    }

    void aPasteIntoAFullCacheFolderTellsAndAddsNothing()
    {
        start();
        QString message;
        const QPointer<QTimer> reader = readNextErrorBox(&message);
        {
            // The picture's file is smaller than a write buffer, so only its flush fails.
            const FileSizeLimit diskFull(1024);
            // The limit ends with the braces, before the window closes and writes its settings,
            // which must not fail here.
            pasteImage(numberedPicture(40, 30));
        }
        QVERIFY(answered(reader));
        delete reader.data();
        // This is the system's text for exceeding a file size limit, which takes the place of a
        // full disk here.
        QVERIFY2(message.contains(QStringLiteral("File too large")), qPrintable(message));
        QCOMPARE(entryCount(), 0);
        QVERIFY(temporaryPictures().isEmpty());
        h->form().close();
        QVERIFY2(!h->readIni().contains(QLatin1String(kTempPictureEnding)),
                 qPrintable(h->readIni()));
    }

    void droppedPictureFilesAreOpenedAndOtherDragsRefused()
    {
        start();
        const QString first = writePicture("first.png", numberedPicture(20, 10));
        const QString last = writePicture("last.bmp", numberedPicture(30, 20, 1));
        const QString notes = m_files.filePath(QStringLiteral("notes.txt"));
        QFile text(notes);
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("no picture\n") > 0);
        text.close();

        QMimeData onlyText;
        // The text is the path of a real picture, yet a drag without URLs is refused.
        onlyText.setText(first);
        QVERIFY(!dragEnters(onlyText));
        QMimeData noPicture;
        // Neither URL will do: one is a local file that is no picture, the other names a picture
        // that is not local.
        noPicture.setUrls(
            {QUrl::fromLocalFile(notes), QUrl(QStringLiteral("https://x.org/a.png"))});
        QVERIFY(!dragEnters(noPicture));

        QMimeData files;
        // One picture is enough for the drag to be taken. The text file between the two is left
        // out when the drop is opened, and the pictures keep their order.
        files.setUrls(
            {QUrl::fromLocalFile(first), QUrl::fromLocalFile(notes), QUrl::fromLocalFile(last)});
        QVERIFY(dragEnters(files));
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&h->form(), &drop);
        QVERIFY(drop.isAccepted());
        // The check is retried because the entries may come after the drop event has returned.
        QTRY_COMPARE(entryCount(), 2);
        h->waitForPictures();
        QCOMPARE(entryPaths(), QStringList({first, last}));
        QCOMPARE(currentRow(), 1);
        QCOMPARE(h->form().viewBitmap(), numberedPicture(30, 20, 1));
        QCOMPARE(h->form().zoomPercent(), 100);
        QVERIFY(toggle("btnOpenFile")->isDown());
    }

    void filesHandedOverThatAreNoPicturesAreNamedAndTheRestOpened()
    {
        start();
        const QString first = writePicture("first.png", numberedPicture(20, 10));
        const QString last = writePicture("last.png", numberedPicture(30, 20, 1));
        const QString missing = m_files.filePath(QStringLiteral("missing.png"));
        QString message;
        const QPointer<QTimer> reader = readNextErrorBox(&message);
        // The missing file and the folder stand between the pictures, so the test also shows that
        // a failure does not stop the files behind it.
        h->form().openPictureFiles({first, missing, m_files.path(), last});
        QVERIFY2(answered(reader), "no error box came");
        delete reader.data();
        // One box names both failures, a line for each. arg() with two values fills both places in
        // one pass, so a percent sign in a path is not taken for a place.
        QCOMPARE(message, QStringLiteral(
                              "Cannot show \"%1\": cannot be opened (No such file or directory).\n"
                              "Cannot show \"%2\": not a file.")
                              .arg(missing, m_files.path()));
        h->waitForPictures();
        QCOMPARE(entryPaths(), QStringList({first, last}));
        QCOMPARE(h->form().viewBitmap(), numberedPicture(30, 20, 1));
    }

    void anEntryWhoseFileIsGoneKeepsTheViewAndSaysSo()
    {
        start();
        pasteImage(numberedPicture(30, 30, 2));
        const QString gone = writePicture("gone.png", numberedPicture(20, 20));
        const QString shown = writePicture("shown.png", numberedPicture(20, 20, 1));
        openFiles({gone, shown});
        const QImage before = h->form().viewBitmap();
        QVERIFY(QFile::remove(gone));
        // The pasted picture is row 0, so row 1 is the file that was just deleted.
        selectRow(1);
        QCOMPARE(h->form().viewBitmap(), before);
        // The entry stays selected as a file, so the toggle stays down even though the view still
        // shows the picture before it.
        QVERIFY(toggle("btnOpenFile")->isDown());
        QCOMPARE(statusBar()->panelText(1), QStringLiteral("File not found: \"%1\"").arg(gone));
    }
};

} // namespace lupora

// The class is declared in this source file, so the moc output included below is needed for its
// slots to be found and run.
QTEST_MAIN(lupora::HistoryCommandsTest)
#include "HistoryCommandsTest.moc"
