// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Pasting from other programs on a real X display: one that takes the clipboard and never
// answers, one that names its picture type but never gives the picture, and xclip with a
// picture large enough to come in parts. The window keeps handling its events throughout.
#include "FakeDesktopFixture.h"
#include "ModalAnswers.h"
#include "controls/FlickerlessPaintBox.h"
#include "platform/x11/X11ClipboardReader.h"
#include "platform/x11/XcbReply.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSocketNotifier>

#include <cstring>
#include <xcb/xcb.h>

namespace lupora {

using namespace testing;

namespace {

// A program that holds the clipboard and answers as it is told to: never, or with its types
// (a PNG picture) but never the picture itself.
class ClipboardOwner
{
public:
    enum class Answers { Nothing, TypesOnly };

    explicit ClipboardOwner(Answers answers)
        : m_answers(answers), m_connection(xcb_connect(nullptr, nullptr), &xcb_disconnect)
    {
        xcb_connection_t *c = m_connection.get();
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        m_window = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        m_clipboard = atom("CLIPBOARD");
        m_targets = atom("TARGETS");
        m_png = atom("image/png");
        m_readable =
            std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c), QSocketNotifier::Read);
        QObject::connect(m_readable.get(), &QSocketNotifier::activated, [this] { read(); });
        take();
    }

    // Takes the clipboard (again: a change for everyone watching it).
    void take()
    {
        xcb_set_selection_owner(m_connection.get(), m_window, m_clipboard, XCB_CURRENT_TIME);
        xcb_flush(m_connection.get());
    }

    // How many questions it was asked.
    int questions()
    {
        read();
        return m_questions;
    }

private:
    xcb_atom_t atom(const char *name)
    {
        xcb_connection_t *c = m_connection.get();
        XcbOwned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : XCB_NONE;
    }

    void read()
    {
        xcb_connection_t *c = m_connection.get();
        while (XcbOwned<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
            if ((event->response_type & 0x7f) != XCB_SELECTION_REQUEST)
                continue;
            ++m_questions;
            const auto &request = *reinterpret_cast<xcb_selection_request_event_t *>(event.get());
            if (m_answers == Answers::TypesOnly && request.target == m_targets)
                answerTypes(request);
        }
    }

    void answerTypes(const xcb_selection_request_event_t &request)
    {
        xcb_connection_t *c = m_connection.get();
        const xcb_atom_t types[] = {m_targets, m_png};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                            XCB_ATOM_ATOM, 32, 2, types);
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = request.property;
        xcb_send_event(c, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&notify));
        xcb_flush(c);
    }

    Answers m_answers;
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> m_connection;
    xcb_window_t m_window = XCB_NONE;
    xcb_atom_t m_clipboard = XCB_NONE;
    xcb_atom_t m_targets = XCB_NONE;
    xcb_atom_t m_png = XCB_NONE;
    std::unique_ptr<QSocketNotifier> m_readable;
    int m_questions = 0;
};

// The longest the event loop went without running a 20 ms timer, since it started.
class Heartbeat
{
public:
    Heartbeat()
    {
        m_since.start();
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this] { m_longestGap = std::max(m_longestGap, m_since.restart()); });
        m_timer.start(20);
    }
    qint64 longestGapMs() const { return std::max(m_longestGap, m_since.elapsed()); }

private:
    QTimer m_timer;
    QElapsedTimer m_since;
    qint64 m_longestGap = 0;
};

// Well past the reader's bound, far below what a wait for every type would take.
constexpr int kBoundMs = 3 * X11ClipboardReader::kAnswerMs;
// A window that goes this long without its events is frozen.
constexpr qint64 kFrozenMs = 1000;

} // namespace

class ClipboardOwnerX11Test : public FakeDesktopFixture
{
    Q_OBJECT

    // The main window, reading the clipboard as the program does on X11.
    void start()
    {
        auto desktop = std::make_unique<FakeDesktop>(FakeDesktop::testPattern(kDesktopSize));
        fake = desktop.get();
        std::unique_ptr<X11ClipboardReader> reader = X11ClipboardReader::open();
        QVERIFY(reader);
        h = std::make_unique<MainFormHarness>(std::move(desktop), std::move(reader));
        h->show();
    }

