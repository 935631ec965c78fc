// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/MainForm.h"
#include "controls/WindowTimer.h"
#include "pictures/ClipboardPictures.h"
#include "pictures/PictureStore.h"
#include "platform/Desktop.h"
#include "platform/OneShotGrab.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

namespace lupora::testing {

// Answers the next "InputQuery" dialog with `answer`, or cancels it when there is none.
inline void answerNextInputQuery(std::optional<QString> answer)
{
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QLatin1String("InputQuery"))
            return;
        if (answer) {
            dialog->setTextValue(*answer);
            dialog->accept();
        } else {
            dialog->reject();
        }
        poll->deleteLater();
    });
    poll->start();
}

// A main window over a given desktop, with its settings file in a private folder.
class MainFormHarness
{
public:
    explicit MainFormHarness(std::unique_ptr<Desktop> desktop,
                             std::unique_ptr<ClipboardReader> clipboardReader = {})
        : m_desktop(std::move(desktop)), m_clipboardReader(std::move(clipboardReader))
    {
    }

    QString iniPath() const { return m_dir.filePath(QStringLiteral("Lupora.ini")); }

    void writeIni(const QByteArray &text) const
    {
        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QString readIni() const
    {
        QFile file(iniPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    TForm1 &show()
    {
        m_form =
            std::make_unique<TForm1>(std::move(m_desktop), iniPath(), std::move(m_clipboardReader));
        m_form->show();
        if (!QTest::qWaitForWindowExposed(m_form.get()))
            qWarning("the main window was not exposed");
        return *m_form;
    }

    TForm1 &form() { return *m_form; }
    void destroy() { m_form.reset(); }

    template<typename T = QAction> T *find(const char *name) const
    {
        return m_form->findChild<T *>(QLatin1String(name));
    }

    void tick() { emit find<WindowTimer>("Timer1")->timeout(); }

    // Lets every screen read that a command started (a paste from the screen, a colour grab)
    // answer and be handled: the desktop answers from the event loop.
    void awaitGrabs() const { QTRY_VERIFY(m_form->findChildren<OneShotGrab *>().isEmpty()); }

    // Waits until the pictures asked for are decoded and shown (they load off the GUI thread).
    void waitForPictures() const
    {
        const auto *store = find<PictureStore>("PictureStore");
        QVERIFY(store);
        QTRY_VERIFY_WITH_TIMEOUT(!store->isBusy(), 20000);
    }

    // Runs Paste Image and waits until the clipboard's picture is pasted or refused (it is read
    // and decoded in the background).
    void paste() const
    {
        find("actPasteImage")->trigger();
        const auto *clipboard = find<ClipboardPictures>("ClipboardPictures");
        QVERIFY(clipboard);
        QTRY_VERIFY_WITH_TIMEOUT(!clipboard->isPasting(), 20000);
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Desktop> m_desktop;
    std::unique_ptr<ClipboardReader> m_clipboardReader;
    std::unique_ptr<TForm1> m_form;
};

} // namespace lupora::testing
