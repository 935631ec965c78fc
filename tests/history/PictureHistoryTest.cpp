// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The history's bookkeeping without a window: entries and their selection, the temporary
// pictures of pasted images, the zoom and scroll of each entry, the thumbnails, and the forms
// the settings store.
#include "history/PictureHistory.h"

#include "history/SharedThumbnails.h"
#include "history/TempFileNames.h"
#include "pictures/PictureStore.h"
#include "settings/IniFile.h"
#include "support/FileSizeLimit.h"
#include "support/TestPictures.h"
#include "support/UnwrittenPipe.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <unistd.h>

namespace lupora {

using testing::numberedPicture;

class PictureHistoryTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_cache; // the temporary folder of the history under test
    std::unique_ptr<QTemporaryDir> m_files; // the user's picture files

    QString writePicture(const QString &name, const QImage &picture)
    {
        const QString path = m_files->filePath(name);
        if (!picture.save(path))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // A temporary picture as an earlier run kept it.
    QString keptEarlier(const char *name)
    {
        const QString path = m_cache->filePath(QLatin1String(name) + kTempPictureEnding);
        if (!numberedPicture(8, 8).save(path, "BMP"))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // The temporary pictures in the folder, by name.
    QStringList temporaryPictures() const
    {
        return QDir(m_cache->path())
            .entryList({QLatin1Char('*') + QLatin1String(kTempPictureEnding)}, QDir::Files,
                       QDir::Name);
    }

    // Pastes `picture` as the window does: kept in a temporary picture, then listed.
    static QString paste(PictureHistory &history, const QImage &picture)
    {
        const TemporaryPictures::Kept kept = history.keepPicture(picture);
        if (!kept.error.isEmpty())
            qFatal("cannot paste: %s", qPrintable(kept.error));
        history.add(kept.path, picture);
        return kept.path;
    }

    // A history rebuilt from the texts a settings file stored.
    static void restore(PictureHistory &history, const QStringList &paths,
                        const QStringList &detailLines = {}, int currentZoom = 100)
    {
        QStringList texts;
        for (const QString &path : paths)
            texts << PictureHistory::entryText(path);
        history.restoreRecordDetails(detailLines);
        history.restoreEntries(texts);
        history.rebuild(true, currentZoom);
    }

private slots:
    void init()
    {
        m_cache = std::make_unique<QTemporaryDir>();
        m_files = std::make_unique<QTemporaryDir>();
        // The shared thumbnails go to the test's own cache, never the user's.
        qputenv("XDG_CACHE_HOME", m_cache->path().toUtf8());
    }

    void anAddedEntryComesAtTheEndAtOneHundredPercentAndIsSelected()
    {
        PictureHistory history(m_cache->path());
        QSignalSpy added(&history, &PictureHistory::entryAdded);
        QSignalSpy selected(&history, &PictureHistory::selectionChanged);
        const QStringList files{writePicture("1-wide.png", numberedPicture(60, 20)),
                                writePicture("2-tall.bmp", numberedPicture(20, 50, 1))};
        for (const QString &file : files)
            history.add(file, QImage(file));
        QCOMPARE(history.paths(), files);
        QCOMPARE(history.selectedRow(), 1);
        QCOMPARE(history.entry(1).Zoom, 100);
        QCOMPARE(added.count(), 2);
        QCOMPARE(added.at(1).at(0).toInt(), 1);
        QCOMPARE(selected.last().at(0).toInt(), 1);
        QVERIFY(!history.isTemporaryPictureSelected());
        QVERIFY(temporaryPictures().isEmpty()); // files are listed as they are, never copied
        QCOMPARE(history.recordDetails(),
                 QStringList({files[0] + ",Z=100,H=0,V=0", files[1] + ",Z=100,H=0,V=0"}));
    }

    void eachPasteMakesAPrivateFileOfItsOwn()
    {
        PictureHistory history(m_cache->path());
        const QImage first = numberedPicture(16, 9);
        const QImage second = numberedPicture(9, 16, 3);
        const QStringList paths{paste(history, first), paste(history, first),
                                paste(history, second)};
        QCOMPARE(history.paths(), paths);
        QCOMPARE(QSet<QString>(paths.begin(), paths.end()).size(), 3);
        for (const QString &path : paths) {
            QCOMPARE(QFileInfo(path).absolutePath(), QDir(m_cache->path()).absolutePath());
            QVERIFY(path.endsWith(QLatin1String(kTempPictureEnding)));
            QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::WriteGroup |
                                                      QFile::ReadOther | QFile::WriteOther),
                     QFile::Permissions());
        }
        QCOMPARE(temporaryPictures().size(), 3);
        QCOMPARE(QImage(paths[0]).convertToFormat(QImage::Format_RGB32), first);
        QCOMPARE(QImage(paths[2]).convertToFormat(QImage::Format_RGB32), second);
        QVERIFY(history.isTemporaryPictureSelected());
    }

