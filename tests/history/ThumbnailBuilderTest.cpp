// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/ThumbnailBuilder.h"

#include "support/UnwrittenPipe.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

namespace lupora {

class ThumbnailBuilderTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString picture(const char *name, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(qRgb(20, 120, 220));
        const QString path = m_dir.filePath(QLatin1String(name));
        if (!image.save(path, "PNG"))
            qFatal("cannot write %s", name);
        return path;
    }

    SharedThumbnails shared() const { return SharedThumbnails(m_dir.filePath("thumbnails")); }

    // The reports by picture: thumbnail file and size of the picture to draw.
    static QMap<QString, QPair<QString, QSize>> byPicture(const QSignalSpy &made)
    {
        QMap<QString, QPair<QString, QSize>> reports;
        for (const QList<QVariant> &report : made)
            reports.insert(report.at(0).toString(),
                           {report.at(1).toString(), report.at(2).value<QImage>().size()});
        return reports;
    }

private slots:
    // Every picture is reported on the owner's thread: a large one with its thumbnail, a small
    // one with itself and no file, a missing one with nothing. A second run reads the
    // thumbnails and decodes no picture; a picture changed since is decoded again.
    void reportsEachPictureAndReadsFreshThumbnails()
    {
        const QString large = picture("large.png", {900, 600});
        const QString small = picture("small.png", {40, 30});
        const QString missing = m_dir.filePath(QStringLiteral("gone.png"));
        const QString thumbnail = shared().pathOf(large, ThumbnailFlavour::Large);
        const QMap<QString, QPair<QString, QSize>> expected{{large, {thumbnail, QSize(256, 171)}},
                                                            {small, {QString(), QSize(40, 30)}},
                                                            {missing, {QString(), QSize(0, 0)}}};
        {
            ThumbnailBuilder builder(shared());
            QSignalSpy made(&builder, &ThumbnailBuilder::made);
            builder.start({large, small, missing});
            QTRY_COMPARE(made.count(), 3);
            QCOMPARE(byPicture(made), expected);
            QCOMPARE(builder.picturesDecoded(), 3);
        }
        {
            ThumbnailBuilder again(shared());
            QSignalSpy made(&again, &ThumbnailBuilder::made);
            again.start({large});
            QTRY_COMPARE(made.count(), 1);
            QCOMPARE(made.at(0).at(1).toString(), thumbnail);
            QCOMPARE(again.picturesDecoded(), 0);
        }
        {
            QFile file(large);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
        }
        ThumbnailBuilder stale(shared());
        QSignalSpy made(&stale, &ThumbnailBuilder::made);
        stale.start({large});
        QTRY_COMPARE(made.count(), 1);
        QCOMPARE(stale.picturesDecoded(), 1);
        QVERIFY(!shared().readFresh(large, ThumbnailFlavour::Large).isNull());
    }

    // A view that leaves colour profiles or orientation as stored decodes pictures otherwise
    // than other programs show them: its decode goes into no shared thumbnail.
    void writesNoSharedThumbnailFromAViewReadOtherwise()
    {
        const QString large = picture("asStored.png", {900, 600});
        QImage decoded(900, 600, QImage::Format_RGB32);
        decoded.fill(qRgb(1, 2, 3));
        for (const bool profiles : {false, true}) {
            ThumbnailBuilder builder(shared());
            builder.setReading(profiles, !profiles);
            builder.startFromPicture(large, decoded);
            builder.waitForDone();
            QVERIFY(shared().readFresh(large, ThumbnailFlavour::Large).isNull());
        }
        ThumbnailBuilder builder(shared());
        builder.startFromPicture(large, decoded);
        builder.waitForDone();
        QVERIFY(!shared().readFresh(large, ThumbnailFlavour::Large).isNull());
    }

    // A pipe in the history, or a shared thumbnail that is a link to one, is never waited on: each
    // picture is reported, and cancelling or ending the builder returns at once.
    void pipesHoldUpNothing()
    {
        using testing::UnwrittenPipe;
        constexpr std::chrono::seconds kPatience(10); // beyond QTRY's five seconds
        const QString pipe = m_dir.filePath(QStringLiteral("pipe.png"));
        const UnwrittenPipe pictureUnwritten(pipe, kPatience);
        const QString large = picture("linkedThumbnail.png", {900, 600});
        const QString thumbnailPipe = m_dir.filePath(QStringLiteral("thumbnailPipe"));
        const UnwrittenPipe thumbnailUnwritten(thumbnailPipe, kPatience);
        QVERIFY(pictureUnwritten.isMade() && thumbnailUnwritten.isMade());
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("thumbnails/large"))));
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("thumbnails/normal"))));
        for (const ThumbnailFlavour flavour : {ThumbnailFlavour::Large, ThumbnailFlavour::Normal})
            QVERIFY(QFile::link(thumbnailPipe, shared().pathOf(large, flavour)));
        {
            ThumbnailBuilder builder(shared());
            QSignalSpy made(&builder, &ThumbnailBuilder::made);
            builder.start({pipe, large});
            QTRY_COMPARE(made.count(), 2);
            const QMap<QString, QPair<QString, QSize>> expected{
                {pipe, {QString(), QSize(0, 0)}}, // nothing to draw
                {large, {shared().pathOf(large, ThumbnailFlavour::Large), QSize(256, 171)}}};
            QCOMPARE(byPicture(made), expected);
            builder.start({pipe, pipe});
            builder.cancel();
            builder.start({pipe});
        }
        QVERIFY(!pictureUnwritten.hadToRelease());
        QVERIFY(!thumbnailUnwritten.hadToRelease());
    }

    // Cancelled, nothing more is reported, also for pictures already done but not yet delivered.
    void reportsNothingOnceCancelled()
    {
        QStringList pictures;
        for (int i = 0; i < 20; ++i)
            pictures << picture(qPrintable(QStringLiteral("p%1.png").arg(i)), {800, 800});
        ThumbnailBuilder builder(shared());
        QSignalSpy made(&builder, &ThumbnailBuilder::made);
        builder.start(pictures);
        builder.cancel();
        const int reported = made.count();
        QTest::qWait(200);
        QVERIFY(made.count() < pictures.size());
        QCOMPARE(made.count(), reported); // nothing delivered late
    }
};

} // namespace lupora

QTEST_GUILESS_MAIN(lupora::ThumbnailBuilderTest)
#include "ThumbnailBuilderTest.moc"
