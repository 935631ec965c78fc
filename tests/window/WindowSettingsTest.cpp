// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The main window's settings table over a real settings file, without a window: what each key
// stores of the state and what reading it back sets.
#include "window/WindowSettings.h"

#include "settings/FormStorage.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>

namespace lupora {
namespace {

// Round-trips a WindowState through an ini file in a temporary folder, and also feeds hand-written
// ini text to the reading side. Saving and reading each build their own WindowSettings and
// FormStorage on the same path, so values can pass between them through the file alone. Both bind
// the settings to the storage before touching the section, and both use the section name TForm1,
// which the hand-written texts must carry as their header. Googletest creates a new fixture for
// each test, so no test sees another's file.
class WindowSettingsTest : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    // Built from the folder above, so it must stay declared after it: members are initialised in
    // declaration order.
    QString path = folder.filePath(QStringLiteral("Lupora.ini"));
    // Filled by the last callback of history(), so a test can see which lines reached it.
    QStringList storedEntries;

    // Stands in for the history with four callbacks matched by position. The first and third
    // supply fixed lines, the second discards what it gets, and the fourth keeps it in
    // storedEntries. That one captures this, so the returned lists must not outlive the fixture.
    StoredHistoryLists history()
    {
        return {[](const QStringList &) { return QStringList{QStringLiteral("a.png 1 2 3")}; },
                [](const QStringList &) {},
                [](const QStringList &) { return QStringList{QStringLiteral("~/tmp/a.png")}; },
                [this](const QStringList &lines) { storedEntries = lines; }};
    }

    // Saves `state` as the window does: restored first, so that the storage writes.
    void save(WindowState &state)
    {
        WindowSettings settings(state, history());
        FormStorage storage(path, QStringLiteral("TForm1"));
        settings.bind(storage);
        // Restoring writes into the bound state, so a key already in the file would replace the
        // value the test has just set. The tests call this helper while their folder still has no
        // settings file.
        storage.restoreSection();
        // saveSection returns an empty optional on success. A failed assertion here leaves this
        // helper but not the calling test, which goes on to its own checks.
        ASSERT_FALSE(storage.saveSection().has_value());
    }

    // Starts from a default state, so a field whose key is absent or skipped shows its default in
    // the result. The zoom comes back separately, through storedZoom, because that is asked of the
    // settings object, which is gone once this returns.
    WindowState restored(std::optional<int> *zoom = nullptr)
    {
        WindowState state;
        WindowSettings settings(state, history());
        FormStorage storage(path, QStringLiteral("TForm1"));
        settings.bind(storage);
        storage.restoreSection();
        if (zoom)
            *zoom = settings.storedZoom();
        return state;
    }

