// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "Version.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace lupora {
namespace {

// `arguments` with the files behind a "--", where the parser takes every argument for a file.
// Besides what does not begin with a dash, a file is an argument that names an existing file and
// none of `optionNames`: `lupora -dash.png` opens that picture rather than refusing the options
// d, a, s and h. The files keep their order.
QStringList withFilesLast(const QStringList &arguments, const QDir &folder,
                          const QStringList &optionNames)
{
    QStringList options = arguments.mid(0, 1);
    QStringList files;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--")) {
            files += arguments.mid(i + 1);
            break;
        }
        QStringView name(argument);
        while (name.startsWith(u'-'))
            name = name.sliced(1);
        const bool option =
            argument.startsWith(QLatin1Char('-')) &&
            (optionNames.contains(name) || !QFileInfo(folder.absoluteFilePath(argument)).isFile());
        (option ? options : files) << argument;
    }
    return options + QStringList{QStringLiteral("--")} + files;
}

} // namespace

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
    const QDir folder(workingFolder);
    const QStringList optionNames = help.names() + version.names() + QStringList{"help-all"};
    if (!parser.parse(withFilesLast(arguments, folder, optionNames))) {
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
    for (const QString &file : parser.positionalArguments())
        result.files << QDir::cleanPath(folder.absoluteFilePath(file));
    return result;
}

} // namespace lupora
