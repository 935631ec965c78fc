// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/WindowState.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace lupora {

class FormStorage;
class PictureHistory;

// The history's two stored lists, which another instance may have stored meanwhile: each save
// hands `merge` what the file holds at that moment and writes what it returns.
struct StoredHistoryLists
{
    std::function<QStringList(const QStringList &stored)> mergeRecordDetails;
    std::function<void(const QStringList &)> restoreRecordDetails;
    std::function<QStringList(const QStringList &stored)> mergeEntries;
    std::function<void(const QStringList &)> restoreEntries;
};

// The lists `history` stores: its entries only while the state says "Save History".
StoredHistoryLists storedListsOf(PictureHistory &history, const WindowState &state);

// The main window's stored settings: one row per key of its section, in the order the file
// keeps them, each bound to a field of the window's state (or, for the history's lists, to the
// history). Restoring sets the state only; the window applies it afterwards.
class WindowSettings
{
public:
    WindowSettings(WindowState &state, StoredHistoryLists history);

    // Registers every row with `storage`, in the file's order.
    void bind(FormStorage &storage);

    // The zoom the file stored, as typed there: nothing when it stored none (the window then
    // starts at the default zoom) and the typed number otherwise, not yet clamped.
    std::optional<int> storedZoom() const { return m_storedZoom; }

    // The keys of the rows, "Element.Property" as registered, in the file's order.
    static std::span<const char *const> keys();
    // Whether the row of `key` stores a list (in a subsection of its own) rather than a value.
    static bool storesList(std::string_view key);

private:
    WindowState &m_state;
    StoredHistoryLists m_history;
    std::optional<int> m_storedZoom;
};

} // namespace lupora
