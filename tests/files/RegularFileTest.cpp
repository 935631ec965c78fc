// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace lupora {
namespace {

struct OpenCase
{
    const char *name;
    FinalLink finalLink;
    // The exact message expected, or nullopt where the file must open.
    std::optional<QString> problem;
};

class RegularFileTest : public ::testing::TestWithParam<OpenCase>
{
protected:
    // Runs before each case in a fresh folder. A failed ASSERT here keeps the test body from
    // running on a half-made folder. Nothing named "missing" is created, which that case relies
    // on.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QFile file(path("file"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("bytes");
        // Closing flushes the buffered bytes to the disk, where the test reads them back.
        file.close();
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
        // mkfifo takes the path in the file system's encoding and returns 0 on success.
        ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
        ASSERT_TRUE(QFile::link(path("file"), path("link to file")));
        ASSERT_TRUE(QFile::link(path("pipe"), path("link to pipe")));
    }

    QString path(const char *name) const { return m_dir.filePath(QString::fromUtf8(name)); }

    QTemporaryDir m_dir;
};

// A pipe nobody writes to is refused at once: opening it to read would otherwise wait for good.
TEST_P(RegularFileTest, OpensOnlyRegularFilesWithoutWaiting)
{
    const OpenCase &c = GetParam();
    QFile file;
    EXPECT_EQ(openRegularFile(file, path(c.name), c.finalLink), c.problem);
    // A refusal must also leave the file closed, not just report a problem.
    EXPECT_EQ(file.isOpen(), !c.problem);
    if (!c.problem) {
        EXPECT_EQ(file.readAll(), "bytes");
    }
}

const QString kNotAFile = QStringLiteral("not a file");

// The pipe is tried directly and through a link in both modes, so following a link must not get
// round the check for a regular file.
INSTANTIATE_TEST_SUITE_P(
    Paths, RegularFileTest,
    ::testing::Values(OpenCase{"file", FinalLink::Follow, std::nullopt},
                      OpenCase{"link to file", FinalLink::Follow, std::nullopt},
                      OpenCase{"link to file", FinalLink::Refuse, kNotAFile},
                      OpenCase{"folder", FinalLink::Follow, kNotAFile},
                      OpenCase{"pipe", FinalLink::Follow, kNotAFile},
                      OpenCase{"link to pipe", FinalLink::Follow, kNotAFile},
                      OpenCase{"link to pipe", FinalLink::Refuse, kNotAFile},
                      OpenCase{"missing", FinalLink::Follow,
                               QStringLiteral("cannot be opened (No such file or directory)")}),
    [](const ::testing::TestParamInfo<OpenCase> &info) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs each to
        // be unique. The ending keeps the two "link to file" cases apart: "link_to_file_followed"
        // and "link_to_file_refused".
        std::string name = std::string(info.param.name) +
                           (info.param.finalLink == FinalLink::Follow ? " followed" : " refused");
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold.
        for (char &c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

} // namespace
} // namespace lupora
