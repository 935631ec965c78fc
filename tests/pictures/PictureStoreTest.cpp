// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/PictureStore.h"

#include "codecs/PictureDecoder.h"
#include "codecs/PictureWriters.h"
#include "codecs/TiffWriter.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace lupora {

namespace {

using namespace lupora::testing;

QImage plainPicture(int width, int height, QRgb colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// Every picture a store gives for one request, in order.
struct Shown
{
    QList<StoredPicture> pictures;
    bool answeredAtOnce = false;

    PictureStore::Show recorder()
    {
        return [this](const StoredPicture &picture) { pictures << picture; };
    }
    bool isComplete() const { return !pictures.isEmpty() && pictures.last().complete; }
};

} // namespace

class PictureStoreTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Asks `store` for `path`, telling whether it answered before request returned.
    static void ask(PictureStore &store, const QString &path, Shown &shown)
    {
        store.request(path, shown.recorder());
        shown.answeredAtOnce = !shown.pictures.isEmpty();
    }

private slots:
    // Decoded on a worker, then held: asked again for the unchanged file the store answers at
    // once, reading nothing; a changed file is decoded again.
    void aPictureHeldIsGivenAtOnceUntilItsFileChanges()
    {
        const QString path = write("red.png", writePng(plainPicture(6, 4, qRgb(255, 0, 0))));
        PictureStore store;
        QSignalSpy busy(&store, &PictureStore::busyChanged);
        Shown first;
        ask(store, path, first);
        QVERIFY(!first.answeredAtOnce);
        QVERIFY(store.isBusy());
        QTRY_VERIFY(first.isComplete());
        QCOMPARE(first.pictures.last().image.pixel(5, 3), qRgb(255, 0, 0));
        QVERIFY(first.pictures.last().waitedFor);
        QVERIFY(!store.isBusy());
        QCOMPARE(busy.size(), 2);

        Shown again;
        ask(store, path, again);
        QVERIFY(again.answeredAtOnce);
        QCOMPARE(again.pictures.size(), 1);
        QVERIFY(!again.pictures[0].waitedFor);
        QCOMPARE(again.pictures[0].image, first.pictures.last().image);

        // Same size, another time: another file's picture.
        write("red.png", writePng(plainPicture(6, 4, qRgb(0, 0, 255))));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                 QFileDevice::FileModificationTime));
        file.close();
        Shown changed;
        ask(store, path, changed);
        QVERIFY(!changed.answeredAtOnce);
        QTRY_VERIFY(changed.isComplete());
        QCOMPARE(changed.pictures.last().image.pixel(0, 0), qRgb(0, 0, 255));
    }

    // A picture is held with the reading it was decoded with: asked for with profiles or
    // orientation chosen otherwise, its file is decoded again. Its note (the page of a file of
    // several) comes with it.
    void theReadingIsPartOfWhatIsHeld()
    {
        TiffPage page;
        page.width = 6;
        page.height = 4;
        page.orientation = 6; // a quarter turn clockwise
        page.samples = rgbSamples(plainPicture(6, 4, qRgb(0, 128, 255)), 8);
        const QString path = write("turned.tif", writeTiff({page, page}));
        PictureStore store;
        QVERIFY(!store.setReading(true, true)); // the default
        Shown turned;
        ask(store, path, turned);
        QTRY_VERIFY(turned.isComplete());
        QCOMPARE(turned.pictures.last().image.size(), QSize(4, 6));
        QCOMPARE(turned.pictures.last().note, QStringLiteral("page 1 of 2"));
        QCOMPARE(store.noteOf(path), QStringLiteral("page 1 of 2"));

        QVERIFY(store.setReading(true, false));
        Shown stored;
        ask(store, path, stored);
        QVERIFY(!stored.answeredAtOnce);
        QTRY_VERIFY(stored.isComplete());
        QCOMPARE(stored.pictures.last().image.size(), QSize(6, 4));

        Shown again;
        ask(store, path, again);
        QVERIFY(again.answeredAtOnce);
        QCOMPARE(again.pictures.last().image.size(), QSize(6, 4));
    }

    // A picture Lupora wrote itself is taken as the file's picture without reading it.
    void aRememberedPictureIsGivenAtOnce()
    {
        const QImage green = plainPicture(3, 3, qRgb(0, 255, 0));
        const QString path = write("pasted.bmp", QByteArray("not read at all"));
        PictureStore store;
        store.remember(path, green);
        Shown shown;
        ask(store, path, shown);
        QVERIFY(shown.answeredAtOnce);
        QCOMPARE(shown.pictures[0].image, green);
    }

    // Two pictures held, each asked for again in turn: every answer is the picture of the file
    // asked for (re-ordering the held pictures once gave one file's picture for another).
    void heldPicturesStayWithTheirFilesWhenAskedAgain()
    {
        const QString red = write("red.png", writePng(plainPicture(2, 2, qRgb(255, 0, 0))));
        const QString blue = write("blue.png", writePng(plainPicture(3, 3, qRgb(0, 0, 255))));
        const QString green = write("green.png", writePng(plainPicture(4, 4, qRgb(0, 255, 0))));
        PictureStore store;
        for (const QString &path : {red, red, blue, blue, green, green, red, blue}) {
            Shown shown;
            ask(store, path, shown);
            QTRY_VERIFY(shown.isComplete());
            QCOMPARE(shown.pictures.last().path, path);
            const QImage expected(path);
            QCOMPARE(shown.pictures.last().image.size(), expected.size());
            QCOMPARE(shown.pictures.last().image.pixel(0, 0), expected.pixel(0, 0));
        }
    }

    // Only the latest request is answered; the earlier one's pictures never come.
    void aLaterRequestSupersedesAnEarlierOne()
    {
        const QString large = write(
            "large.jpg", writeJpeg(plainPicture(3000, 2000, qRgb(0, 0, 255)), JpegKind::Baseline));
        const QString small = write("small.png", writePng(plainPicture(2, 2, qRgb(255, 0, 0))));
        PictureStore store;
        Shown superseded;
        Shown latest;
        ask(store, large, superseded);
        ask(store, small, latest);
        QTRY_VERIFY(latest.isComplete());
        QTest::qWait(1500); // long enough for the large one to have finished
        QVERIFY(superseded.pictures.isEmpty());
        QCOMPARE(latest.pictures.size(), 1);
        QCOMPARE(latest.pictures[0].path, small);
        QVERIFY(!store.isBusy());
    }

    // A large JPEG shows a quick picture first, a reduced decode standing for the full size (so
    // that it never costs a second full-size picture), then the whole one.
    void aLargeJpegGivesAQuickPictureFirst()
    {
        const QString path = write(
            "quick.jpg", writeJpeg(plainPicture(3000, 2000, qRgb(0, 128, 0)), JpegKind::Baseline));
        PictureStore store;
        Shown shown;
        ask(store, path, shown);
        QTRY_VERIFY(shown.isComplete());
        QCOMPARE(shown.pictures.size(), 2);
        QVERIFY(!shown.pictures[0].complete);
        QCOMPARE(shown.pictures[0].size, QSize(3000, 2000));
        QVERIFY(shown.pictures[0].image.width() < 3000 / 4);
        QCOMPARE(shown.pictures[1].size, QSize(3000, 2000));
        QCOMPARE(shown.pictures[1].image.size(), QSize(3000, 2000));
        QVERIFY(shown.pictures[1].problem.isEmpty());
    }

    // Damaged and refused files give the messages the decoders give, through problemOf too.
    void damagedAndRefusedFilesGiveTheDecodersMessages()
    {
        QImage gradient(64, 64, QImage::Format_RGB32);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                gradient.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) % 256));
        const QByteArray jpeg = writeJpeg(gradient, JpegKind::Baseline);
        const struct
        {
            const char *name;
            QByteArray bytes;
            bool refused;
        } cases[] = {
            {"cut.jpg", jpeg.left(jpeg.size() * 3 / 4), false},
            {"text.png", QByteArray("hello, no picture"), true},
            {"empty.gif", QByteArray(), true},
        };
        PictureStore store;
        for (const auto &c : cases) {
            const QString path = write(c.name, c.bytes);
            Shown shown;
            ask(store, path, shown);
            QTRY_VERIFY2(shown.isComplete(), c.name);
            const StoredPicture &picture = shown.pictures.last();
            const QString expected = decodePictureFile(path).error;
            QVERIFY2(!expected.isEmpty(), c.name);
            QCOMPARE(picture.problem, expected);
            QCOMPARE(store.problemOf(path), expected);
            QCOMPARE(picture.image.isNull(), c.refused);
        }
        const QString missing = m_dir.filePath("gone.png");
        Shown shown;
        ask(store, missing, shown);
        QTRY_VERIFY(shown.isComplete());
        QCOMPARE(shown.pictures.last().problem, decodePictureFile(missing).error);
    }

    // The store may go while a worker decodes for it: nothing is called afterwards.
    void destroyedDuringADecodeCallsNothing()
    {
        const QString path = write(
            "gone.jpg", writeJpeg(plainPicture(3000, 2000, qRgb(1, 2, 3)), JpegKind::Baseline));
        bool called = false;
        auto store = std::make_unique<PictureStore>();
        store->request(path, [&called](const StoredPicture &) { called = true; });
        QVERIFY(store->isBusy());
        store.reset();
        QTest::qWait(1500);
        QVERIFY(!called);
    }
};

} // namespace lupora

QTEST_GUILESS_MAIN(lupora::PictureStoreTest)
#include "PictureStoreTest.moc"
