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
#include "platform/fake/FakeDesktop.h"
#include "support/FileSizeLimit.h"

#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>

namespace lupora {

using namespace lupora::testing;

namespace {

// A picture whose every pixel differs from its neighbours, so that a wrong mapping shows.
QImage numberedPicture(int width, int height, int seed = 0)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y,
                             qRgb((x * 5 + seed) % 256, (y * 7) % 256, (x * 3 + y * 11) % 256));
    return picture;
}

QByteArray settingsListing(bool saveHistory, const QStringList &entries,
                           const QStringList &detailLines, int selected)
{
    QByteArray ini = "[TForm1]\nNormPos=50,50,660,500\nSaveHistory1_Checked=" +
                     QByteArray(saveHistory ? "True" : "False") +
                     "\nlblHistoryItemIndex_Caption=" + QByteArray::number(selected) + "\n";
    ini += "[TForm1.RecordDetails_Strings]\nCount=" + QByteArray::number(detailLines.size()) + "\n";
    for (int i = 0; i < detailLines.size(); ++i)
        ini += "Item" + QByteArray::number(i) + "=" + detailLines[i].toUtf8() + "\n";
    ini += "[TForm1.lbHistory_Items]\nCount=" + QByteArray::number(entries.size()) + "\n";
    for (int i = 0; i < entries.size(); ++i)
        ini += "Item" + QByteArray::number(i) + "=~" + entries[i].toUtf8() + "\n";
    return ini;
}

} // namespace

class HistoryCommandsTest : public FakeDesktopFixture
{
    Q_OBJECT

    QTemporaryDir m_files;
    std::unique_ptr<QTemporaryDir> m_cache; // XDG_CACHE_HOME of the window under test

    QListWidget *history() const { return h->find<QListWidget>("lbHistory"); }
    TFlickerlessPaintBox *view() const { return h->find<TFlickerlessPaintBox>("PaintBox1"); }
    TNewScrollBox *scrollBox() const { return h->find<TNewScrollBox>("ScrollBox1"); }
    QPoint scroll() const
    {
        return {scrollBox()->horizontalScrollBar()->value(),
                scrollBox()->verticalScrollBar()->value()};
    }

    // Starts the window with a private temporary folder of its own.
    TForm1 &start()
    {
        m_cache = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CACHE_HOME", m_cache->path().toUtf8());
        return h->show();
    }

