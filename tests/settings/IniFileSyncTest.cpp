// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using FileIdentity = std::pair<dev_t, ino_t>;

// What this test program synced, in order: the files and directories behind each fsync().
std::vector<FileIdentity> &syncedFiles()
{
    static std::vector<FileIdentity> synced;
    return synced;
}

std::optional<FileIdentity> identityOf(const QString &path)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity(status.st_dev, status.st_ino);
}

} // namespace

// Takes the place of the C library's fsync() in this test program, so that a test sees what a
// save synced; the call itself goes on to the C library.
extern "C" int fsync(int fd)
{
    struct stat status = {};
    if (::fstat(fd, &status) == 0)
        syncedFiles().emplace_back(status.st_dev, status.st_ino);
    static const auto next = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    return next(fd);
}

namespace lupora {
namespace {

struct SyncCase
{
    const char *name;
    bool throughSymbolicLink;
};

class IniFileSync : public ::testing::TestWithParam<SyncCase>
{
protected:
    QTemporaryDir m_dir;
};

// Without syncing the directory, a crash soon after a save may bring back the old file, or none.
TEST_P(IniFileSync, TheDirectoryHoldingTheFileIsSyncedLast)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("dotfiles")));
    const QString folder = m_dir.filePath(QStringLiteral("dotfiles"));
    QString path = folder + QStringLiteral("/Lupora.ini");
    if (GetParam().throughSymbolicLink) {
        path = m_dir.filePath(QStringLiteral("Lupora.ini"));
        ASSERT_TRUE(QFile::link(QStringLiteral("dotfiles/Lupora.ini"), path));
    }
    IniFile ini(path);
    ini.writeString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"));
    syncedFiles().clear();
    ASSERT_TRUE(ini.save());
    ASSERT_FALSE(syncedFiles().empty());
    EXPECT_EQ(syncedFiles().front(), identityOf(path)) << "the new file first";
    EXPECT_EQ(syncedFiles().back(), identityOf(folder)) << "then the directory holding it";
}

INSTANTIATE_TEST_SUITE_P(Paths, IniFileSync,
                         ::testing::Values(SyncCase{"plain_file", false},
                                           SyncCase{"symbolic_link", true}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace lupora
