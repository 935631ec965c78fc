// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/IniFile.h"

#include "settings/SettingsTestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace lupora {
namespace {

// Runs IniFile against real files in a temporary directory and compares the results with exact
// values, bytes and permission bits. The usual path is to put known bytes on disk, load them, edit
// through writeString() or eraseSection(), save, and read the raw file back. The fixture gives
// each test its own directory, and the parameterized suites derive from it to run one body over a
// table of cases. Tests that look at permissions set the process's creation mask first, so that
// the modes they expect do not depend on the environment.
mode_t permissionsOf(const QString &path)
{
    struct stat status = {};
    // A function that returns a value cannot use ASSERT_EQ, so a failed stat() is recorded and the
    // test goes on. stat() follows symbolic links, so a link gives the mode of its target.
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    // Drops the file type bits but keeps set-user-ID, set-group-ID and sticky, so the result
    // compares directly with a mode such as 0700.
    return status.st_mode & ALLPERMS;
}

// Sets the process's file creation mask for the test's lifetime.
class CreationMask
{
public:
    // umask() sets the new mask and returns the old one in the same call, which is the only way
    // the old value is learnt here.
    explicit CreationMask(mode_t mask) : m_previous(::umask(mask)) {}
    ~CreationMask() { ::umask(m_previous); }
    // A copy would restore the mask a second time, possibly in the middle of another test.
    CreationMask(const CreationMask &) = delete;
    CreationMask &operator=(const CreationMask &) = delete;

private:
    mode_t m_previous;
};

class IniFileTest : public ::testing::Test
{
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("Lupora.ini")); }

    // Leaves the file on disk at path() and returns an IniFile bound to that same path, so a later
    // save() replaces the very bytes given here. A failed load is recorded but does not stop the
    // calling test.
    IniFile loaded(const QByteArray &contents) const
    {
        writeFile(path(), contents);
        IniFile ini(path());
        EXPECT_EQ(ini.load(), IniFile::LoadResult::Loaded);
        return ini;
    }

    QTemporaryDir m_dir;
};

struct ReadCase
{
    const char *name;
    // The raw bytes of one line, without its line break; the test adds the section header and the
    // break.
    QByteArray line;
    QString expected;
};

class IniFileRead : public IniFileTest, public ::testing::WithParamInterface<ReadCase>
{
};

TEST_P(IniFileRead, ReturnsTheValueAsStored)
{
    // The fallback text "default" differs from an empty string, so a key with an empty value can
    // be told from a missing key.
    const IniFile ini = loaded("[S]\n" + GetParam().line + "\n");
    EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("Key"), QStringLiteral("default")),
              GetParam().expected);
}

const QString kLongest(IniFile::kMaxValueLength, QLatin1Char('x'));

// Quotes come off before the length limit applies: 3000 characters in quotes give 2047 plain ones,
// where cutting first would lose the closing quote and keep the opening one. The limit counts
// UTF-16 units. In the last case 2046 letters are followed by a character of two units, so a cut
// at 2047 would keep half of it; the whole character goes and 2046 letters remain.
INSTANTIATE_TEST_SUITE_P(
    Values, IniFileRead,
    ::testing::Values(
        ReadCase{"plain", "Key=value", "value"},
        ReadCase{"blanks_around_value_removed", "Key=  \t value with blanks \t ",
                 "value with blanks"},
        ReadCase{"blanks_around_key_ignored", "  Key  =v", "v"},
        ReadCase{"text_after_first_equals_sign", "Key=a=b", "a=b"},
        ReadCase{"double_quotes_removed", "Key=\"quoted\"", "quoted"},
        ReadCase{"single_quotes_removed", "Key='quoted'", "quoted"},
        ReadCase{"only_one_pair_removed", "Key=\"\"twice\"\"", "\"twice\""},
        ReadCase{"blanks_inside_quotes_kept", "Key=\"  inner  \"", "  inner  "},
        ReadCase{"mismatched_quotes_kept", "Key=\"mixed'", "\"mixed'"},
        ReadCase{"lone_quote_kept", "Key=\"", "\""},
        ReadCase{"empty_value_is_not_the_default", "Key=", ""},
        ReadCase{"key_in_other_case", "KEY=upper", "upper"},
        ReadCase{"utf8_value", "Key=Größe ✓", QStringLiteral("Größe ✓")},
        ReadCase{"missing_key_gives_default", "Other=1", "default"},
        ReadCase{"line_without_equals_is_no_key", "Key", "default"},
        ReadCase{"value_of_2047_characters_kept", "Key=" + kLongest.toUtf8(), kLongest},
        ReadCase{"value_of_3000_characters_cut", "Key=" + QByteArray(3000, 'x'), kLongest},
        ReadCase{"cut_after_removing_quotes", "Key=\"" + QByteArray(3000, 'x') + "\"", kLongest},
        ReadCase{"cut_never_splits_a_surrogate_pair",
                 "Key=" + QByteArray(2046, 'x') + "\xF0\x9F\x98\x80" + "tail",
                 QString(2046, QLatin1Char('x'))}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(IniFileTest, SectionsAndKeysIgnoreCaseAndTheFirstOccurrenceCounts)
{
    const IniFile ini = loaded("[TForm1]\nkey=first\nKEY=second\n[tform1]\nkey=third\n");
    EXPECT_EQ(ini.readString(QStringLiteral("TFORM1"), QStringLiteral("Key"), {}), "first");
    EXPECT_TRUE(ini.hasKey(QStringLiteral("tForm1"), QStringLiteral("kEY")));
    EXPECT_FALSE(ini.hasKey(QStringLiteral("TForm1"), QStringLiteral("other")));
    // Three lines spell this key across two sections of the same name, yet they count as one.
    EXPECT_EQ(ini.keyCount(QStringLiteral("TForm1")), 1);
    EXPECT_EQ(ini.keyCount(QStringLiteral("missing")), 0);
}

// A file that does not exist is no error, unlike one that exists but cannot be read: load()
// reports Loaded and lookups fall back to their defaults.
TEST_F(IniFileTest, MissingFileReadsAsEmpty)
{
    IniFile ini(path());
    EXPECT_EQ(ini.load(), IniFile::LoadResult::Loaded);
    EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("d")), "d");
}

