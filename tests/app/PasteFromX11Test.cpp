// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// "Paste From..." and "Save Viewport" on a real X display with a window manager: terminal
// windows of known titles are listed front to back, a minimised one too; choosing one pastes
// its area of the screen; "Entire Desktop" pastes the whole screen; the saved file is a 24-bit
// bitmap that another program reads.
#include "MainFormHarness.h"
#include "graphics/ZoomedPicture.h"
#include "platform/ScreenReader.h"
#include "platform/WindowList.h"
#include "platform/loader/DesktopLoader.h"

#include <QFileDialog>
#include <QListView>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QtEndian>

#include <memory>

namespace lupora {

using testing::MainFormHarness;

namespace {

const QString kTitlePrefix = QStringLiteral("Lupora capture test ");

// A terminal window that shows only its background: its text cursor has the background's
// colour, so it looks the same whether it has the focus or not.
class Terminal
{
public:
    Terminal(const QString &name, QPoint at, const char *colour) : m_title(kTitlePrefix + name)
    {
        m_process.start(QStringLiteral("xterm"),
                        {QStringLiteral("-T"), m_title, QStringLiteral("-geometry"),
                         QStringLiteral("30x8+%1+%2").arg(at.x()).arg(at.y()),
                         QStringLiteral("-bg"), QLatin1String(colour), QStringLiteral("-e"),
                         QStringLiteral("sh"), QStringLiteral("-c"),
                         // No text cursor: xterm draws it filled while in front and hollow
                         // behind, and the window is captured in front.
                         QStringLiteral("printf '\\033[?25l'; sleep 300")});
    }
    ~Terminal()
    {
        m_process.kill();
        m_process.waitForFinished(3000);
    }

    const QString &title() const { return m_title; }

private:
    QString m_title;
    QProcess m_process;
};

std::optional<TopLevelWindow> findWindow(Desktop &desktop, const QString &title)
{
    for (const TopLevelWindow &w : desktop.windows().topLevelWindows())
        if (w.title == title)
            return w;
    return std::nullopt;
}

// The window's own area, inside the window manager's decorations, in screen coordinates.
QRect clientArea(WindowId id)
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(id)});
    xwininfo.waitForFinished(5000);
    QMap<QString, int> values;
    for (const QByteArray &line : xwininfo.readAllStandardOutput().split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0)
            values[QString::fromLatin1(line.left(colon).trimmed())] = line.mid(colon + 1).toInt();
    }
    return QRect(values.value(QStringLiteral("Absolute upper-left X")),
                 values.value(QStringLiteral("Absolute upper-left Y")),
                 values.value(QStringLiteral("Width")), values.value(QStringLiteral("Height")));
}

// The primary screen's size in device pixels.
QSize screenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen->geometry().size() * screen->devicePixelRatio();
}

} // namespace

