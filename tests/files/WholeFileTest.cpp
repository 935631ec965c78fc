// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/WholeFile.h"

#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace lupora {
namespace {

// Differs from the new content in both length and letter, so a partly overwritten file cannot pass
// for the old one.
const QByteArray kOld(2000, 'o');
// Smaller than a file's write buffer, larger than the full disk's room: only a final flush of a
// buffered file would fail.
const QByteArray kNew(4000, 'n');

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // A failing ASSERT leaves only this helper; the calling test continues. The file is closed on
    // return.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

mode_t modeOf(const QString &path)
{
    // Zeroed so that a failed stat yields mode 0, which does not match the expected permissions.
    struct stat status = {};
    ::stat(QFile::encodeName(path).constData(), &status);
    // The mask removes the file type bits: 0100640 for a regular file becomes 0640.
    return status.st_mode & ALLPERMS;
}

struct FailureCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char *name;
    bool fileExists;
    bool diskFull; // else the content's writer fails
    const char *reason;
};

class WholeFileFailure : public ::testing::TestWithParam<FailureCase>
{
protected:
    // GoogleTest builds a new fixture for each case, so each one starts with an empty folder of
    // its own.
    QTemporaryDir m_dir;
};

// A failed write leaves the folder as it was and says which file and why.
TEST_P(WholeFileFailure, LeavesTheFileAsItWasAndNamesFileAndReason)
{
    const FailureCase &c = GetParam();
    const QString path = m_dir.filePath(QStringLiteral("picture.bmp"));
    if (c.fileExists)
        writeFile(path, kOld);
    std::optional<QString> error;
    if (c.diskFull) {
        // The limit is set after the old file is written, because its 2000 bytes would exceed 1024
        // as well.
        const FileSizeLimit diskFull(1024);
        error = writeWholeFile(path, kNew);
    } else {
        error = writeWholeFile(path, [](QIODevice &device, QString *reason) {
            // Some bytes are written before the failure, so the case also covers content that was
            // already begun.
            device.write("part");
            *reason = QStringLiteral("the rows could not be made");
            return false;
        });
    }
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->contains(path)) << error->toStdString();
    EXPECT_TRUE(error->contains(QLatin1String(c.reason))) << error->toStdString();
    // Hidden files are listed too, so a leftover temporary file shows up even if its name begins
    // with a dot.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
              c.fileExists ? QStringList{QStringLiteral("picture.bmp")} : QStringList());
    if (c.fileExists) {
        EXPECT_EQ(readFile(path), kOld);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WholeFileFailure,
    ::testing::Values(FailureCase{"full_disk_over_a_file", true, true, "File too large"},
                      FailureCase{"full_disk_new_file", false, true, "File too large"},
                      FailureCase{"writer_fails_over_a_file", true, false,
                                  "the rows could not be made"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(WholeFile, ReplacesAFileKeepingItsPermissionsAndALinkToIt)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target.ini"));
    const QString link = dir.filePath(QStringLiteral("link.ini"));
    writeFile(target, kOld);
    ASSERT_TRUE(
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_TRUE(QFile::link(target, link));

    EXPECT_EQ(writeWholeFile(link, kNew), std::nullopt);
    EXPECT_EQ(readFile(target), kNew);
    // Renaming a new file onto the link's own path would have replaced the link with a regular
    // file.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(modeOf(target), mode_t(0640));
    // Just the target and the link may remain.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
}

TEST(WholeFile, AnUnwritableFolderIsTold)
{
    // Folders cannot be created under /proc even by root, so the write fails whatever rights the
    // test runs with.
    EXPECT_TRUE(writeWholeFile(QStringLiteral("/proc/no such folder/file"), kNew).has_value());
}

} // namespace
} // namespace lupora