    QString writePicture(const QString &name, const QImage &picture)
    {
        const QString path = m_files.filePath(name);
        if (!picture.save(path))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    QStringList entryPaths() const
    {
        QStringList paths;
        for (int i = 0; i < history()->count(); ++i)
            paths << history()->item(i)->text().mid(1);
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
        for (QAction *item : zoomMenu()->actions())
            if (item->text() == caption)
                return item;
        return nullptr;
    }

    void openFiles(const QStringList &paths)
    {
        const QPointer<QTimer> answer = chooseFilesInNextOpenDialog(paths);
        h->find("actOpenFile")->trigger();
        QVERIFY2(answered(answer), "no open dialog came");
        delete answer.data();
        h->waitForPictures();
    }

    // Selects the history entry `row` as a click does, and waits for its picture.
    void selectEntry(int row)
    {
        history()->setCurrentRow(row);
        h->waitForPictures();
    }

    void pasteImage(const QImage &picture)
    {
        QGuiApplication::clipboard()->setImage(picture);
        h->find("actPasteImage")->trigger();
    }

    // Runs "Clear history" as the popup menu offers it; `answer` is used if a question comes.
    bool clearHistory(QMessageBox::StandardButton answer)
    {
        QString question;
        const QPointer<QTimer> answerer = answerNextQuestion(answer, &question);
        emit h->find<QMenu>("PopupMenu1")->aboutToShow();
        h->find("Clearhistory1")->trigger();
        const bool asked = answered(answerer);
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
        qputenv("XDG_CACHE_HOME", suiteCache.path().toUtf8());
    }

    void openingThreeFilesListsThemInTheirOrderAndShowsTheLast()
    {
        start();
        typeKeys("+"); // 250 %: the files must come in at 100 % whatever the zoom was
        const QStringList files{writePicture("1-wide.png", numberedPicture(60, 20)),
                                writePicture("2-tall.bmp", numberedPicture(20, 50, 1)),
                                writePicture("3-square.png", numberedPicture(30, 30, 2))};
        QVERIFY(!h->find<QWidget>("Panel2")->isVisible());
        openFiles(files);
        QCOMPARE(entryPaths(), files);
        QCOMPARE(history()->currentRow(), 2);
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
        selectEntry(0);
        QCOMPARE(h->form().viewBitmap(), numberedPicture(60, 20));
        QCOMPARE(view()->size(), QSize(60, 20));
    }

    void theOpenDialogPreviewsThePictureChosenInIt()
    {
        start();
        const QString picture = writePicture("chosen.png", numberedPicture(30, 20));
        QString caption;
        const QPointer<QTimer> answer = answerNextModal<QFileDialog>(
            [](QFileDialog *dialog) { return dialog->acceptMode() == QFileDialog::AcceptOpen; },
            [&caption, picture](QFileDialog *dialog) {
                auto *preview = dialog->findChild<PicturePreview *>();
                if (preview) {
                    QSignalSpy shown(preview, &PicturePreview::shown);
                    emit dialog->currentChanged(picture);
                    if (shown.wait())
                        caption = preview->caption();
                }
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
        if (paste)
            pasteImage(numberedPicture(10, 10));
        else
            openFiles({writePicture("one.png", numberedPicture(10, 10))});
        QCOMPARE(history()->count(), 1);
        QVERIFY(column->isVisible());
    }

    void cancellingTheOpenDialogPutsTheTogglesBack_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::newRow("the desktop was on show") << "actDesktop";
        QTest::newRow("a pasted picture was on show") << "actPasteImage";
        QTest::newRow("a file was on show") << "actOpenFile";
    }

    void cancellingTheOpenDialogPutsTheTogglesBack()
    {
        QFETCH(QString, shown);
        start();
        if (shown == QLatin1String("actPasteImage"))
            pasteImage(numberedPicture(12, 8));
        if (shown == QLatin1String("actOpenFile"))
            openFiles({writePicture("shown.png", numberedPicture(12, 8))});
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
        QVERIFY(h->find<WindowTimer>("Timer1")->isEnabled());
        QCOMPARE(history()->count(), shown == QLatin1String("actDesktop") ? 0 : 1);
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
        history()->setCurrentRow(-1);
        pasteImage(second);
        const QStringList paths = entryPaths();
        QCOMPARE(paths.size(), 3);
        QCOMPARE(QSet<QString>(paths.begin(), paths.end()).size(), 3);
        for (const QString &path : paths) {
            QCOMPARE(QFileInfo(path).absolutePath(), TempFolder());
            QVERIFY(path.endsWith(QLatin1String(kTempPictureEnding)));
            QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::WriteGroup |
                                                      QFile::ReadOther | QFile::WriteOther),
                     QFile::Permissions());
        }
        QCOMPARE(temporaryPictures().size(), 3);
        QCOMPARE(QImage(paths[0]).convertToFormat(QImage::Format_RGB32), first);
        QCOMPARE(QImage(paths[1]).convertToFormat(QImage::Format_RGB32), first);
        QCOMPARE(QImage(paths[2]).convertToFormat(QImage::Format_RGB32), second);
        QCOMPARE(history()->currentRow(), 2);
        QVERIFY(toggle("btnPasteImage")->isDown());
        QCOMPARE(statusBar()->panelText(1), QStringLiteral("Clipboard image"));
        QCOMPARE(h->form().zoomPercent(), 100);
        QCOMPARE(h->form().viewBitmap(), second);
    }

    void pastingWithoutAPictureTellsAndAddsNothing_data()
    {
        QTest::addColumn<QByteArray>("mimeType");
        QTest::addColumn<QByteArray>("bytes");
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
        QGuiApplication::clipboard()->setMimeData(data);
        QCOMPARE(h->find("actPasteImage")->isEnabled(), errorBox);

        QString message;
        const QPointer<QTimer> reader = readNextErrorBox(&message);
        h->find("actPasteImage")->trigger();
        QCOMPARE(answered(reader), errorBox);
        delete reader.data();
        if (errorBox)
            QVERIFY2(message.endsWith(QLatin1Char('.')), qPrintable(message));
        QCOMPARE(history()->count(), 0);
        QVERIFY(temporaryPictures().isEmpty());
        QVERIFY(!h->find<QWidget>("Panel2")->isVisible());
    }