    // A full disk stops the paste where it fills, and the message gives the system's reason.
    void aPasteIntoAFullCacheFolderLeavesNoFile_data()
    {
        QTest::addColumn<int>("room"); // bytes a file may still take
        // The picture's file is smaller than a write buffer, so only its flush fails.
        QTest::newRow("the picture's own file fills the disk") << 1024;
        QTest::newRow("the list of claimed pictures cannot be written") << 0;
    }

    void aPasteIntoAFullCacheFolderLeavesNoFile()
    {
        QFETCH(int, room);
        PictureHistory history(m_cache->path());
        TemporaryPictures::Kept kept;
        {
            const FileSizeLimit diskFull(room);
            kept = history.keepPicture(numberedPicture(40, 30));
        }
        QVERIFY2(kept.error.contains(QStringLiteral("File too large")), qPrintable(kept.error));
        QVERIFY(kept.path.isEmpty());
        QCOMPARE(history.count(), 0);
        QVERIFY(temporaryPictures().isEmpty());
    }

    // The shared thumbnail folder is a cache: when it takes no thumbnail, the file opened and the
    // picture pasted are listed all the same, drawn from a thumbnail made in memory.
    void aThumbnailFolderThatTakesNoThumbnailStopsNothing_data()
    {
        QTest::addColumn<QString>("largeFolder"); // what stands at thumbnails/large
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("large is a symbolic link") << "link" << false;
        QTest::newRow("large is a file") << "file" << false;
        QTest::newRow("thumbnails is read-only") << "read-only" << false;
        QTest::newRow("full disk") << "" << true;
    }
    void aThumbnailFolderThatTakesNoThumbnailStopsNothing()
    {
        QFETCH(QString, largeFolder);
        QFETCH(bool, fullDisk);
        const QString file = writePicture("opened.png", numberedPicture(900, 600));
        const QString thumbnails = m_cache->filePath(QStringLiteral("thumbnails"));
        QVERIFY(QDir().mkpath(thumbnails));
        const QString large = thumbnails + QStringLiteral("/large");
        if (largeFolder == QLatin1String("link"))
            QVERIFY(QFile::link(m_files->path(), large));
        if (largeFolder == QLatin1String("file"))
            QVERIFY(QFile(large).open(QIODevice::WriteOnly));
        if (largeFolder == QLatin1String("read-only")) {
            if (::geteuid() == 0)
                QSKIP("root writes into a read-only folder");
            QVERIFY(QFile::setPermissions(thumbnails, QFile::ReadOwner | QFile::ExeOwner));
        }

        PictureHistory history(m_cache->path());
        {
            // Room for the history's claims list, none for a thumbnail.
            const std::optional<FileSizeLimit> diskFull =
                fullDisk ? std::make_optional<FileSizeLimit>(16) : std::nullopt;
            history.add(file, QImage(file));
        }
        QStringList listed{file};
        if (!fullDisk) // a full disk takes no pasted picture either
            listed << paste(history, numberedPicture(800, 500, 1));
        QFile::setPermissions(thumbnails, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(history.paths(), listed);
        for (const QString &picture : listed) {
            QVERIFY(!QFile::exists(SharedThumbnails().pathOf(picture, ThumbnailFlavour::Large)));
            const QImage drawn = history.thumbnailToDraw(picture).value_or(QImage());
            QCOMPARE(drawn.height(), ThumbnailCache::kKeptHeight);
        }
        QCOMPARE(history.thumbnailDecodeCount(), 0); // drawn from memory, not from the picture
    }

    void removingTheSelectedEntryLeavesNoSelectionAndTakesItsPictureAlong()
    {
        PictureHistory history(m_cache->path());
        const QStringList files{writePicture("a.png", numberedPicture(20, 20)),
                                writePicture("b.png", numberedPicture(20, 20, 1))};
        for (const QString &file : files)
            history.add(file, QImage(file));
        const QString pasted = paste(history, numberedPicture(5, 5));
        QSignalSpy removed(&history, &PictureHistory::entryRemoved);
        history.select(1);
        history.removeSelected();
        QCOMPARE(history.paths(), QStringList({files[0], pasted}));
        QCOMPARE(history.selectedRow(), -1);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(0).toInt(), 1);
        history.removeSelected(); // without a selection nothing goes
        QCOMPARE(history.count(), 2);

        // A removed pasted entry takes its private file along; an opened file is never deleted.
        history.select(1);
        history.removeSelected();
        QCOMPARE(history.paths(), QStringList{files[0]});
        QVERIFY(!QFile::exists(pasted));
        history.clear();
        QCOMPARE(history.count(), 0);
        QVERIFY(QFile::exists(files[0]));
    }

