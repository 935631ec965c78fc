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
#include <optional>

namespace {

// Prints what the command line asked for and returns the program's exit code.
int endAsAsked(const lupora::CommandLine &commandLine)
{
    std::fprintf(*commandLine.exitCode == 0 ? stdout : stderr, "%s",
                 qPrintable(commandLine.message));
    return *commandLine.exitCode;
}

// --help and --version print without a display (in a script, over SSH), so they are answered
// before the toolkit looks for one, through a core application object, which needs none and gives
// the usage line the program's name. Anything else waits for the application object, which takes
// the toolkit's own options (-platform, -display, ...) out first.
std::optional<int> answerWithoutDisplay(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (lupora::parseCommandLine(arguments, QDir::currentPath()).exitCode != 0)
        return std::nullopt;
    const QCoreApplication core(argc, argv);
    return endAsAsked(lupora::parseCommandLine(QCoreApplication::arguments(), QDir::currentPath()));
}

} // namespace

int main(int argc, char *argv[])
{
    if (const std::optional<int> exitCode = answerWithoutDisplay(argc, argv))
        return *exitCode;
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
    if (commandLine.exitCode)
        return endAsAsked(commandLine);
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