    void pastingASelectedPasteAgainTakesItAtItsZoom()
    {
        start();
        const QImage picture = numberedPicture(40, 30);
        pasteImage(picture);
        zoomItem(QStringLiteral("300 %"))->trigger();
        QCOMPARE(h->form().zoomPercent(), 300);
        QCOMPARE(view()->size(), QSize(120, 90));
        const QImage atThreeHundred = RenderSourceImage(picture, 300).image;
        QCOMPARE(atThreeHundred.size(), QSize(120, 90));

        // The clipboard no longer matters: what is shown is pasted again.
        QGuiApplication::clipboard()->clear();
        QVERIFY(h->find("actPasteImage")->isEnabled());
        h->find("actPasteImage")->trigger();
        QCOMPARE(history()->count(), 2);
        QCOMPARE(history()->currentRow(), 1);
        QCOMPARE(h->form().zoomPercent(), 100);
        QCOMPARE(tickedCaptions(zoomMenu()), QStringList{QStringLiteral("100 %")});
        QCOMPARE(view()->size(), QSize(120, 90));
        QCOMPARE(h->form().viewBitmap(), atThreeHundred);
        QCOMPARE(QImage(entryPaths()[1]).convertToFormat(QImage::Format_RGB32), atThreeHundred);
        QCOMPARE(scroll(), QPoint(0, 0));

        // The first entry kept its zoom.
        selectEntry(0);
        QCOMPARE(h->form().zoomPercent(), 300);
        QCOMPARE(h->form().viewBitmap(), atThreeHundred);
    }

    void clearingAsksOnlyForMoreThanThreeEntries()
    {
        start();
        for (int i = 0; i < 3; ++i)
            pasteImage(numberedPicture(8, 8, i));
        QVERIFY(!clearHistory(QMessageBox::No));
        QCOMPARE(history()->count(), 0);
        QVERIFY(temporaryPictures().isEmpty());

        for (int i = 0; i < 4; ++i)
            pasteImage(numberedPicture(8, 8, i));
        const QStringList four = entryPaths();
        QVERIFY(clearHistory(QMessageBox::No));
        QCOMPARE(entryPaths(), four);
        QCOMPARE(temporaryPictures().size(), 4);
        QCOMPARE(history()->currentRow(), 3);

        QVERIFY(clearHistory(QMessageBox::Yes));
        QCOMPARE(history()->count(), 0);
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
        QCOMPARE(history()->count(), 3);
        const QString pasted = entryPaths()[2];
        QMenu *popup = h->find<QMenu>("PopupMenu1");
        emit popup->aboutToShow();
        QVERIFY(h->find("Removefromhistory1")->isEnabled());
        selectEntry(1);
        h->find("Removefromhistory1")->trigger();
        QCOMPARE(entryPaths(), QStringList({files[0], pasted}));
        QCOMPARE(history()->currentRow(), -1);
        QVERIFY(history()->selectedItems().isEmpty());
        QCOMPARE(h->form().viewBitmap(), numberedPicture(20, 20, 1)); // the view keeps it

        emit popup->aboutToShow();
        QVERIFY(!h->find("Removefromhistory1")->isEnabled());
        QVERIFY(h->find("Clearhistory1")->isEnabled());

        // A removed pasted entry takes its private file along; an opened file is never deleted.
        selectEntry(1);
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
        selectEntry(0);
        QTRY_COMPARE(history()->visualItemRect(history()->item(1)).height(), 64);
        const struct
        {
            const char *item;
            int height;
        } sizes[] = {
            {"SmallThumbnails1", 24}, {"LargeThumbnails1", 128}, {"MediumThumbnails1", 64}};
        for (const auto &size : sizes) {
            QAction *item = h->find(size.item);
            const bool ticked = item->isChecked();
            item->trigger();
            QCOMPARE(item->isChecked(), ticked);
            QCOMPARE(history()->currentRow(), 0);
            QCOMPARE(history()->visualItemRect(history()->item(0)).height(), size.height);
            QCOMPARE(history()->visualItemRect(history()->item(1)).top(), size.height);
        }
        h->find("LargeThumbnails1")->trigger();
        h->form().close();
        QVERIFY(h->readIni().contains(QStringLiteral("lbHistory_ItemHeight=128\n")));
    }