    void clearingDeletesThisRunsPicturesAndTheirLinesGoAtTheNextSave()
    {
        PictureHistory history(m_cache->path());
        QStringList pasted;
        for (int i = 0; i < 4; ++i)
            pasted << paste(history, numberedPicture(8, 8, i));
        QSignalSpy reset(&history, &PictureHistory::entriesReset);
        history.clear();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(history.count(), 0);
        QCOMPARE(history.selectedRow(), -1);
        QVERIFY(temporaryPictures().isEmpty());
        QCOMPARE(history.recordDetailsToStore({}), QStringList());
        QCOMPARE(history.entriesToStore({}), QStringList());
    }

    // Pictures kept from an earlier run go with their entries, unless an entry still lists
    // them; a file of the user's that merely has the same ending is never ours to delete.
    void removedEntriesTakeTheirKeptPicturesAlong()
    {
        const QString kept = keptEarlier("TMPkept01");
        const QString other = keptEarlier("TMPkept02");
        const QString users =
            writePicture(QStringLiteral("mine") + kTempPictureEnding, numberedPicture(8, 8));
        PictureHistory history(m_cache->path());
        restore(history, {kept, kept, other, users});
        QCOMPARE(history.count(), 4);

        history.select(0);
        history.removeSelected();
        QCOMPARE(history.count(), 3);
        QVERIFY(QFile::exists(kept)); // the next entry lists it too
        history.select(0);
        history.removeSelected();
        QVERIFY(!QFile::exists(kept));

        history.clear();
        QVERIFY(!QFile::exists(other));
        QVERIFY(QFile::exists(users));
    }

    // Two instances on one settings file and cache folder: whichever ends last keeps the
    // other's entries, and neither deletes a picture the other still lists.
    void twoInstancesKeepEachOthersEntriesAndPictures()
    {
        const QString stored = keptEarlier("TMPstored");
        const QStringList storedFile{PictureHistory::entryText(stored)};
        PictureHistory first(m_cache->path());
        PictureHistory second(m_cache->path());
        restore(first, {stored});
        restore(second, {stored});
        QCOMPARE(second.count(), 1);
        first.select(-1);
        const QString firstsPaste = paste(first, numberedPicture(8, 8, 2));
        second.select(-1);
        paste(second, numberedPicture(8, 8, 3));

        // The second clears its list: the first still lists the stored picture.
        second.clear();
        QVERIFY(QFile::exists(stored));

        // The first ends first; the second, ending last, keeps what the first added.
        const QStringList firstStores = first.entriesToStore(storedFile);
        first.shutDown(true);
        const QStringList secondStores = second.entriesToStore(firstStores);
        QVERIFY(secondStores.contains(PictureHistory::entryText(firstsPaste)));
        QVERIFY(!secondStores.contains(PictureHistory::entryText(stored)));
        QVERIFY(QFile::exists(firstsPaste));
    }