TEST_F(IniFileTest, ADirectoryInPlaceOfTheFileIsUnreadable)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("Lupora.ini")));
    IniFile ini(path());
    EXPECT_EQ(ini.load(), IniFile::LoadResult::Unreadable);
}

struct WriteCase
{
    const char *name;
    QString value;
    // The exact line expected on disk, without its line break.
    QByteArray line;
};

class IniFileWrite : public IniFileTest, public ::testing::WithParamInterface<WriteCase>
{
};

TEST_P(IniFileWrite, WritesALineThatReadsBackUnchanged)
{
    IniFile ini(path());
    ini.writeString(QStringLiteral("S"), QStringLiteral("Key"), GetParam().value);
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(readFile(path()), "[S]\n" + GetParam().line + "\n");

    // A second object reads the file, so the value has to come from disk and not from what the
    // first one holds in memory.
    IniFile reread(path());
    ASSERT_EQ(reread.load(), IniFile::LoadResult::Loaded);
    // Line breaks are the one thing that does not survive: each becomes a blank, so
    // "a\n[Evil]\nK=1" comes back as "a [Evil] K=1".
    const QString expected = QString(GetParam().value).replace(QLatin1Char('\n'), QLatin1Char(' '));
    EXPECT_EQ(reread.readString(QStringLiteral("S"), QStringLiteral("Key"), {}), expected);
}

