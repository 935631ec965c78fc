// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/PicturePreview.h"

#include "codecs/PictureWriters.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace lupora;
using namespace lupora::testing;

// Feeds files to the preview and checks the picture and caption it ends up with. Loading finishes
// later and is announced by the shown signal, so each test creates its spy before choosing a file
// and then waits on it. The files are written into one temporary directory shared by all tests,
// which is why each has its own name.
class PicturePreviewTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        // A short write counts as a failure as well. It ends the whole run, since a test with a
        // broken input file would report a misleading result.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    static QImage filled(int width, int height, QRgb colour)
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(colour);
        return picture;
    }

private slots:
    void showsEachFileFittedWithItsSizeOrItsReason_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("shownSize");
        QTest::addColumn<QString>("caption");
        QTest::newRow("a small PNG at its own size")
            << "small.png" << writePng(filled(40, 20, qRgb(255, 0, 0))) << QSize(40, 20)
            << "40 x 20";
        // Reduced by ten on both sides, from 1600 x 800 to 160 x 80, so the proportions stay. The
        // caption still gives the size in the file. The smaller pictures are not enlarged.
        QTest::newRow("a large JPEG fitted, with its full size")
            << "large.jpg" << writeJpeg(filled(1600, 800, qRgb(255, 0, 0)), JpegKind::Baseline)
            << QSize(160, 80) << "1600 x 800";
        // The content and not the file extension decides how a file is decoded.
        QTest::newRow("a PNG named .jpg is still shown")
            << "named.jpg" << writePng(filled(30, 90, qRgb(255, 0, 0))) << QSize(30, 90)
            << "30 x 90";
    }
    void showsEachFileFittedWithItsSizeOrItsReason()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, shownSize);
        QFETCH(QString, caption);
        PicturePreview preview;
        QSignalSpy shown(&preview, &PicturePreview::shown);
        preview.showFile(write(name, bytes));
        QVERIFY(shown.wait());
        QCOMPARE(preview.picture().size(), shownSize);
        const QColor centre =
            preview.picture().pixelColor(shownSize.width() / 2, shownSize.height() / 2);
        // The limits leave room for JPEG, whose compression may shift pure red slightly.
        QVERIFY2(centre.red() > 240 && centre.green() < 16 && centre.blue() < 16,
                 qPrintable(centre.name()));
        QCOMPARE(preview.caption(), caption);
    }

    void aFileThatIsNoPictureShowsWhyAndAFolderClearsIt()
    {
        PicturePreview preview;
        QSignalSpy shown(&preview, &PicturePreview::shown);
        preview.showFile(write(QStringLiteral("notes.png"), "plain text, not a picture\n"));
        QVERIFY(shown.wait());
        QVERIFY(preview.picture().isNull());
        // The caption carries the reason; only its presence is checked, not its wording.
        QVERIFY(!preview.caption().isEmpty());
        // Nothing is waited for here: a folder clears the picture and caption before showFile()
        // returns.
        preview.showFile(m_dir.path());
        QVERIFY(preview.picture().isNull());
        QVERIFY(preview.caption().isEmpty());
    }

    void onlyTheLastChoiceIsShown()
    {
        PicturePreview preview;
        QSignalSpy shown(&preview, &PicturePreview::shown);
        preview.showFile(
            write(QStringLiteral("first.png"), writePng(filled(50, 50, qRgb(0, 0, 255)))));
        // Chosen before the event loop runs again, so the first file's result has had no chance to
        // be delivered.
        preview.showFile(
            write(QStringLiteral("last.png"), writePng(filled(20, 10, qRgb(0, 255, 0)))));
        QVERIFY(shown.wait());
        QTest::qWait(50); // a late result of the first would come now
        // One signal with the last file's size means that the first result was dropped, not shown
        // briefly and replaced.
        QCOMPARE(shown.count(), 1);
        QCOMPARE(preview.caption(), QStringLiteral("20 x 10"));
    }

    void anOpenDialogShowsThePictureItPointsAt()
    {
        QFileDialog dialog(nullptr, QStringLiteral("Open"), m_dir.path());
        PicturePreview *preview = PicturePreview::attachTo(dialog);
        // The preview needs Qt's own dialog, as a native one has no Qt widgets to join. The lookup
        // of the name field below depends on it too.
        QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(preview->isVisible());
        QSignalSpy shown(preview, &PicturePreview::shown);
        // Emitted by hand in place of moving through the file list.
        emit dialog.currentChanged(
            write(QStringLiteral("pointed.png"), writePng(filled(12, 8, qRgb(255, 0, 0)))));
        QVERIFY(shown.wait());
        QCOMPARE(preview->caption(), QStringLiteral("12 x 8"));

        // A name typed in the name field is shown as well.
        write(QStringLiteral("typed.png"), writePng(filled(7, 5, qRgb(255, 0, 0))));
        // The name has no folder, so it is resolved against the dialog's directory. The file is
        // written first so that it exists when the text changes.
        dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
            ->setText(QStringLiteral("typed.png"));
        QVERIFY(shown.wait());
        QCOMPARE(preview->caption(), QStringLiteral("7 x 5"));
    }
};

QTEST_MAIN(PicturePreviewTest)
#include "PicturePreviewTest.moc"