    void aRebuildKeepsTheMarkedEntriesWhoseFilesExist_data()
    {
        QTest::addColumn<bool>("keepEntries");
        QTest::newRow("history saved") << true;
        QTest::newRow("history not saved: it starts empty") << false;
    }

    void aRebuildKeepsTheMarkedEntriesWhoseFilesExist()
    {
        QFETCH(bool, keepEntries);
        const QString withLine = writePicture("with line.png", numberedPicture(200, 150));
        const QString withoutLine = writePicture("without line.png", numberedPicture(300, 200));
        const QString gone = m_files->filePath(QStringLiteral("gone.png"));
        PictureHistory history(m_cache->path());
        history.restoreRecordDetails({withLine + ",Z=400,H=40,V=20"});
        history.restoreEntries({PictureHistory::entryText(withLine),
                                PictureHistory::entryText(gone), withoutLine,
                                PictureHistory::entryText(withoutLine)});
        QSignalSpy reset(&history, &PictureHistory::entriesReset);
        history.rebuild(keepEntries, 5);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(history.selectedRow(), -1);
        if (!keepEntries) {
            QCOMPARE(history.count(), 0);
            return;
        }
        QCOMPARE(history.paths(), QStringList({withLine, withoutLine}));
        QCOMPARE(history.entry(0).Zoom, 400);
        QCOMPARE(QPoint(history.entry(0).HScroll, history.entry(0).VScroll), QPoint(40, 20));
        // An entry without a line has no zoom of its own: it is shown at the lowest.
        QCOMPARE(history.entry(1).Zoom, 0);
    }