class PasteFromX11Test : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainFormHarness> h;
    std::unique_ptr<Desktop> observer; // looks at the display from outside the main window
    QTemporaryDir m_files;

    QMenu *pasteFrom() const { return h->find<QMenu>("PasteFrom1"); }
    int entryCount() const { return h->find<QListView>("lbHistory")->model()->rowCount(); }

    QStringList listedTestWindows()
    {
        emit h->find<QMenu>("File1")->aboutToShow();
        QStringList titles;
        for (const QAction *item : pasteFrom()->actions())
            if (item->text().startsWith(kTitlePrefix))
                titles << item->text();
        return titles;
    }

    QAction *itemFor(const QString &title)
    {
        for (QAction *item : pasteFrom()->actions())
            if (item->text() == title)
                return item;
        return nullptr;
    }

    bool waitForWindow(const QString &title)
    {
        for (int i = 0; i < 100; ++i) {
            if (auto w = findWindow(*observer, title); w && w->visible)
                return true;
            QTest::qWait(100);
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xterm")).isEmpty(),
                 "xterm is missing: scripts/install-deps.sh test installs it");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("identify")).isEmpty(),
                 "ImageMagick is missing: scripts/install-deps.sh test installs it");
    }

    void init()
    {
        observer = createDesktop();
        h = std::make_unique<MainFormHarness>(createDesktop());
    }

    void cleanup()
    {
        h.reset();
        observer.reset();
    }

    void windowsAreListedFrontToBackAndChoosingOnePastesItsArea()
    {
        Terminal back(QStringLiteral("back"), {640, 80}, "#204060");
        QVERIFY(waitForWindow(back.title()));
        Terminal front(QStringLiteral("front"), {640, 420}, "#602040");
        QVERIFY(waitForWindow(front.title()));
        Terminal minimised(QStringLiteral("minimised"), {640, 700}, "#406020");
        QVERIFY(waitForWindow(minimised.title()));
        const WindowId minimisedId = findWindow(*observer, minimised.title())->id;
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("windowminimize"), QString::number(minimisedId)});
        QTRY_VERIFY(findWindow(*observer, minimised.title()).value_or(TopLevelWindow()).minimised);

        TForm1 &form = h->show();
        form.setGeometry(20, 60, 520, 400); // clear of the terminals
        QTest::qWait(300);

        // The window started last is in front of the one started first; where the window
        // manager keeps a minimised window in its stacking order is its own affair.
        const QStringList listed = listedTestWindows();
        QCOMPARE(listed.size(), 3);
        QVERIFY(listed.contains(minimised.title()));
        QVERIFY2(listed.indexOf(front.title()) < listed.indexOf(back.title()),
                 qPrintable(listed.join(QStringLiteral(", "))));

        const int entries = entryCount();
        itemFor(front.title())->trigger();
        h->awaitGrabs();
        QCOMPARE(entryCount(), entries + 1);
        form.SetZoom(100, -1);
        const QImage pasted = form.viewBitmap().copy();
        const TopLevelWindow window = *findWindow(*observer, front.title());
        QCOMPARE(pasted.size(), window.frame.size());
        // The window's own area as the screen shows it now (its decorations change colour
        // when the main window takes the focus back).
        const QRect client = clientArea(window.id);
        QVERIFY2(window.frame.contains(client),
                 qPrintable(QStringLiteral("client %1,%2 %3x%4 outside frame %5,%6 %7x%8")
                                .arg(client.x())
                                .arg(client.y())
                                .arg(client.width())
                                .arg(client.height())
                                .arg(window.frame.x())
                                .arg(window.frame.y())
                                .arg(window.frame.width())
                                .arg(window.frame.height())));
        const QImage screen = observer->screen().grab(client).copy();
        QCOMPARE(pasted.copy(client.translated(-window.frame.topLeft())), screen);
        QCOMPARE(QColor(screen.pixel(client.width() / 2, client.height() / 2)).name(),
                 QStringLiteral("#602040"));

        // A minimised window is shown before it is captured.
        itemFor(minimised.title())->trigger();
        h->awaitGrabs();
        QCOMPARE(entryCount(), entries + 2);
        QVERIFY(!findWindow(*observer, minimised.title()).value_or(TopLevelWindow()).minimised);
    }

    // The window chosen is brought in front before it is captured, so that a window over it
    // does not stand in the picture; the main window takes the focus back after.
    void aCoveredWindowIsBroughtInFrontToBeCaptured()
    {
        Terminal covered(QStringLiteral("covered"), {640, 80}, "#204060");
        QVERIFY(waitForWindow(covered.title()));
        Terminal cover(QStringLiteral("cover"), {700, 120}, "#602040");
        QVERIFY(waitForWindow(cover.title()));
        TForm1 &form = h->show();
        form.setGeometry(20, 60, 520, 400); // clear of the terminals
        QTest::qWait(300);

        QVERIFY(listedTestWindows().contains(covered.title()));
        itemFor(covered.title())->trigger();
        h->awaitGrabs();
        form.SetZoom(100, -1);
        const QImage pasted = form.viewBitmap().copy();
        const TopLevelWindow window = *findWindow(*observer, covered.title());
        const QRect client = clientArea(window.id);
        // A point of its own area that the cover's frame hid.
        const QPoint hidden = client.bottomRight() - QPoint(20, 20) - window.frame.topLeft();
        QCOMPARE(QColor(pasted.pixel(hidden)).name(), QStringLiteral("#204060"));
    }

    void entireDesktopPastesAPictureOfTheScreensSize()
    {
        TForm1 &form = h->show();
        h->find("EntireDesktop1")->trigger();
        h->awaitGrabs();
        form.SetZoom(100, -1);
        QCOMPARE(form.viewBitmap().size(), screenSize());
    }

    void theSavedViewportIsA24BitBitmapThatAnotherProgramReads()
    {
        TForm1 &form = h->show();
        h->find("EntireDesktop1")->trigger();
        h->awaitGrabs();
        form.SetZoom(50, -1);
        const QSize expected = ZoomedSize(screenSize(), 50);
        const QString path = m_files.filePath(QStringLiteral("viewport.bmp"));
        auto *poll = new QTimer(&form);
        connect(poll, &QTimer::timeout, poll, [poll, path] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialog->selectFile(path);
            static_cast<QDialog *>(dialog)->done(QDialog::Accepted);
            poll->stop();
        });
        poll->start(10);
        h->find("SaveViewport1")->trigger();

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray header = file.read(54);
        QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 28), quint16(24));
        QProcess identify;
        identify.start(QStringLiteral("identify"),
                       {QStringLiteral("-format"), QStringLiteral("%m %w %h"), path});
        QVERIFY(identify.waitForFinished(30000));
        QCOMPARE(identify.exitCode(), 0);
        QCOMPARE(QString::fromLatin1(identify.readAllStandardOutput()).trimmed(),
                 QStringLiteral("BMP3 %1 %2").arg(expected.width()).arg(expected.height()));
    }
};

} // namespace lupora

QTEST_MAIN(lupora::PasteFromX11Test)
#include "PasteFromX11Test.moc"