    void storedEntriesWithoutSaveHistoryAreDropped()
    {
        const QString path = writePicture("kept.png", numberedPicture(20, 20));
        h->writeIni(settingsListing(false, {path}, {path + ",Z=300,H=0,V=0"}, 0));
        start();
        QCOMPARE(history()->count(), 0);
        QVERIFY(!h->find<QWidget>("Panel2")->isVisible());
        QVERIFY(toggle("btnDesktop")->isDown());
    }

    void storedEntriesComeBackWithTheirZoomAndScroll_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QPoint>("position");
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
        h->writeIni(settingsListing(true, {withLine, gone, withoutLine},
                                    {withLine + ",Z=400,H=40,V=20"}, selected));
        start();
        QCOMPARE(entryPaths(), QStringList({withLine, withoutLine}));
        QCOMPARE(history()->currentRow(), selected);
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
        selectEntry(0);
        zoomItem(QStringLiteral("200 %"))->trigger();
        QScrollBar *horizontal = scrollBox()->horizontalScrollBar();
        QScrollBar *vertical = scrollBox()->verticalScrollBar();
        for (int i = 0; i < 3; ++i) {
            horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        }
        const QPoint at200 = scroll();
        QVERIFY(at200.x() > 0 && at200.y() > 0);
        zoomItem(QStringLiteral("400 %"))->trigger();
        QCOMPARE(scroll(), at200 * 2); // the same picture point at the top-left corner