    // Opening for writing truncates the file, so a loop can call this repeatedly and each text
    // replaces the last. The QFile closes as it leaves scope, which flushes the text before
    // restored() reads it.
    void writeFile(const QByteArray &text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QByteArray fileText()
    {
        QFile file(path);
        // An unreadable file gives empty text, so a search for an expected line then fails instead
        // of passing unnoticed.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(WindowSettingsTest, KeysAreTheSectionsKeysInTheFilesOrder)
{
    // Copied into strings so that the comparison is by text, and in order. The keys have a dot
    // here where the file has an underscore.
    const std::vector<std::string> keys(WindowSettings::keys().begin(),
                                        WindowSettings::keys().end());
    const std::vector<std::string> expected{"SaveHistory1.Checked",
                                            "Windowmode1.Checked",
                                            "Viewportmode1.Checked",
                                            "lblZoomPercent.Caption",
                                            "btnUnPin.Visible",
                                            "btnPin.Visible",
                                            "ViewStatusBar1.Checked",
                                            "ViewCrosshairs1.Checked",
                                            "SmallThumbnails1.Checked",
                                            "MediumThumbnails1.Checked",
                                            "LargeThumbnails1.Checked",
                                            "btnOpenFile.Down",
                                            "btnDesktop.Down",
                                            "btnPasteImage.Down",
                                            "lblHistoryItemIndex.Caption",
                                            "Panel2.Width",
                                            "Timer1.Interval",
                                            "RecordDetails.Strings",
                                            "lbHistory.ItemHeight",
                                            "MinimizetoTray1.Checked",
                                            "lbHistory.Items",
                                            "ScreenShare.RestoreToken",
                                            "PixelGrid1.Checked",
                                            "SimulateColorVision1.Vision",
                                            "UseColorProfiles1.Checked",
                                            "ApplyOrientation1.Checked"};
    EXPECT_EQ(keys, expected);
}

TEST_F(WindowSettingsTest, EveryFieldComesBackAsItWasStored)
{
    WindowState state;
    state.saveHistory = false;
    state.viewportMode = true;
    state.zoomPercent = 350;
    state.stayOnTop = false;
    state.statusBarShown = false;
    state.crosshairsShown = true;
    state.mediumThumbnailsTicked = true;
    state.source = ViewSourceKind::File;
    state.historyIndex = 4;
    state.historyColumnWidth = 200;
    state.refreshRate = 4294967295U; // a typed -1
    state.historyItemHeight = 128;
    state.closeToTray = true;
    // The equals sign, semicolon and space could be taken for ini syntax, so this checks that the
    // token returns whole.
    state.screenShareToken = QStringLiteral("4f2a=b;c d");
    state.pixelGridShown = true;
    state.colorVision = ColorVision::Tritanopia;
    state.saveAsSimulated = true;
    state.useColorProfiles = false;
    state.applyOrientation = false;
    save(state);

    std::optional<int> zoom;
    const WindowState back = restored(&zoom);
    EXPECT_FALSE(back.saveHistory);
    EXPECT_TRUE(back.viewportMode);
    EXPECT_EQ(zoom, 350);
    EXPECT_FALSE(back.stayOnTop);
    EXPECT_FALSE(back.statusBarShown);
    EXPECT_TRUE(back.crosshairsShown);
    EXPECT_FALSE(back.smallThumbnailsTicked);
    EXPECT_TRUE(back.mediumThumbnailsTicked);
    EXPECT_EQ(back.source, ViewSourceKind::File);
    EXPECT_EQ(back.historyIndex, 4);
    EXPECT_EQ(back.historyColumnWidth, 200);
    EXPECT_EQ(back.refreshRate, 4294967295U);
    EXPECT_EQ(back.historyItemHeight, 128);
    EXPECT_TRUE(back.closeToTray);
    EXPECT_EQ(back.screenShareToken, QStringLiteral("4f2a=b;c d"));
    EXPECT_TRUE(back.pixelGridShown);
    EXPECT_EQ(back.colorVision, ColorVision::Tritanopia);
    EXPECT_FALSE(back.saveAsSimulated); // for one run only
    EXPECT_FALSE(back.useColorProfiles);
    EXPECT_FALSE(back.applyOrientation);
    // The line supplied by the third callback during the save has gone through the file and come
    // out at the fourth.
    EXPECT_EQ(storedEntries, QStringList{QStringLiteral("~/tmp/a.png")});
}

TEST_F(WindowSettingsTest, FlagsAreStoredAsTheDesignsWidgetsShowThem)
{
    WindowState state;
    // One field drives several keys: stayOnTop sets the two pin buttons to opposite values,
    // viewportMode does the same for the two mode items, and the source puts one of three buttons
    // down.
    state.stayOnTop = true;
    state.viewportMode = false;
    state.source = ViewSourceKind::Desktop;
    save(state);
    const QByteArray text = fileText();
    for (const char *line :
         {"btnUnPin_Visible=False", "btnPin_Visible=True", "Windowmode1_Checked=True",
          "Viewportmode1_Checked=False", "btnOpenFile_Down=False", "btnDesktop_Down=True",
          "btnPasteImage_Down=False"})
        EXPECT_TRUE(text.contains(line)) << line << " is not in\n" << text.constData();
}

struct ReadCase
{
    // Becomes the end of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char *name;
    // The text below the section header, which the test puts in front.
    QByteArray lines;
    // Empty when no usable zoom was stored, which differs from a stored 0.
    std::optional<int> zoom;
    int historyIndex;
    int historyColumnWidth;
    ViewSourceKind source;
};

class WindowSettingsRead : public WindowSettingsTest, public ::testing::WithParamInterface<ReadCase>
{
};

TEST_P(WindowSettingsRead, TypedNumbersAndBoundsAsTheFileHasThem)
{
    writeFile("[TForm1]\n" + GetParam().lines);
    std::optional<int> zoom;
    const WindowState state = restored(&zoom);
    EXPECT_EQ(zoom, GetParam().zoom);
    EXPECT_EQ(state.historyIndex, GetParam().historyIndex);
    EXPECT_EQ(state.historyColumnWidth, GetParam().historyColumnWidth);
    EXPECT_EQ(state.source, GetParam().source);
}

// A vision number the program does not know (a newer or a hand-edited file) keeps normal vision.
TEST_F(WindowSettingsTest, AColorVisionOutOfRangeIsSkipped)
{
    for (const char *stored : {"-1", "5", "x"}) {
        writeFile(QByteArray("[TForm1]\nSimulateColorVision1_Vision=") + stored + "\n");
        EXPECT_EQ(restored().colorVision, ColorVision::None) << stored;
    }
    // The neighbour of the rejected 5 is still accepted, which shows that the loop above did not
    // pass merely because the key was never read.
    writeFile("[TForm1]\nSimulateColorVision1_Vision=4\n");
    EXPECT_EQ(restored().colorVision, ColorVision::Achromatopsia);
}

// A period the Refresh Rate item takes is kept as typed, 0 and negative ones too; text that is no
// number (a hand-edited file) keeps the designed period rather than stopping the view.
TEST_F(WindowSettingsTest, ARefreshRateThatIsNoNumberKeepsTheDefault)
{
    // Here "-1" wraps to 4294967295, the largest 32-bit value, while "4294967296" is one too many
    // and gives the default 80 instead of wrapping to 0. Trailing letters and exponents make the
    // whole text no number: "25ms" is not read as 25.
    const struct
    {
        const char *stored;
        std::uint32_t period;
    } cases[] = {
        {"40", 40},  {"0", 0}, {"-1", 4294967295U}, {"4294967296", 80},
        {"abc", 80}, {"", 80}, {"25ms", 80},        {"1e3", 80},
    };
    for (const auto &c : cases) {
        writeFile(QByteArray("[TForm1]\nTimer1_Interval=") + c.stored + "\n");
        EXPECT_EQ(restored().refreshRate, c.period) << c.stored;
    }
}

// The blanks around " 0 " are ignored and give a zoom of 0, and -7 is kept unclamped. An
// unreadable history index gives -1, whereas a missing one leaves 0. A width of 5000 is dropped,
// not cut to the limit, so 113 remains. With two buttons down the desktop wins, its key coming
// after the file button's, and a button stored as up does not clear a source set by another.
INSTANTIATE_TEST_SUITE_P(
    Values, WindowSettingsRead,
    ::testing::Values(ReadCase{"nothing_stored_keeps_the_defaults", "", std::nullopt, 0, 113,
                               ViewSourceKind::None},
                      ReadCase{"captions_as_typed",
                               "lblZoomPercent_Caption= 0 \nlblHistoryItemIndex_Caption=-7\n", 0,
                               -7, 113, ViewSourceKind::None},
                      ReadCase{"a_caption_that_is_no_number",
                               "lblZoomPercent_Caption=big\n"
                               "lblHistoryItemIndex_Caption=x\n",
                               std::nullopt, -1, 113, ViewSourceKind::None},
                      ReadCase{"a_width_out_of_bounds_is_skipped", "Panel2_Width=5000\n",
                               std::nullopt, 0, 113, ViewSourceKind::None},
                      ReadCase{"a_width_that_is_no_number_is_skipped", "Panel2_Width=wide\n",
                               std::nullopt, 0, 113, ViewSourceKind::None},
                      ReadCase{"the_last_toggle_down_wins",
                               "btnOpenFile_Down=True\nbtnDesktop_Down=True\n", std::nullopt, 0,
                               113, ViewSourceKind::Desktop},
                      ReadCase{"a_toggle_up_leaves_another_source",
                               "btnOpenFile_Down=True\n"
                               "btnDesktop_Down=False\n",
                               std::nullopt, 0, 113, ViewSourceKind::File}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace lupora
