// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lupora {
namespace {

// The folder that relative names are resolved against is passed in, so the result does not depend
// on where the test runs. Dots are folded away as well: "sub/../c.jpg" under "/home/me" becomes
// "/home/me/c.jpg".
TEST(CommandLine, FilesAreTakenInTheirOrderAsAbsolutePaths)
{
    struct Case
    {
        const char *what;
        QStringList arguments;
        QStringList files;
    };
    const Case cases[] = {
        {"no arguments", {}, {}},
        {"one relative name", {"a.png"}, {"/home/me/a.png"}},
        {"absolute and relative names keep their order",
         {"/tmp/b.webp", "sub/../c.jpg", "./d.gif"},
         {"/tmp/b.webp", "/home/me/c.jpg", "/home/me/d.gif"}},
        {"a name beginning with a dash after --", {"--", "-odd.png"}, {"/home/me/-odd.png"}},
        {"a name with spaces", {"my picture.heic"}, {"/home/me/my picture.heic"}},
    };
    for (const Case &c : cases) {
        // The program's name goes first, as in argv, and must not come out as a file: with no
        // further arguments the list of files is empty.
        const CommandLine line = parseCommandLine(
            QStringList{QStringLiteral("lupora")} + c.arguments, QStringLiteral("/home/me"));
        EXPECT_EQ(line.files, c.files) << c.what;
        EXPECT_FALSE(line.exitCode.has_value()) << c.what;
    }
}

// An argument that begins with a dash names a file when that file exists and it is none of the
// options; the files keep their order, and a file named like an option still needs "--".
TEST(CommandLine, AnExistingFileNamedLikeAnOptionIsOpened)
{
    // The names are looked up on disk here, so this test needs a real folder where the one above
    // manages with "/home/me".
    QTemporaryDir folder;
    for (const char *name : {"-dash.png", "--two.png", "-h", "-v"})
        QFile(folder.filePath(QLatin1String(name))).open(QIODevice::WriteOnly);
    // This name exists too, but as a folder, which is not enough for it to count as a file below.
    QDir(folder.path()).mkdir(QStringLiteral("-folder"));
    const auto parse = [&folder](const QStringList &arguments) {
        return parseCommandLine(QStringList{QStringLiteral("lupora")} + arguments, folder.path());
    };
    const auto inFolder = [&folder](const QStringList &names) {
        QStringList paths;
        for (const QString &name : names)
            paths << folder.filePath(name);
        return paths;
    };

    // "a.png" is not in the folder: a name without a dash is taken whether or not it exists. "-v"
    // is a file here because it follows "--".
    const CommandLine files = parse({"a.png", "-dash.png", "--two.png", "--", "-v"});
    EXPECT_FALSE(files.exitCode.has_value()) << files.message.toStdString();
    EXPECT_EQ(files.files, inFolder({"a.png", "-dash.png", "--two.png", "-v"}));

    // "-h" and "-v" exist as files, yet the options win. "-folder" is no file and "-missing.png"
    // does not exist, so both are left as unknown options.
    for (const QStringList &arguments : {QStringList{"-h", "a.png"}, QStringList{"-v"},
                                         QStringList{"-folder"}, QStringList{"-missing.png"}}) {
        const CommandLine options = parse(arguments);
        EXPECT_TRUE(options.exitCode.has_value()) << arguments.join(' ').toStdString();
        EXPECT_TRUE(options.files.isEmpty()) << arguments.join(' ').toStdString();
    }
}

TEST(CommandLine, HelpVersionAndUnknownOptionsEndAtOnce)
{
    struct Case
    {
        const char *argument;
        int exitCode;
        const char *saying;
    };
    // The last column is a fragment of the message, so the rest of the wording is free to change.
    // The version fragment has to follow the program's version number.
    const Case cases[] = {
        {"--help", 0, "[FILE...]"}, {"-h", 0, "[FILE...]"}, {"--version", 0, "Lupora 1.4"},
        {"--zoom=200", 1, "zoom"},  {"-x", 1, "x"},
    };
    for (const Case &c : cases) {
        // A file name follows the option in each case, so that the empty list of files below shows
        // that the option ended the run.
        const CommandLine line = parseCommandLine(
            {QStringLiteral("lupora"), QString::fromLatin1(c.argument), QStringLiteral("a.png")},
            QStringLiteral("/home/me"));
        // ASSERT leaves the test here, because the next line reads the value of the optional.
        ASSERT_TRUE(line.exitCode.has_value()) << c.argument;
        EXPECT_EQ(*line.exitCode, c.exitCode) << c.argument;
        EXPECT_TRUE(line.message.contains(QLatin1String(c.saying)))
            << c.argument << ": " << line.message.toStdString();
        EXPECT_TRUE(line.files.isEmpty()) << c.argument;
    }
}

} // namespace
} // namespace lupora
