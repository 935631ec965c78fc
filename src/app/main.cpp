// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"
#include "app/MainForm.h"
#include "app/WaylandNotice.h"
#include "platform/loader/DesktopLoader.h"
#include "platform/loader/SessionChoice.h"
#include "settings/SettingsPath.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    const lupora::SessionChoice session =
        lupora::chooseSession(lupora::SessionEnvironment::current());
    if (const QString problem = lupora::prepareToolkitPlatform(session); !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lupora"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.lupora.Lupora"));
    QApplication::setApplicationDisplayName(QString());
    const lupora::CommandLine commandLine =
        lupora::parseCommandLine(QApplication::arguments(), QDir::currentPath());
    if (commandLine.exitCode) {
        std::fprintf(*commandLine.exitCode == 0 ? stdout : stderr, "%s",
                     qPrintable(commandLine.message));
        return *commandLine.exitCode;
    }
    QApplication::setQuitOnLastWindowClosed(false);

    lupora::TForm1 form(lupora::createDesktop(session), lupora::settingsFilePath(),
                        lupora::createClipboardReader());
    QObject::connect(&form, &lupora::TForm1::closedForGood, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    form.show();
    QTimer::singleShot(0, &form, [&form, session] { lupora::explainWaylandLimit(&form, session); });
    // After the stored history is back: the files come as entries after it, the last on show.
    if (!commandLine.files.isEmpty())
        QTimer::singleShot(0, &form,
                           [&form, &commandLine] { form.openPictureFiles(commandLine.files); });
    return QApplication::exec();
}
