// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "Version.h"

#include <QCommandLineParser>
#include <QDir>

namespace lupora {

// Turns the argument list into a CommandLine without printing or exiting: parse() reports back,
// where QCommandLineParser's process() would end the program itself. A parse error is dealt with
// first, then help, then version, and each of them returns with an exit code, a message and no
// files. Otherwise the exit code stays unset.
CommandLine parseCommandLine(const QStringList &arguments, const QString &workingFolder)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Magnifies the screen or a picture and picks colours from it."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("Picture files to open; the last is shown."),
                                 QStringLiteral("[FILE...]"));

    CommandLine result;
    if (!parser.parse(arguments)) {
        result.exitCode = 1;
        result.message = parser.errorText() + QLatin1Char('\n');
        return result;
    }
    if (parser.isSet(help)) {
        result.exitCode = 0;
        result.message = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.exitCode = 0;
        result.message =
            QStringLiteral("%1 %2\n").arg(QLatin1String(kProductName), QLatin1String(kVersion));
        return result;
    }
    const QDir folder(workingFolder);
    // From the folder /home/u the name a/../b.png becomes /home/u/b.png, while an absolute name
    // ignores the folder. Existence is not checked here.
    for (const QString &file : parser.positionalArguments())
        result.files << QDir::cleanPath(folder.absoluteFilePath(file));
    return result;
}

} // namespace lupora
