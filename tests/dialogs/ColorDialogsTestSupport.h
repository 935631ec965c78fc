// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/ColorInfoHost.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace lupora::testing {

// Runs `act` on the next modal dialog of type T that opens (object name `name`), once it is
// the active modal widget.
template<typename T> void onNextModal(const char *name, std::function<void(T *)> act)
{
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, name, act] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != QLatin1String(name) || !dialog->isVisible())
            return;
        poll->deleteLater();
        poll->stop();
        act(dialog);
    });
    poll->start();
}

// A stand-in main window for the colour windows: visible, so that colour readouts show, with
// a settings file in a private folder and a record of the keys handed on to it.
class ColorHostFixture
{
public:
    ColorHostFixture()
    {
        mainForm.resize(200, 100);
        mainForm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainForm));
    }

    QString iniPath() const { return m_dir.filePath(QStringLiteral("Lupora.ini")); }
    ColorInfoHost host()
    {
        return {&mainForm,
                [this](QChar key) {
                    keys += key;
                    return key == QLatin1Char('+');
                },
                iniPath()};
    }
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

    QWidget mainForm;
    QString keys;

private:
    QTemporaryDir m_dir;
};

} // namespace lupora::testing
