// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace lupora {

// What the program is asked for on its command line: lupora [FILE...], and the usual --help
// and --version. Qt's own options (-platform, -display, ...) are taken out by the application
// object before these arguments are read.
struct CommandLine
{
    // The files to open as history entries, as absolute paths in the order given; the last
    // is shown.
    QStringList files;
    // Set when the program ends at once with this exit code, after printing `message` (to the
    // standard output for 0, to the standard error otherwise).
    std::optional<int> exitCode;
    QString message;
};

// Reads `arguments` (the program's name first); relative file names are taken from
// `workingFolder`.
CommandLine parseCommandLine(const QStringList &arguments, const QString &workingFolder);

} // namespace lupora
