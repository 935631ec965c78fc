// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/WindowSettings.h"

#include "history/PictureHistory.h"
#include "settings/FormStorage.h"
#include "settings/ValueEncoding.h"

#include <array>
#include <cstdint>
#include <limits>
#include <variant>

namespace lupora {

namespace {

// Ties the fields of WindowState to named keys of a settings section through one table, kRows.
// Each row pairs a key with a small binding type that says how the value is stored, and bind()
// turns each row into a getter and a setter registered with the FormStorage. The setters check or
// convert what was stored before it reaches the state. The history lists go through callbacks
// instead, and the zoom is held apart in m_storedZoom.
constexpr int kLargestHistoryColumn = 4096;
constexpr int kLargestHistoryRow = 1024;

// A flag of the state, stored as it is or inverted: the two pins and the two mode items each
// store one flag their own way.
struct Flag
{
    bool WindowState::*field;
    // When set, the stored value is the opposite of the field: viewportMode true is stored as
    // false under Windowmode1.Checked and as true under Viewportmode1.Checked. Both rows write the
    // same field, so if they disagree the one restored last decides.
    bool inverted = false;
};
// Whether a source's toggle is down.
struct SourceDown
{
    // The three toggles share the one field WindowState::source, so at most one of them is stored
    // as down.
    ViewSourceKind source;
};
// A number that only makes sense within bounds: a value outside them is skipped.
struct Bounded
{
    int WindowState::*field;
    // Both bounds are themselves accepted.
    int lowest;
    int highest;
};
// A number stored as the caption of the label that shows it, read as typed (text that is no
// number gives `fallback`).
struct Caption
{
    int WindowState::*field;
    int fallback;
};
// Text kept as it is.
struct Text
{
    QString WindowState::*field;
};
// Carries no field, because reading and writing differ: the getter takes zoomPercent from the
// state, but the setter leaves the parsed number in m_storedZoom and does not touch the state.
struct Zoom
{
};
// The colour vision the view simulates, by its number.
struct Vision
{
};
struct RefreshRate
{
};
struct RecordDetailLines
{
};
// An empty tag like the ones above: its type alone selects the branch in bind() and marks the key
// as a list for storesList().
struct HistoryEntries
{
};

using Binding = std::variant<Flag, SourceDown, Bounded, Caption, Text, Zoom, Vision, RefreshRate,
                             RecordDetailLines, HistoryEntries>;

struct Row
{
    const char *key;
    Binding binding;
};

// The section's keys in the file's order. A new setting is a new row at the end.
const Row kRows[] = {
    {"SaveHistory1.Checked", Flag{&WindowState::saveHistory}},
    {"Windowmode1.Checked", Flag{&WindowState::viewportMode, true}},
    {"Viewportmode1.Checked", Flag{&WindowState::viewportMode}},
    {"lblZoomPercent.Caption", Zoom{}},
    {"btnUnPin.Visible", Flag{&WindowState::stayOnTop, true}},
    {"btnPin.Visible", Flag{&WindowState::stayOnTop}},
    {"ViewStatusBar1.Checked", Flag{&WindowState::statusBarShown}},
    {"ViewCrosshairs1.Checked", Flag{&WindowState::crosshairsShown}},
    {"SmallThumbnails1.Checked", Flag{&WindowState::smallThumbnailsTicked}},
    {"MediumThumbnails1.Checked", Flag{&WindowState::mediumThumbnailsTicked}},
    {"LargeThumbnails1.Checked", Flag{&WindowState::largeThumbnailsTicked}},
    {"btnOpenFile.Down", SourceDown{ViewSourceKind::File}},
    {"btnDesktop.Down", SourceDown{ViewSourceKind::Desktop}},
    {"btnPasteImage.Down", SourceDown{ViewSourceKind::Paste}},
    {"lblHistoryItemIndex.Caption", Caption{&WindowState::historyIndex, -1}},
    {"Panel2.Width", Bounded{&WindowState::historyColumnWidth, 0, kLargestHistoryColumn}},
    {"Timer1.Interval", RefreshRate{}},
    {"RecordDetails.Strings", RecordDetailLines{}},
    {"lbHistory.ItemHeight", Bounded{&WindowState::historyItemHeight, 1, kLargestHistoryRow}},
    {"MinimizetoTray1.Checked", Flag{&WindowState::closeToTray}},
    {"lbHistory.Items", HistoryEntries{}},
    {"ScreenShare.RestoreToken", Text{&WindowState::screenShareToken}},
    {"PixelGrid1.Checked", Flag{&WindowState::pixelGridShown}},
    {"SimulateColorVision1.Vision", Vision{}},
    {"UseColorProfiles1.Checked", Flag{&WindowState::useColorProfiles}},
    {"ApplyOrientation1.Checked", Flag{&WindowState::applyOrientation}},
};

// The array takes its length from kRows, so a new row adds its key by itself and in the same
// order.
constexpr auto kKeys = [] {
    std::array<const char *, std::size(kRows)> keys{};
    for (size_t i = 0; i < keys.size(); ++i)
        keys[i] = kRows[i].key;
    return keys;
};

} // namespace

StoredHistoryLists storedListsOf(PictureHistory &history, const WindowState &state)
{
    // These callbacks hold references to `history` and `state`, so both must outlive the object
    // that keeps them.
    return {[&history](const QStringList &stored) { return history.recordDetailsToStore(stored); },
            [&history](const QStringList &lines) { history.restoreRecordDetails(lines); },
            [&history, &state](const QStringList &stored) {
                // The flag is read when the list is asked for, not when the callbacks are made, so
                // a change of saveHistory counts at the next store. When it is off, the list
                // handed over is empty and `stored` is not passed on.
                return state.saveHistory ? history.entriesToStore(stored) : QStringList();
            },
            // The window rebuilds and shows the entries after the restore.
            [&history](const QStringList &lines) { history.restoreEntries(lines); }};
}

WindowSettings::WindowSettings(WindowState &state, StoredHistoryLists history)
    : m_state(state), m_history(std::move(history))
{
}

std::span<const char *const> WindowSettings::keys()
{
    // Static, so that the returned span still points at live storage after the call; it is filled
    // once, on the first call.
    static const auto keys = kKeys();
    return keys;
}

bool WindowSettings::storesList(std::string_view key)
{
    for (const Row &row : kRows) {
        // `key` is a string_view, so this compares the text and not the pointers. A key that is
        // not in the table gives false.
        if (key == row.key)
            return std::holds_alternative<RecordDetailLines>(row.binding) ||
                   std::holds_alternative<HistoryEntries>(row.binding);
    }
    return false;
}

void WindowSettings::bind(FormStorage &storage)
{
    // The accessors registered below refer to this state, and the zoom's setter and the list
    // callbacks use this object, so both have to live as long as the storage may call them.
    WindowState &state = m_state;
    for (const Row &row : kRows) {
        const QString key = QLatin1String(row.key);
        // The lambda is instantiated once for each kind of binding, and `if constexpr` discards
        // the branches that do not fit. A plain `if` would not compile, since binding.field does
        // not exist in the empty tags.
        std::visit(
            [&](const auto &binding) {
                using Kind = std::decay_t<decltype(binding)>;
                if constexpr (std::is_same_v<Kind, Flag>) {
                    // Comparing with != flips the value only when `inverted` is set, and the same
                    // step undoes it: an inverted field that is true is stored as true != true,
                    // false, and comes back as false != true, true.
                    storage.addBoolean(
                        key, [&state, binding] { return state.*binding.field != binding.inverted; },
                        [&state, binding](bool stored) {
                            state.*binding.field = stored != binding.inverted;
                        });
                } else if constexpr (std::is_same_v<Kind, SourceDown>) {
                    storage.addBoolean(
                        key, [&state, binding] { return state.source == binding.source; },
                        [&state, binding](bool down) {
                            // A toggle stored as up clears the source only if it is the current
                            // one, so the rows do not undo each other. With Desktop as the source,
                            // File down makes it File; Desktop up then finds File and leaves it
                            // alone.
                            if (down)
                                state.source = binding.source;
                            else if (state.source == binding.source)
                                state.source = ViewSourceKind::None;
                        });
                } else if constexpr (std::is_same_v<Kind, Bounded>) {
                    storage.addInteger(
                        key, [&state, binding] { return state.*binding.field; },
                        [&state, binding](qint64 stored) {
                            // The check is made on the 64-bit value, before the cast. Narrowed
                            // first, 4294967297 would usually become 1 and pass as a valid height.
                            if (stored < binding.lowest || stored > binding.highest)
                                return false;
                            state.*binding.field = static_cast<int>(stored);
                            return true;
                        });
                } else if constexpr (std::is_same_v<Kind, Caption>) {
                    storage.addText(
                        key, [&state, binding] { return QString::number(state.*binding.field); },
                        [&state, binding](const QString &text) {
                            // Text that is no number still changes the field: for historyIndex it
                            // gives -1 rather than keeping the earlier value.
                            state.*binding.field =
                                parseTypedInteger(text).value_or(binding.fallback);
                        });
                } else if constexpr (std::is_same_v<Kind, Text>) {
                    storage.addText(
                        key, [&state, binding] { return state.*binding.field; },
                        [&state, binding](const QString &text) { state.*binding.field = text; });
                } else if constexpr (std::is_same_v<Kind, Zoom>) {
                    // Before the window has a zoom, its label shows no number.
                    storage.addText(
                        key,
                        [&state] {
                            return state.zoomPercent == 0 ? QString()
                                                          : QString::number(state.zoomPercent);
                        },
                        [this](const QString &text) { m_storedZoom = parseTypedInteger(text); });
                } else if constexpr (std::is_same_v<Kind, Vision>) {
                    storage.addInteger(
                        key, [&state] { return qint64(state.colorVision); },
                        [&state](qint64 stored) {
                            // The range is checked before the cast, so colorVision never receives
                            // a number at or beyond kColorVisionCount from here. A rejected number
                            // leaves the current vision in place.
                            if (stored < 0 || stored >= kColorVisionCount)
                                return false;
                            state.colorVision = static_cast<ColorVision>(stored);
                            return true;
                        });
                } else if constexpr (std::is_same_v<Kind, RefreshRate>) {
                    storage.addInteger(
                        key, [&state] { return qint64(state.refreshRate); },
                        [&state](qint64 period) {
                            // Stored as typed: a negative period is kept as its unsigned value.
                            if (period < std::numeric_limits<std::int32_t>::min() ||
                                period > std::numeric_limits<std::uint32_t>::max())
                                return false;
                            // The cast wraps modulo 2^32, so -1 becomes 4294967295. The getter
                            // then reports that positive number, which is exactly the upper limit
                            // above and so is accepted when read again.
                            state.refreshRate = static_cast<std::uint32_t>(period);
                            return true;
                        });
                } else if constexpr (std::is_same_v<Kind, RecordDetailLines>) {
                    // Both lists are registered with a merge callback, which is given the lines
                    // already stored and returns the ones to store, and a restore callback.
                    storage.addMergedList(key, m_history.mergeRecordDetails,
                                          m_history.restoreRecordDetails);
                } else {
                    // The last branch takes whatever is left, so a kind added to Binding without a
                    // branch of its own stops the build here instead of being handled as history
                    // entries.
                    static_assert(std::is_same_v<Kind, HistoryEntries>);
                    storage.addMergedList(key, m_history.mergeEntries, m_history.restoreEntries);
                }
            },
            row.binding);
    }
}

} // namespace lupora
