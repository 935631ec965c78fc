// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What the window says about a picture it cannot show whole: the status bar names the file and
// the reason, an explicit open of a file that shows nothing says so in the error box, and a
// clipboard picture past Qt's own reader limit is pasted when it fits the memory budget.
#include "FakeDesktopFixture.h"
#include "ModalAnswers.h"
#include "codecs/CodecTestHelpers.h"
#include "codecs/MemoryBudget.h"
#include "codecs/PictureWriters.h"

#include <QMimeData>
#include <QTemporaryDir>

namespace lupora {

using namespace lupora::testing;

class PictureProblemsTest : public FakeDesktopFixture
{
    Q_OBJECT

    QTemporaryDir m_files;
    QTemporaryDir m_cache;

    QString writeFile(const char *name, const QByteArray &bytes)
    {
        const QString path = m_files.filePath(QLatin1String(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Opens `path` through the open dialog; the text of an error box it brings, if any.
    QString open(const QString &path)
    {
        QString error;
        const QPointer<QTimer> box = readNextErrorBox(&error);
        const QPointer<QTimer> answer = chooseFilesInNextOpenDialog({path});
        h->find("actOpenFile")->trigger();
        h->waitForPictures();
        delete answer.data();
        delete box.data();
        return error;
    }

private slots:
    void initTestCase() { qputenv("XDG_CACHE_HOME", m_cache.path().toUtf8()); }

    void aDamagedFileShowsWhatItHoldsAndTheStatusBarSaysWhy()
    {
        h->show();
        const QImage picture = noisePicture(32, 32);
        const QByteArray png = writePng(picture.copy(0, 0, 32, 16));
        const QString path = writeFile("half.png", withPngSize(png, 32, 32));
        QCOMPARE(open(path), QString());
        QCOMPARE(statusBar()->panelText(1),
                 QStringLiteral("Picture data ends early: \"%1\"").arg(path));
        QCOMPARE(h->form().viewBitmap().copy(0, 0, 32, 16), picture.copy(0, 0, 32, 16));
        QVERIFY(rowIs(h->form().viewBitmap(), 31, qRgb(255, 255, 255)));
    }

    void aFileThatIsNoPictureIsNamedAsSuchWhateverItsName()
    {
        h->show();
        const QString path = writeFile("notes.png", "pnghello, just text");
        QCOMPARE(open(path),
                 QStringLiteral("Cannot show \"%1\": not a picture Lupora can read.").arg(path));
        QCOMPARE(statusBar()->panelText(1),
                 QStringLiteral("Not a picture Lupora can read: \"%1\"").arg(path));
    }

    void aClipboardPicturePastQtsReaderLimitIsPastedWhenItFits()
    {
        if (pictureMemoryBudget() < qint64(9000) * 9000 * 4)
            QSKIP("this machine has too little memory free for a 9000 x 9000 picture");
        h->show();
        PngSpec spec;
        spec.width = 9000;
        spec.height = 9000;
        spec.colourType = 0; // grey
        spec.rows = QByteArray(qsizetype(9000) * 9000, char(90));
        spec.compression = 1;
        auto *data = new QMimeData;
        data->setData(QStringLiteral("image/png"), writePng(spec));
        QGuiApplication::clipboard()->setMimeData(data);
        QString error;
        const QPointer<QTimer> box = readNextErrorBox(&error);
        h->paste();
        delete box.data();
        QCOMPARE(error, QString());
        QVERIFY(toggle("btnPasteImage")->isDown());
        QCOMPARE(statusBar()->panelText(1), QStringLiteral("Clipboard image"));
    }
};

} // namespace lupora

QTEST_MAIN(lupora::PictureProblemsTest)
#include "PictureProblemsTest.moc"