// Reading removes one matching pair of quotes, so a value that begins and ends with the same quote
// is written with an extra pair: 'q' becomes "'q'" on disk and loses only the outer pair again. A
// quote at one end only is not removed on reading and needs no extra pair.
INSTANTIATE_TEST_SUITE_P(
    Values, IniFileWrite,
    ::testing::Values(WriteCase{"plain", "value", "Key=value"}, WriteCase{"empty", "", "Key="},
                      WriteCase{"double_quoted_gets_extra_pair", "\"q\"", "Key=\"\"q\"\""},
                      WriteCase{"single_quoted_gets_extra_pair", "'q'", "Key=\"'q'\""},
                      WriteCase{"lone_double_quote_gets_extra_pair", "\"", "Key=\"\"\""},
                      WriteCase{"quote_at_one_end_only_unchanged", "\"open", "Key=\"open"},
                      WriteCase{"line_break_cannot_start_a_line", "a\n[Evil]\nK=1",
                                "Key=a [Evil] K=1"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(IniFileTest, WritingReplacesInPlaceAndAppendsAtTheEndOfTheSection)
{
    IniFile ini = loaded("; comment\n[A]\nOne=1\nTwo=2\n\n[B]\nX=x\n");
    // The section and key are found whatever their case, but the rewritten line takes the caller's
    // spelling: One=1 becomes ONE=uno, while [A] stays as it was.
    ini.writeString(QStringLiteral("a"), QStringLiteral("ONE"), QStringLiteral("uno"));
    // The new key goes after Two=2 and before the blank line that separates the sections.
    ini.writeString(QStringLiteral("A"), QStringLiteral("Three"), QStringLiteral("3"));
    ini.writeString(QStringLiteral("C"), QStringLiteral("New"), QStringLiteral("n"));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(readFile(path()),
              "; comment\n[A]\nONE=uno\nTwo=2\nThree=3\n\n[B]\nX=x\n[C]\nNew=n\n");
}

TEST_F(IniFileTest, ErasingRemovesEverySectionOfThatNameAndKeepsTheRest)
{
    IniFile ini = loaded("[Keep]\nA=1\n[List]\nCount=1\nItem0=x\n; note\n[Keep2]\nB=2\n[LIST]\n"
                         "Item5=old\n");
    ini.eraseSection(QStringLiteral("list"));
    // Had only the first [List] been erased, Item5 of the later [LIST] would now show through.
    EXPECT_FALSE(ini.hasKey(QStringLiteral("List"), QStringLiteral("Item5")));
    // The section no longer exists, so it is made anew at the end of the file. The comment line
    // inside the old section went with it.
    ini.writeString(QStringLiteral("List"), QStringLiteral("Count"), QStringLiteral("0"));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(readFile(path()), "[Keep]\nA=1\n[Keep2]\nB=2\n[List]\nCount=0\n");
}

TEST_F(IniFileTest, UntouchedLinesAreKeptByteForByte)
{
    // QByteArrayLiteral takes its length from the literal, so the text after the embedded zero
    // byte is kept; a plain conversion from a C string would stop there. The bytes FF FE are not
    // valid UTF-8 and would be lost if untouched lines were decoded and encoded again.
    const QByteArray contents =
        QByteArrayLiteral("\xEF\xBB\xBF; written by hand\r\n[A]\r\nKey=old\r\n"
                          "junk \xFF\xFE line\r\nDup=1\r\ndup=2\r\n\r\n[B]\r\nZ=\x00z\r\n");
    IniFile ini = loaded(contents);
    ini.writeString(QStringLiteral("A"), QStringLiteral("Key"), QStringLiteral("new"));
    ASSERT_TRUE(ini.save());
    QByteArray expected = contents;
    expected.replace("Key=old", "Key=new");
    EXPECT_EQ(readFile(path()), expected);
}

struct LineBreakCase
{
    const char *name;
    QByteArray lineBreak;
};

class IniFileLineBreaks : public IniFileTest, public ::testing::WithParamInterface<LineBreakCase>
{
protected:
    // Takes the text by value because replace() changes it in place.
    QByteArray withFileBreaks(QByteArray text) const
    {
        return text.replace("\n", GetParam().lineBreak);
    }
};

TEST_P(IniFileLineBreaks, WrittenLinesTakeTheFilesOwnLineBreak)
{
    // The last line has no line break, so appending [C] must first end X=x, and with the break the
    // file uses.
    IniFile ini = loaded(withFileBreaks("[A]\nOne=1\n\n[B]\nX=x"));
    ini.writeString(QStringLiteral("A"), QStringLiteral("One"), QStringLiteral("uno"));
    ini.writeString(QStringLiteral("A"), QStringLiteral("Two"), QStringLiteral("2"));
    ini.writeString(QStringLiteral("C"), QStringLiteral("New"), QStringLiteral("n"));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(readFile(path()), withFileBreaks("[A]\nOne=uno\nTwo=2\n\n[B]\nX=x\n[C]\nNew=n\n"));
}

INSTANTIATE_TEST_SUITE_P(Styles, IniFileLineBreaks,
                         ::testing::Values(LineBreakCase{"unix_lf", "\n"},
                                           LineBreakCase{"windows_crlf", "\r\n"}),
                         [](const auto &info) { return std::string(info.param.name); });

// Were the mark taken as part of the first line, that line would not begin with "[" and Key would
// belong to no section.
TEST_F(IniFileTest, ByteOrderMarkDoesNotHideTheFirstSection)
{
    const IniFile ini = loaded("\xEF\xBB\xBF[TForm1]\nKey=v\n");
    EXPECT_EQ(ini.readString(QStringLiteral("TForm1"), QStringLiteral("Key"), {}), "v");
}

TEST_F(IniFileTest, SaveCreatesTheMissingDirectoriesPrivateToTheUser)
{
    // Under this mask a directory made with the usual 0777 would come out as 0755, so a result of
    // 0700 shows that save() itself restricts it.
    const CreationMask mask(022);
    const mode_t existingMode = permissionsOf(m_dir.path());
    IniFile ini(m_dir.filePath(QStringLiteral("config/deeper/Lupora.ini")));
    ini.writeString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(readFile(ini.path()), "[S]\nK=v\n");
    EXPECT_EQ(permissionsOf(m_dir.filePath(QStringLiteral("config"))), 0700);
    EXPECT_EQ(permissionsOf(m_dir.filePath(QStringLiteral("config/deeper"))), 0700);
    EXPECT_EQ(permissionsOf(m_dir.path()), existingMode) << "an existing directory is left alone";
}

struct ReplacedModeCase
{
    const char *name;
    mode_t mode;
    bool throughSymbolicLink;
};

class IniFileReplacedMode : public IniFileTest,
                            public ::testing::WithParamInterface<ReplacedModeCase>
{
};

TEST_P(IniFileReplacedMode, TheReplacedFileKeepsItsPermissions)
{
    // Of the modes below, only 0444 lacks the owner's write bit, so only that case is skipped for
    // ordinary users.
    if ((GetParam().mode & S_IWUSR) == 0 && ::geteuid() != 0) {
        GTEST_SKIP() << "only root may replace a read-only file";
    }
    // A new file made with the usual 0666 would get 0644 under this mask, which matches none of
    // the modes tested, so a mode that was not carried over shows.
    const CreationMask mask(022);
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("dotfiles")));
    const QString target = GetParam().throughSymbolicLink
                               ? m_dir.filePath(QStringLiteral("dotfiles/Lupora.ini"))
                               : path();
    writeFile(target, "[S]\nK=old\n");
    // The mode is set after the contents are written, since a read-only file could not be opened
    // for writing. chmod() is not subject to the creation mask.
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), GetParam().mode), 0);
    if (GetParam().throughSymbolicLink) {
        // The link's text is relative, so it resolves from the directory that holds the link.
        ASSERT_TRUE(QFile::link(QStringLiteral("dotfiles/Lupora.ini"), path()));
    }

    IniFile ini(path());
    ASSERT_EQ(ini.load(), IniFile::LoadResult::Loaded);
    ini.writeString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("new"));
    ASSERT_TRUE(ini.save());

    EXPECT_EQ(readFile(target), "[S]\nK=new\n");
    EXPECT_EQ(permissionsOf(target), GetParam().mode);
    // The save must replace the link's target; a file put in place of the link itself would leave
    // the target old.
    EXPECT_EQ(QFileInfo(path()).isSymLink(), GetParam().throughSymbolicLink);
}