    QAction *pasteCommand() const { return h->find("actPasteImage"); }

private slots:
    // The restored history entry is on show until the clipboard says it holds no picture.
    void aFreshStartShowsTheLiveDesktopOnceTheClipboardHasAnswered()
    {
        start();
        const auto *view = h->find<TFlickerlessPaintBox>("PaintBox1");
        QTRY_VERIFY_WITH_TIMEOUT(h->find("actDesktop")->isChecked(), kBoundMs);
        QTRY_VERIFY(!view->deviceSize().isEmpty());
        h->tick();
        QCOMPARE(h->form().viewBitmap().size(), view->deviceSize());
    }

    void anOwnerThatNeverAnswersIsAskedOneQuestionAtATime()
    {
        ClipboardOwner owner(ClipboardOwner::Answers::Nothing);
        const Heartbeat heartbeat;
        start();
        const auto *clipboard = h->find<ClipboardPictures>("ClipboardPictures");
        QSignalSpy answers(clipboard, &ClipboardPictures::answered);
        QTRY_COMPARE_WITH_TIMEOUT(owner.questions(), 1, kBoundMs);
        // Changes while a question is in flight are asked about once, when it has ended.
        for (int i = 0; i < 10; ++i)
            owner.take();
        QVERIFY(answers.wait(2 * kBoundMs));
        QCOMPARE(answers.count(), 1); // the first answer was of an earlier clipboard
        QCOMPARE(owner.questions(), 2);
        QVERIFY(!pasteCommand()->isEnabled());
        QVERIFY2(heartbeat.longestGapMs() < kFrozenMs,
                 qPrintable(QString::number(heartbeat.longestGapMs())));
    }

    void anOwnerThatNeverGivesItsPictureEndsThePasteWithAMessage()
    {
        ClipboardOwner owner(ClipboardOwner::Answers::TypesOnly);
        start();
        QTRY_VERIFY_WITH_TIMEOUT(pasteCommand()->isEnabled(), kBoundMs);
        const Heartbeat heartbeat;
        QString message;
        const QPointer<QTimer> box = readNextErrorBox(&message);
        QElapsedTimer pasting;
        pasting.start();
        QTest::keyClick(&h->form(), Qt::Key_V, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(answered(box), kBoundMs);
        QVERIFY(pasting.elapsed() < kBoundMs);
        QCOMPARE(message, QStringLiteral("The picture on the clipboard cannot be pasted: the "
                                         "program that holds it does not answer."));
        QVERIFY2(heartbeat.longestGapMs() < kFrozenMs,
                 qPrintable(QString::number(heartbeat.longestGapMs())));
        QVERIFY(!h->find<QWidget>("Panel2")->isVisible()); // no entry
    }

    void aLargePictureComesInPartsAndIsPastedWhole()
    {
        // Noise does not compress: some 9 MB of PNG, more than one X request carries.
        QImage picture(1800, 1700, QImage::Format_RGB32);
        QRandomGenerator random(29);
        for (int y = 0; y < picture.height(); ++y) {
            auto *row = reinterpret_cast<quint32 *>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                row[x] = 0xff000000 | (random.generate() & 0xffffff);
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("noise.png"));
        QVERIFY(picture.save(path, "PNG", 0));
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"),
                    {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                     QStringLiteral("clipboard"), QStringLiteral("-t"), QStringLiteral("image/png"),
                     QStringLiteral("-i"), path});
        QVERIFY(xclip.waitForStarted());
        start();
        QTRY_VERIFY_WITH_TIMEOUT(pasteCommand()->isEnabled(), kBoundMs);
        h->paste();
        QCOMPARE(h->form().viewBitmap(), picture);
        xclip.kill();
        xclip.waitForFinished();
    }
};

} // namespace lupora

QTEST_MAIN(lupora::ClipboardOwnerX11Test)
#include "ClipboardOwnerX11Test.moc"
