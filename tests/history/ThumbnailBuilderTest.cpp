// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/ThumbnailBuilder.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace lupora {

class ThumbnailBuilderTest : public QObject
{
    Q_OBJECT

private:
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

private slots:
    // Every picture is reported on the owner's thread, in order; a small one needs no file and a
    // missing one gets none.
    void reportsEachPictureInOrder()
    {
        const QString large = picture("large.png", {900, 600});
        const QString small = picture("small.png", {40, 30});
        const QString missing = m_dir.filePath(QStringLiteral("gone.png"));
        ThumbnailBuilder builder;
        QSignalSpy made(&builder, &ThumbnailBuilder::made);
        builder.start({large, small, missing}, m_dir.path());
        QTRY_COMPARE(made.count(), 3);
        QCOMPARE(made.at(0).at(0).toString(), large);
        const QString thumbnail = made.at(0).at(1).toString();
        QCOMPARE(QImage(thumbnail).size(), QSize(300, 200));
        QCOMPARE(made.at(1), (QVariantList{small, QString()}));
        QCOMPARE(made.at(2), (QVariantList{missing, QString()}));
    }

    // Cancelled, nothing more is reported, also for pictures already done but not yet delivered.
    void reportsNothingOnceCancelled()
    {
        QStringList pictures;
        for (int i = 0; i < 20; ++i)
            pictures << picture(qPrintable(QStringLiteral("p%1.png").arg(i)), {800, 800});
        ThumbnailBuilder builder;
        QSignalSpy made(&builder, &ThumbnailBuilder::made);
        builder.start(pictures, m_dir.path());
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