INSTANTIATE_TEST_SUITE_P(Modes, IniFileReplacedMode,
                         ::testing::Values(ReplacedModeCase{"private", 0600, false},
                                           ReplacedModeCase{"group_readable", 0640, false},
                                           ReplacedModeCase{"read_only", 0444, false},
                                           ReplacedModeCase{"symbolic_link_to_a_private_file", 0600,
                                                            true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(IniFileTest, FailedSaveLeavesTheOldFileWhole)
{
    const QByteArray old = "[S]\nK=old\n";
    IniFile ini = loaded(old);
    // The value alone is 4096 bytes, well over the limit of 1024 set below, while the old contents
    // fit easily.
    ini.writeString(QStringLiteral("S"), QStringLiteral("K"), QString(4096, QLatin1Char('n')));
    QString error;
    {
        // The block ends the limit right after the save, so it does not bind anything the test
        // writes later.
        const FileSizeLimit diskFull(1024);
        EXPECT_FALSE(ini.save(&error));
    }
    // The system's reason for the refused write, and the file it was for.
    EXPECT_TRUE(error.contains(path()) && error.contains(QLatin1String("File too large")))
        << error.toStdString();
    EXPECT_EQ(readFile(path()), old);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"Lupora.ini"})
        << "no temporary file left behind";
}

TEST_F(IniFileTest, SaveFailsWhenTheParentIsAFile)
{
    writeFile(m_dir.filePath(QStringLiteral("file")), "x");
    IniFile ini(m_dir.filePath(QStringLiteral("file/Lupora.ini")));
    ini.writeString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"));
    QString error;
    EXPECT_FALSE(ini.save(&error));
    // The message names the parent that could not be made, not the settings file, and ends with
    // the system's reason.
    EXPECT_EQ(error, QStringLiteral("Cannot make the folder \"%1\": File exists")
                         .arg(m_dir.filePath(QStringLiteral("file"))));
}

} // namespace
} // namespace lupora
