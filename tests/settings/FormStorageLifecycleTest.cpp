// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/FakePlacementTarget.h"
#include "settings/FormStorageTestFixture.h"
#include "settings/IniFile.h"

#include <QDir>

namespace lupora {
namespace {

// Drives a FormStorage through restore and save against a real settings file and compares the
// file's bytes, the form's values and the restored and saved marks. Some tests call
// restoreSection() and saveSection() directly, others go through the triggers windowShown(),
// closeAccepted() and windowDestroyed(). An active storage must have been through a restore before
// it saves, so tests that save without one switch it off first. An error comes back as text, while
// nullopt means a save that worked or one that was skipped, so the tests look at the file or the
// marks as well.
struct VersionCase
{
    const char *name;
    int version;
    QByteArray stored; // the FormVersion line, or empty for none
    bool applied;
};

class FormVersion : public FormStorageTest, public ::testing::WithParamInterface<VersionCase>
{
};

// A stored version below the storage's own turns the whole restore down: values, placement and the
// after-restore hook. A missing version or one that is no number counts as 0, so it passes for
// version 0 and would fail for version 1.
TEST_P(FormVersion, BelowTheStoragesVersionNothingIsApplied)
{
    FakePlacementTarget window;
    storage.setPlacementTarget(&window);
    storage.setVersion(GetParam().version);
    int afterRestoreCalls = 0;
    storage.onRestorePlacement = [&] { ++afterRestoreCalls; };

    // With an empty `stored` this leaves a blank line under the section header, which the restore
    // has to read past.
    restoreFrom("[TForm1]\n" + GetParam().stored +
                "\nNormPos=10,20,410,320\n"
                "SaveHistory1_Checked=True\n");
    EXPECT_EQ(form.booleans[kSaveHistory], GetParam().applied);
    EXPECT_EQ(window.applied.has_value(), GetParam().applied);
    EXPECT_EQ(afterRestoreCalls, GetParam().applied ? 1 : 0);
    // The mark is set even when the version was refused. It says that a restore took place, not
    // that values were applied.
    EXPECT_TRUE(storage.restoredMark());
}

// The -1 case is below even the version 0, so such a file is skipped by a storage with that
// version. 0x1 is read as 1 and meets version 1; plain integer elements do not take hex.
INSTANTIATE_TEST_SUITE_P(
    Values, FormVersion,
    ::testing::Values(VersionCase{"minus_one_skips_everything", 0, "FormVersion=-1", false},
                      VersionCase{"equal_applies", 0, "FormVersion=0", true},
                      VersionCase{"missing_reads_as_zero", 0, "", true},
                      VersionCase{"not_an_integer_reads_as_zero", 0, "FormVersion=abc", true},
                      VersionCase{"hex_at_the_version_applies", 1, "FormVersion=0x1", true},
                      VersionCase{"older_file_skipped", 1, "FormVersion=0", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FormStorageTest, SaveBeforeAnyRestoreWhileActiveWritesNothing)
{
    const QByteArray old = "[TForm1]\nSaveHistory1_Checked=True\n";
    writeFile(path, old);
    bool beforeSaveCalled = false;
    storage.onSavePlacement = [&] { beforeSaveCalled = true; };

    // Saving now would put the form's defaults over stored values that were not read yet. The
    // refusal comes before the hook runs and is not reported as an error.
    EXPECT_EQ(storage.saveSection(), std::nullopt);
    EXPECT_EQ(readFile(path), old);
    EXPECT_FALSE(beforeSaveCalled);
    EXPECT_FALSE(storage.savedMark());

    storage.setActive(false);
    EXPECT_EQ(storage.saveSection(), std::nullopt);
    EXPECT_TRUE(beforeSaveCalled);
    // The file said True, but it was not restored, so the form's own False replaces it. This shows
    // that an inactive storage saves on request without a restore.
    EXPECT_TRUE(readFile(path).contains("SaveHistory1_Checked=False"));
    EXPECT_TRUE(storage.savedMark());
}

TEST_F(FormStorageTest, TheBeforeSaveStepRunsBeforeAnyValueIsTaken)
{
    storage.restoreSection();
    // The hook empties the list after the test has filled it. Were the values collected before the
    // hook ran, "dropped" would still reach the file.
    storage.onSavePlacement = [&] { form.lists[kHistory].clear(); };
    form.lists[kHistory] = QStringList{QStringLiteral("dropped")};
    EXPECT_FALSE(saveAndRead().contains("dropped"));
}

TEST_F(FormStorageTest, ExistingKeysAreReplacedInPlaceAndOthersKept)
{
    // Section and key names match without regard to case. The header keeps its spelling [tform1],
    // while timer1_interval is replaced on its own line by the storage's spelling,
    // Timer1_Interval. Keys the section lacks go after its last key, ahead of the blank line
    // before [Other].
    restoreFrom("; mine\n[tform1]\nUnknown=1\ntimer1_interval=40\nFormVersion=0\n\n[Other]\nK=v\n");
    form.integers[kInterval] = 80;
    EXPECT_EQ(saveAndRead(), "; mine\n[tform1]\nUnknown=1\nTimer1_Interval=80\nFormVersion=0\n"
                             "SaveHistory1_Checked=False\nlblZoomPercent_Caption=\n"
                             "MinimizetoTray1_Checked=False\n\n[Other]\nK=v\n");
}

class FormStorageWriteFailure : public FormStorageTest
{
protected:
    // The second section stands for what other windows keep in the same file; a failed save must
    // leave it in place too.
    const QByteArray old = "[TForm1]\nSaveHistory1_Checked=True\n[ColorInfo]\nK=v\n";

    // The message names the file, then says why in the system's words.
    static void expectWriteError(const std::optional<QString> &error, const QString &reason)
    {
        // A failed ASSERT leaves this helper but not the calling test. It is here to keep the
        // dereferences below from touching an empty optional.
        ASSERT_TRUE(error.has_value());
        EXPECT_TRUE(error->startsWith(QLatin1String("Unable to write to Lupora.ini. ")))
            << error->toStdString();
        EXPECT_TRUE(error->contains(reason)) << error->toStdString();
    }
};

TEST_F(FormStorageWriteFailure, WhenTheDirectoryCannotBeMade)
{
    // A plain file takes the name the folder needs, so making the folder fails with "File exists".
    writeFile(dir.filePath(QStringLiteral("config")), "a file, not a directory");
    FormStorage blocked(dir.filePath(QStringLiteral("config/Lupora.ini")),
                        QStringLiteral("TForm1"));
    // No restore comes first, and an active storage would skip the save and return nullopt instead
    // of the error.
    blocked.setActive(false);
    expectWriteError(blocked.saveSection(),
                     QStringLiteral("Cannot make the folder \"%1\": File exists")
                         .arg(dir.filePath(QStringLiteral("config"))));
    EXPECT_FALSE(blocked.savedMark());
}

TEST_F(FormStorageWriteFailure, WhenTheDiskIsFullNothingStoredIsLost)
{
    restoreFrom(old);
    // 200 lines of 100 characters make at least 20,000 bytes, far over the limit set below, which
    // leaves 16 bytes beyond the old contents.
    form.lists[kHistory] = QStringList(200, QString(100, QLatin1Char('x')));
    {
        // The inner block ends this object's life before the file is read back and the fixture is
        // torn down.
        const FileSizeLimit diskFull(old.size() + 16);
        expectWriteError(storage.saveSection(), QStringLiteral("\"%1\": File too large").arg(path));
    }
    // The old contents must survive byte for byte, so a save may not empty the file before the new
    // contents are completely written.
    EXPECT_EQ(readFile(path), old);
    EXPECT_FALSE(storage.savedMark());
}

TEST_F(FormStorageWriteFailure, WhenTheFileCannotBeReadItIsNotOverwritten)
{
    // A directory under the file's name exists but cannot be read as a file, whichever user runs
    // the test. Withdrawn read permission would not stop root.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Lupora.ini")));
    storage.setActive(false);
    expectWriteError(storage.saveSection(),
                     QStringLiteral("The settings file %1 cannot be read").arg(path));
    EXPECT_TRUE(QFileInfo(path).isDir());
}

struct OversizedCase
{
    const char *name;
    bool longPartFirst;
};

class OversizedSettingsFile : public FormStorageTest,
                              public ::testing::WithParamInterface<OversizedCase>
{
};

// Read in part, such a file would lose what lies past the read limit at the next save.
TEST_P(OversizedSettingsFile, IsNeitherAppliedNorOverwritten)
{
    // Each comment line is 1024 bytes with its newline, so at a limit of 8 MiB it is repeated 8192
    // times. That alone fills the limit, and the [Notes] header takes the file over it.
    const QByteArray comment = QByteArray(1023, ';') + '\n';
    const QByteArray longPart = "[Notes]\n" + comment.repeated(IniFile::kMaxFileSize / 1024);
    const QByteArray section = "[TForm1]\nSaveHistory1_Checked=True\n";
    const QByteArray favourites = "[Favorites]\nCount=1\nItem0=255\n";
    // [Favorites] lies past the limit in both layouts. The form's section lies past it in one and
    // at the very start in the other, where a partial read would find it and apply it.
    const QByteArray contents = GetParam().longPartFirst ? longPart + section + favourites
                                                         : section + longPart + favourites;
    writeFile(path, contents);
    bool setUp = false;
    storage.onRestorePlacement = [&setUp] { setUp = true; };

    EXPECT_EQ(storage.windowShown(),
              QStringLiteral("The settings file %1 is larger than 8 MiB. Lupora did not read it "
                             "and will not change it; shorten or delete the file so that "
                             "settings are kept again")
                  .arg(path));
    EXPECT_FALSE(form.booleans[kSaveHistory]) << "nothing applied, not even from the first part";
    EXPECT_TRUE(setUp) << "the window still sets itself up from its defaults";
    // The problem was reported when the window was shown; closing and destroying it skip the save
    // without repeating the message.
    EXPECT_EQ(storage.closeAccepted(), std::nullopt);
    EXPECT_EQ(storage.windowDestroyed(), std::nullopt);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two texts of over 8 MiB.
    EXPECT_TRUE(readFile(path) == contents) << "the file is left as it was";
}

INSTANTIATE_TEST_SUITE_P(Layouts, OversizedSettingsFile,
                         ::testing::Values(OversizedCase{"long_part_before_the_section", true},
                                           OversizedCase{"long_part_after_the_section", false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FormStorageTest, AnUnreadableFileIsReportedWhenRestoringAndNotSavedOver)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Lupora.ini")));
    EXPECT_EQ(storage.windowShown(), QStringLiteral("The settings file %1 cannot be read. Lupora "
                                                    "did not apply it and will not change it")
                                         .arg(path));
    // Unlike the direct saveSection() on an unreadable file, which returns an error, the close
    // after a reported failure stays quiet and leaves the saved mark unset.
    EXPECT_EQ(storage.closeAccepted(), std::nullopt);
    EXPECT_FALSE(storage.savedMark());
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(FormStorageTest, AutomaticTriggersWhileActive)
{
    FakePlacementTarget window;
    storage.setPlacementTarget(&window);
    writeFile(path, "[TForm1]\nSaveHistory1_Checked=True\n");

    storage.windowShown();
    EXPECT_TRUE(form.booleans[kSaveHistory]);
    EXPECT_FALSE(storage.savedMark());

    EXPECT_EQ(storage.closeAccepted(), std::nullopt);
    EXPECT_TRUE(storage.savedMark());
    // The fake window starts with visible = false and show() is not called, hence 0.
    EXPECT_TRUE(readFile(path).contains("\nVisible=0\n"));

    // Already saved since the last restore: destruction writes nothing more.
    writeFile(path, "untouched");
    EXPECT_EQ(storage.windowDestroyed(), std::nullopt);
    EXPECT_EQ(readFile(path), "untouched");

    // Shown again: the saved mark goes, so destruction saves, marked as such.
    storage.windowShown();
    EXPECT_FALSE(storage.savedMark());
    EXPECT_EQ(storage.windowDestroyed(), std::nullopt);
    // The fake is still not visible, so the 1 comes from saving at destruction and not from the
    // window's state.
    EXPECT_TRUE(readFile(path).contains("\nVisible=1\n"));
}

TEST_F(FormStorageTest, InactiveTriggersDoNothing)
{
    writeFile(path, "[TForm1]\nSaveHistory1_Checked=True\n");
    storage.setActive(false);
    storage.windowShown();
    EXPECT_FALSE(form.booleans[kSaveHistory]);
    EXPECT_FALSE(storage.restoredMark());
    EXPECT_EQ(storage.closeAccepted(), std::nullopt);
    EXPECT_EQ(storage.windowDestroyed(), std::nullopt);
    // The form holds False while the file says True, so a save by either trigger would have
    // changed this line.
    EXPECT_EQ(readFile(path), "[TForm1]\nSaveHistory1_Checked=True\n");
}

TEST_F(FormStorageTest, MalformedStoredPropsAreIgnored)
{
    FormStorage other(path, QStringLiteral("TForm1"));
    bool value = true;
    // These names lack the dot, the element or the property, the last one once its blanks are
    // trimmed. Adding them is harmless: they yield no key.
    for (const char *bad : {"NoPoint", ".Checked", "Element.", " . "})
        other.addBoolean(
            QString::fromUtf8(bad), [&] { return value; }, [&](bool v) { value = v; });
    other.addBoolean(
        QStringLiteral(" Spaced . Checked "), [&] { return value; }, [&](bool v) { value = v; });
    other.setActive(false);
    EXPECT_EQ(other.saveSection(), std::nullopt);
    // Comparing the whole file shows that no malformed name left a line behind. The blanks around
    // both halves of the accepted name are gone from its key.
    EXPECT_EQ(readFile(path), "[TForm1]\nFormVersion=0\nSpaced_Checked=True\n");
}

// The example files of a main window and a Color Info dialog.
struct ExampleCase
{
    const char *name;
    const char *fixture;
    const char *section;
    const std::vector<StoredPropEntry> *props;
    bool hasPlacement;
};

class ExampleFile : public ::testing::TestWithParam<ExampleCase>
{
protected:
    QTemporaryDir m_dir;
    // Built from m_dir, so it must stay declared after it.
    QString m_path = m_dir.filePath(QStringLiteral("Lupora.ini"));
    FakeForm m_form;
    FakePlacementTarget m_window;

    // Every storage made here is tied to the same m_form, and to m_window where the case has a
    // placement. Values read through one storage can therefore be saved through the next.
    std::unique_ptr<FormStorage> storage()
    {
        auto storage = std::make_unique<FormStorage>(m_path, QString::fromUtf8(GetParam().section));
        if (GetParam().hasPlacement)
            storage->setPlacementTarget(&m_window);
        m_form.registerWith(*storage, *GetParam().props);
        return storage;
    }
};

TEST_P(ExampleFile, ReadsAndWritesBackTheSameLines)
{
    const QByteArray example = testData(QString::fromUtf8(GetParam().fixture));
    // A fixture that came back empty would leave nothing worth comparing.
    ASSERT_FALSE(example.isEmpty());
    writeFile(m_path, example);
    const std::unique_ptr<FormStorage> fromFile = storage();
    fromFile->windowShown();
    // Must come between restore and save: the restore may replace the window's placement, and
    // show() then sets visible and showCmd 1, which the save takes from the window.
    m_window.show();
    EXPECT_EQ(fromFile->closeAccepted(), std::nullopt);
    EXPECT_EQ(readFile(m_path), example);
}

TEST_P(ExampleFile, AFirstSaveWritesKeysInTheSameOrder)
{
    const QByteArray example = testData(QString::fromUtf8(GetParam().fixture));
    writeFile(m_path, example);
    // This storage is gone at the end of the statement, but the values it read stay in m_form and
    // m_window.
    storage()->restoreSection();
    ASSERT_TRUE(QFile::remove(m_path));

    const std::unique_ptr<FormStorage> fresh = storage();
    // The call is still needed, since an active storage does not save before a restore. With the
    // file removed, the key order can come only from the storage itself.
    fresh->restoreSection(); // no file: every element keeps its value
    m_window.show();
    EXPECT_EQ(fresh->saveSection(), std::nullopt);
    EXPECT_EQ(readFile(m_path), example);
}

INSTANTIATE_TEST_SUITE_P(EachWindow, ExampleFile,
                         ::testing::Values(ExampleCase{"main_window", "example-tform1.ini",
                                                       "TForm1", &kMainWindowProps, true},
                                           ExampleCase{"color_info", "example-colorinfo.ini",
                                                       "ColorInfo", &kColorInfoProps, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// The round trips above could also pass if reading and writing shared one mistake, so this test
// pins down the values the elements receive.
TEST(ExampleFileValues, MainWindowElementsTakeTheStoredValues)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lupora.ini"));
    writeFile(path, testData(QStringLiteral("example-tform1.ini")));
    FakeForm form;
    FormStorage storage(path, QStringLiteral("TForm1"));
    form.registerWith(storage, kMainWindowProps);
    storage.restoreSection();
    EXPECT_TRUE(form.booleans[QStringLiteral("btnPasteImage.Down")]);
    EXPECT_EQ(form.texts[QStringLiteral("lblZoomPercent.Caption")], "400");
    EXPECT_EQ(form.integers[QStringLiteral("Panel2.Width")], 113);
    EXPECT_EQ(form.lists[QStringLiteral("lbHistory.Items")],
              QStringList({QStringLiteral("~C:\\Pictures\\cat.jpg"),
                           QStringLiteral("~C:\\Pictures\\map.png")}));
}

} // namespace
} // namespace lupora