    void aRebuiltEntryIsNotDecodedForDrawingUntilItsThumbnailIsMade()
    {
        const QString large = writePicture("large.png", numberedPicture(900, 600));
        PictureHistory history(m_cache->path());
        QSignalSpy changed(&history, &PictureHistory::entryChanged);
        restore(history, {large});
        const std::optional<QImage> pending = history.thumbnailToDraw(large);
        QVERIFY(pending && pending->isNull());
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 0);
        const std::optional<QImage> drawn = history.thumbnailToDraw(large);
        QVERIFY(drawn && !drawn->isNull());
        QCOMPARE(drawn->height(), 128); // reduced to the tallest row drawn
        // The thumbnail stays in the shared cache for the next start and other programs; no
        // private thumbnail file is left.
        history.shutDown(true);
        QVERIFY(!SharedThumbnails().readFresh(large, ThumbnailFlavour::Large).isNull());
        QDirIterator left(m_cache->path(), {QStringLiteral("*.BMP")}, QDir::Files,
                          QDirIterator::Subdirectories);
        QVERIFY2(!left.hasNext(), qPrintable(left.next()));
    }

    // A stored entry that names a pipe nobody writes to: drawing it, clearing the history and
    // ending it never wait on the pipe.
    void aPipeInTheHistoryHoldsUpNothing()
    {
        const QString pipe = m_files->filePath(QStringLiteral("pipe.png"));
        const testing::UnwrittenPipe unwritten(pipe, std::chrono::seconds(10));
        QVERIFY(unwritten.isMade());
        const QString large = writePicture("large.png", numberedPicture(900, 600));
        {
            PictureHistory history(m_cache->path());
            QSignalSpy changed(&history, &PictureHistory::entryChanged);
            restore(history, {pipe, large});
            QCOMPARE(history.count(), 2);
            QTRY_VERIFY(history.thumbnailToDraw(large).value_or(QImage()).height() > 0);
            QVERIFY(history.thumbnailToDraw(pipe).value_or(QImage()).isNull());
            history.clear();
            QCOMPARE(history.count(), 0);
            restore(history, {pipe, pipe});
        }
        QVERIFY(!unwritten.hadToRelease());
    }

    void restoringDecodesTheSelectedFileOnce_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("JPEG") << QStringLiteral("selected.jpg");
        QTest::newRow("PNG") << QStringLiteral("selected.png");
        QTest::newRow("BMP") << QStringLiteral("selected.bmp");
    }

    // At start the view decodes the selected entry's file, and its thumbnail is made from that
    // decode; the other entries' thumbnails are made on workers as usual.
    void restoringDecodesTheSelectedFileOnce()
    {
        QFETCH(QString, name);
        const QString selected = writePicture(name, numberedPicture(900, 600));
        const QString other =
            writePicture(QStringLiteral("other.png"), numberedPicture(800, 500, 1));
        PictureHistory history(m_cache->path());
        PictureStore store;
        connect(&store, &PictureStore::pictureDecoded, &history,
                &PictureHistory::takeDecodedPicture);
        QSignalSpy changed(&history, &PictureHistory::entryChanged);
        restore(history, {selected, other});
        history.select(0);
        bool shown = false;
        store.request(selected, [&shown](const StoredPicture &) { shown = true; });

        QTRY_COMPARE(changed.count(), 2);
        QVERIFY(shown);
        QCOMPARE(store.decodesStarted(), 1);
        QCOMPARE(history.thumbnailDecodeCount(), 1); // the other entry's file
        const std::optional<QImage> drawn = history.thumbnailToDraw(selected);
        QVERIFY(drawn && drawn->height() == 128);
        QCOMPARE(history.thumbnailDecodeCount(), 1); // drawn from the decode, not the file
        QVERIFY(!SharedThumbnails().readFresh(selected, ThumbnailFlavour::Large).isNull());
    }

    // Another entry picked before the view decoded the selected one: its thumbnail is made
    // from its file after all.
    void theSelectedEntrysThumbnailIsMadeWhenTheViewMovesOn()
    {
        const QString first = writePicture(QStringLiteral("first.png"), numberedPicture(900, 600));
        const QString second =
            writePicture(QStringLiteral("second.png"), numberedPicture(500, 300));
        PictureHistory history(m_cache->path());
        QSignalSpy changed(&history, &PictureHistory::entryChanged);
        restore(history, {first, second});
        history.select(0);
        QTest::qWait(50);
        QCOMPARE(changed.count(), 1); // the second only: the first waits for the view
        history.select(1);
        QTRY_COMPARE(changed.count(), 2);
        QVERIFY(history.thumbnailToDraw(first).value_or(QImage()).height() == 128);
    }

    // A pasted picture removed or cleared leaves no thumbnail of it in the shared cache.
    void pastedPicturesTakeTheirThumbnailsAlong()
    {
        PictureHistory history(m_cache->path());
        const QString first = paste(history, numberedPicture(900, 600));
        const QString second = paste(history, numberedPicture(900, 600, 1));
        const SharedThumbnails shared;
        const auto thumbnailsOf = [&shared](const QString &picture) {
            return QStringList{shared.pathOf(picture, ThumbnailFlavour::Large),
                               shared.pathOf(picture, ThumbnailFlavour::Normal)};
        };
        for (const QString &thumbnail : thumbnailsOf(first) + thumbnailsOf(second))
            QVERIFY(QFile::exists(thumbnail));

        history.select(0);
        history.removeSelected();
        for (const QString &thumbnail : thumbnailsOf(first))
            QVERIFY(!QFile::exists(thumbnail));
        for (const QString &thumbnail : thumbnailsOf(second))
            QVERIFY(QFile::exists(thumbnail));
        history.clear();
        for (const QString &thumbnail : thumbnailsOf(second))
            QVERIFY(!QFile::exists(thumbnail));
    }

    void zoomingKeepsThePointAndAnEntryComesBackWhereItWasLeft()
    {
        const QString first = writePicture("first.png", numberedPicture(300, 200));
        PictureHistory history(m_cache->path());
        history.add(first, QImage(first));
        QCOMPARE(history.rezoom(0, 200, 100), QPoint(0, 0));
        history.recordScroll(30, 20);
        // The same picture point stays at the top-left corner.
        QCOMPARE(history.rezoom(0, 400, 100), QPoint(60, 40));
        // The details line keeps the new zoom with the positions as they were.
        QCOMPARE(history.recordDetails(), QStringList{first + ",Z=400,H=30,V=20"});
        // Shown again at its own zoom after another entry's: where it was left.
        QCOMPARE(history.rezoom(0, 400, 100), QPoint(60, 40));
        QCOMPARE(history.rezoom(1, 400, 100), std::nullopt);
        QCOMPARE(history.rezoom(-1, 400, 100), std::nullopt);
    }

    void onlyTheSelectedEntryRecordsItsScroll()
    {
        const QString first = writePicture("first.png", numberedPicture(200, 150));
        const QString second = writePicture("second.png", numberedPicture(200, 150, 1));
        PictureHistory history(m_cache->path());
        history.add(first, QImage(first));
        history.add(second, QImage(second));
        history.select(0);
        history.rezoom(0, 400, 100);
        history.recordScroll(7, 3);
        history.select(-1);
        history.recordScroll(99, 99); // belongs to no entry
        QCOMPARE(history.recordDetailsToStore({}),
                 QStringList({first + ",Z=400,H=7,V=3", second + ",Z=100,H=0,V=0"}));
    }

    // The forms the settings store: what another instance stored meanwhile stays, and the lines
    // of pictures that are gone do not.
    void storedFormsMergeWithWhatIsStoredNow()
    {
        const QString mine = writePicture("mine.png", numberedPicture(10, 10));
        const QString theirs = writePicture("theirs.png", numberedPicture(10, 10, 1));
        const QString gone = m_files->filePath(QStringLiteral("gone.png"));
        PictureHistory history(m_cache->path());
        history.add(mine, QImage(mine));
        const QStringList storedNow{PictureHistory::entryText(theirs)};
        QCOMPARE(history.entriesToStore(storedNow),
                 QStringList({PictureHistory::entryText(mine), PictureHistory::entryText(theirs)}));
        QCOMPARE(history.recordDetailsToStore({theirs + ",Z=200,H=1,V=2", gone + ",Z=5,H=0,V=0"}),
                 QStringList({mine + ",Z=100,H=0,V=0", theirs + ",Z=200,H=1,V=2"}));
    }

    // Names that a settings file's line would not keep (a line break, a trailing space) come back
    // after a restart with their zoom; a name that holds '%' is stored as earlier files store it.
    void everyFileNameComesBackFromTheSettingsFile()
    {
        QStringList files;
        for (const char *name : {"new\nline.png", "ends in a space.png ", "100%.png"}) {
            files << m_files->filePath(QLatin1String(name));
            QVERIFY(numberedPicture(10, 10).save(files.last(), "PNG"));
        }
        PictureHistory before(m_cache->path());
        for (const QString &file : files) {
            before.add(file, QImage(file));
            before.rezoom(before.count() - 1, 300, 100);
        }
        IniFile ini(m_cache->filePath(QStringLiteral("Lupora.ini")));
        const auto store = [&ini](const char *section, const QStringList &values) {
            for (qsizetype i = 0; i < values.size(); ++i)
                ini.writeString(QLatin1String(section), QStringLiteral("Item%1").arg(i), values[i]);
        };
        const auto stored = [&ini](const char *section) {
            QStringList values;
            for (qsizetype i = 0; i < ini.keyCount(QLatin1String(section)); ++i)
                values << ini.readString(QLatin1String(section), QStringLiteral("Item%1").arg(i),
                                         {});
            return values;
        };
        const QStringList entries = before.entriesToStore({});
        QCOMPARE(entries.last(), PictureHistory::entryText(files.last()));
        store("Entries", entries);
        store("Details", before.recordDetailsToStore({}));
        QVERIFY(ini.save());

        QCOMPARE(ini.load(), IniFile::LoadResult::Loaded);
        PictureHistory after(m_cache->path());
        after.restoreRecordDetails(stored("Details"));
        after.restoreEntries(stored("Entries"));
        after.rebuild(true, 100);
        QCOMPARE(after.paths(), files);
        for (int row = 0; row < after.count(); ++row)
            QCOMPARE(after.entry(row).Zoom, 300);
    }

    // The start-up sweep spares what the stored entries list.
    void theSweepSparesStoredEntries()
    {
        const QString stored = keptEarlier("TMPstored");
        const QString orphan = keptEarlier("TMPorphan");
        PictureHistory history(m_cache->path());
        history.restoreEntries({PictureHistory::entryText(stored)});
        QCOMPARE(history.removeOrphanedPictures().removed, 1);
        QVERIFY(QFile::exists(stored));
        QVERIFY(!QFile::exists(orphan));
    }
};

} // namespace lupora

QTEST_GUILESS_MAIN(lupora::PictureHistoryTest)
#include "PictureHistoryTest.moc"