        // Another entry shown at another zoom, then this one again: where it was left.
        selectEntry(1);
        QCOMPARE(h->form().zoomPercent(), 100);
        selectEntry(0);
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
        QListWidget *list = history();
        const QWidget *label = h->find<QLabel>("Label1");
        QCOMPARE(list->geometry(),
                 QRect(0, label->height(), column->width(), column->height() - label->height()));
        QTRY_VERIFY(list->verticalScrollBar()->isVisible());
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
        for (int row = 0; row < list->count(); ++row)
            QVERIFY(list->visualItemRect(list->item(row)).width() <= list->viewport()->width());
    }

    void anEntryStoredAtItsFarCornerComesBackThereAtStart()
    {
        const QString large = writePicture("large.png", numberedPicture(900, 800));
        h->writeIni(settingsListing(true, {large}, {large + ",Z=100,H=5000,V=5000"}, 0));
        start();
        QScrollBar *horizontal = scrollBox()->horizontalScrollBar();
        QScrollBar *vertical = scrollBox()->verticalScrollBar();
        QTRY_VERIFY(horizontal->isVisible() && vertical->isVisible());
        QVERIFY(horizontal->maximum() > 0 && vertical->maximum() > 0);
        QCOMPARE(scroll(), QPoint(horizontal->maximum(), vertical->maximum()));
    }

    void onlyTheSelectedEntryRecordsZoomAndScroll()
    {
        start();
        const QString first = writePicture("first.png", numberedPicture(200, 150));
        const QString second = writePicture("second.png", numberedPicture(200, 150, 1));
        openFiles({first, second});
        selectEntry(0);
        zoomItem(QStringLiteral("400 %"))->trigger();
        QScrollBar *horizontal = scrollBox()->horizontalScrollBar();
        QScrollBar *vertical = scrollBox()->verticalScrollBar();
        horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        const QPoint kept = scroll();
        QVERIFY(kept.x() > 0 && kept.y() > 0);

        // Without a selection, scrolling belongs to no entry.
        h->find("Removefromhistory1")->trigger();
        horizontal->triggerAction(QAbstractSlider::SliderPageStepAdd);
        vertical->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QVERIFY(scroll().x() > kept.x() && scroll().y() > kept.y());

        h->form().close();
        const QString ini = h->readIni();
        QVERIFY2(ini.contains(
                     QStringLiteral("%1,Z=400,H=%2,V=%3\n").arg(first).arg(kept.x()).arg(kept.y())),
                 qPrintable(ini));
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
            pasteImage(numberedPicture(40, 30));
        }
        QVERIFY(answered(reader));
        delete reader.data();
        QVERIFY2(message.contains(QStringLiteral("File too large")), qPrintable(message));
        QCOMPARE(history()->count(), 0);
        QVERIFY(temporaryPictures().isEmpty());
        h->form().close();
        QVERIFY2(!h->readIni().contains(QLatin1String(kTempPictureEnding)),
                 qPrintable(h->readIni()));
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
        selectEntry(1);
        QCOMPARE(h->form().viewBitmap(), before);
        QVERIFY(toggle("btnOpenFile")->isDown());
        QCOMPARE(statusBar()->panelText(1), QStringLiteral("File not found: \"%1\"").arg(gone));
    }

    // Pictures kept from an earlier run go with their entries, unless an entry still lists
    // them; a file of the user's that merely has the same ending is never ours to delete.
    void removedEntriesTakeTheirKeptPicturesAlong()
    {
        start();
        const QString kept = TempFolder() + QStringLiteral("/TMPkept01") + kTempPictureEnding;
        const QString other = TempFolder() + QStringLiteral("/TMPkept02") + kTempPictureEnding;
        const QString users =
            writePicture(QStringLiteral("mine") + kTempPictureEnding, numberedPicture(8, 8));
        for (const QString &path : {kept, other})
            QVERIFY(numberedPicture(8, 8).save(path, "BMP"));
        h->destroy();
        h = std::make_unique<MainFormHarness>(
            std::make_unique<FakeDesktop>(FakeDesktop::testPattern(kDesktopSize)));
        h->writeIni(settingsListing(true, {kept, kept, other, users}, {}, 0));
        h->show();
        QCOMPARE(history()->count(), 4);

        const auto removeFirst = [this] {
            selectEntry(0);
            emit h->find<QMenu>("PopupMenu1")->aboutToShow();
            h->find("Removefromhistory1")->trigger();
        };
        removeFirst();
        QCOMPARE(history()->count(), 3);
        QVERIFY(QFile::exists(kept)); // the next entry lists it too
        removeFirst();
        QVERIFY(!QFile::exists(kept));

        QVERIFY(!clearHistory(QMessageBox::No));
        QVERIFY(!QFile::exists(other));
        QVERIFY(QFile::exists(users));
    }

    // Two instances on one settings file and cache folder: whichever ends last keeps the
    // other's entries, and neither deletes a picture the other still lists.
    void twoInstancesKeepEachOthersEntriesAndPictures()
    {
        start();
        pasteImage(numberedPicture(8, 8, 1));
        const QString stored = entryPaths().constFirst();
        h->form().close();
        const auto instance = [this] {
            auto form = std::make_unique<TForm1>(
                std::make_unique<FakeDesktop>(FakeDesktop::testPattern(kDesktopSize)),
                h->iniPath());
            form->show();
            return form;
        };
        const auto paste = [](TForm1 &form, const QImage &picture) {
            form.findChild<QListWidget *>(QStringLiteral("lbHistory"))->setCurrentRow(-1);
            QGuiApplication::clipboard()->setImage(picture);
            form.findChild<QAction *>(QStringLiteral("actPasteImage"))->trigger();
            const auto *list = form.findChild<QListWidget *>(QStringLiteral("lbHistory"));
            return list->item(list->count() - 1)->text().mid(1);
        };
        std::unique_ptr<TForm1> first = instance();
        std::unique_ptr<TForm1> second = instance();
        QCOMPARE(second->findChild<QListWidget *>(QStringLiteral("lbHistory"))->count(), 1);
        const QString firstsPaste = paste(*first, numberedPicture(8, 8, 2));
        paste(*second, numberedPicture(8, 8, 3));

        // The second clears its list: the first still lists the stored picture.
        emit second->findChild<QMenu *>(QStringLiteral("PopupMenu1"))->aboutToShow();
        second->findChild<QAction *>(QStringLiteral("Clearhistory1"))->trigger();
        QVERIFY(QFile::exists(stored));

        // The first ends first; the second, ending last, keeps what the first added.
        first->close();
        second->close();
        const QString ini = h->readIni();
        QVERIFY2(ini.contains(QStringLiteral("=~") + firstsPaste), qPrintable(ini));
        QVERIFY(QFile::exists(firstsPaste));
    }
};

} // namespace lupora

QTEST_MAIN(lupora::HistoryCommandsTest)
#include "HistoryCommandsTest.moc"
