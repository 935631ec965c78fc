// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/TempFileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

namespace lupora {
namespace {

// Checks the making of temporary picture files on a real file system: distinct names, private
// access modes, refused folders and endings, and where the folder lies. Modes are read back from
// the disk, without following symbolic links, and 0 stands for a path that cannot be examined.
// Each test that makes files works in its own temporary folder; the one on the cache folder
// changes the process environment and puts it back.
mode_t modeOf(const QString &path)
{
    struct stat info
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    // The mask drops the file type bits and keeps the setuid, setgid and sticky bits beside the
    // permissions, so a stray special bit fails the comparison with 0600 or 0700 too.
    return info.st_mode & 07777;
}

const QString kEnding = QString::fromLatin1(kTempPictureEnding);

TEST(TempFileNames, MakesDistinctPrivateFilesInAPrivateFolder)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString folder = home.filePath(QStringLiteral("cache/Lupora"));

    const QString first = MakeTempFileNameIn(folder, kEnding);
    const QString second = MakeTempFileNameIn(folder, kEnding);
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    EXPECT_NE(first, second);
    for (const QString &path : {first, second}) {
        const QFileInfo info(path);
        EXPECT_EQ(info.absolutePath(), QDir(folder).absolutePath());
        EXPECT_TRUE(info.fileName().startsWith(QStringLiteral("TMP"))) << path.toStdString();
        EXPECT_TRUE(info.fileName().endsWith(kEnding)) << path.toStdString();
        // The 3 is the length of "TMP": something must stand between the prefix and the ending.
        EXPECT_GT(info.fileName().size(), 3 + kEnding.size());
        EXPECT_TRUE(isTemporaryPicture(path));
        // The file is there, empty and ours alone.
        EXPECT_TRUE(info.isFile());
        EXPECT_EQ(info.size(), 0);
        EXPECT_EQ(modeOf(path), 0600u);
    }
    EXPECT_EQ(modeOf(folder), 0700u);
}

TEST(TempFileNames, TightensALooseFolder)
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("Lupora"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // An explicit chmod is needed because the mode of a new folder is cut down by the umask and
    // might already be tight.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    EXPECT_FALSE(MakeTempFileNameIn(folder, QStringLiteral(".bmp")).isEmpty());
    EXPECT_EQ(modeOf(folder), 0700u);
}

TEST(TempFileNames, RefusesUnsafeFoldersAndEndings)
{
    QTemporaryDir home;
    const QString target = home.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkdir(target));
    const QString link = home.filePath(QStringLiteral("Lupora"));
    // The link leads to an existing, writable folder, so a refusal can only come from its being a
    // link.
    ASSERT_TRUE(QFile::link(target, link));
    const QString plainFile = home.filePath(QStringLiteral("file"));
    QFile file(plainFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    EXPECT_TRUE(MakeTempFileNameIn(link, kEnding).isEmpty()) << "symbolic link as the folder";
    EXPECT_TRUE(QDir(target).isEmpty()) << "nothing made through the link";
    EXPECT_TRUE(MakeTempFileNameIn(plainFile, kEnding).isEmpty()) << "file as the folder";
    EXPECT_TRUE(MakeTempFileNameIn(QString(), kEnding).isEmpty()) << "no folder";
    const QString folder = home.filePath(QStringLiteral("ok"));
    EXPECT_TRUE(MakeTempFileNameIn(folder, QStringLiteral("/../escape")).isEmpty())
        << "ending with a slash";
}

TEST(TempFileNames, FolderFollowsXdgCacheHome)
{
    const QByteArray saved = qgetenv("XDG_CACHE_HOME");
    // An empty saved value could mean either unset or set to nothing, so this flag decides between
    // restoring and unsetting at the end.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", "/somewhere/cache");
    EXPECT_EQ(TempFolder(), QStringLiteral("/somewhere/cache/Lupora"));
    // A relative path in this variable does not count, and the folder falls back to .cache in the
    // home folder.
    qputenv("XDG_CACHE_HOME", "relative/cache");
    EXPECT_EQ(TempFolder(), QDir::homePath() + QStringLiteral("/.cache/Lupora"));
    if (wasSet)
        qputenv("XDG_CACHE_HOME", saved);
    else
        qunsetenv("XDG_CACHE_HOME");
}

TEST(TempFileNames, TemporaryPictureIsACaseSensitiveSubstring)
{
    EXPECT_TRUE(isTemporaryPicture(QStringLiteral("/c/TMPab12~Lupora_Temp.BMP")));
    EXPECT_TRUE(isTemporaryPicture(QStringLiteral("/c/x~Lupora_Temp.BMP.old")));
    EXPECT_FALSE(isTemporaryPicture(QStringLiteral("/c/TMPab12~lupora_temp.bmp")));
    EXPECT_FALSE(isTemporaryPicture(QStringLiteral("/c/picture.bmp")));
}

} // namespace
} // namespace lupora
