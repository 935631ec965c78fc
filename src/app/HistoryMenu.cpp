// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HistoryMenu.h"

#include "history/PictureHistory.h"
#include "window/WindowState.h"

#include <QAction>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>

#include <utility>

namespace lupora {

// Supplies the history column's commands and its context menu. rows() describes the commands and
// createMenu() finds them again by name in the table, so the rows must have been put there first.
// The handlers keep references to this object, the state and the table, which all have to outlive
// the actions and the menu. Changes to the entries or the look are reported through the two
// callbacks.
HistoryMenu::HistoryMenu(PictureHistory &history, WindowState &state, QListView &list,
                         QWidget &window, std::function<void()> entriesChanged,
                         std::function<void()> lookChanged)
    : m_history(history), m_state(state), m_list(list), m_window(window),
      m_entriesChanged(std::move(entriesChanged)), m_lookChanged(std::move(lookChanged))
{
}

std::vector<ActionRow> HistoryMenu::rows()
{
    WindowState &state = m_state;
    // Takes a pointer to a member and returns a function that reads that field when called, so a
    // tick follows the state as it is then, not as it was when the rows were made.
    auto tick = [&state](bool WindowState::*field) {
        return [&state, field] { return state.*field; };
    };
    // The thumbnail sizes set the history's row height; the program never ticks these.
    auto thumbnails = [this](int itemHeight) {
        // The height is copied into the handler, as the parameter is gone by the time the command
        // runs. It is stored before the callback, which can then read the new value.
        return [this, itemHeight] {
            m_state.historyItemHeight = itemHeight;
            m_lookChanged();
        };
    };
    return {
        menuItem(
            "SaveHistory1", "Save &History", [&state] { state.saveHistory = !state.saveHistory; },
            tick(&WindowState::saveHistory)),
        menuItem("SmallThumbnails1", "Small Thumbnails", thumbnails(24),
                 tick(&WindowState::smallThumbnailsTicked)),
        menuItem("MediumThumbnails1", "Medium Thumbnails", thumbnails(64),
                 tick(&WindowState::mediumThumbnailsTicked)),
        menuItem("LargeThumbnails1", "Large Thumbnails", thumbnails(128),
                 tick(&WindowState::largeThumbnailsTicked)),
        menuItem("Removefromhistory1", "Remove from history",
                 [this] {
                     // A negative row means that nothing is selected; then nothing is removed, but
                     // the callback still runs.
                     if (m_history.selectedRow() >= 0)
                         m_history.removeSelected();
                     m_entriesChanged();
                 }),
        menuItem("Clearhistory1", "Clear history", [this] { clear(); }),
    };
}

void HistoryMenu::createMenu(ActionTable &table)
{
    QMenu *menu = table.makeMenu("PopupMenu1", {},
                                 {"Removefromhistory1", "-", "Clearhistory1", "-",
                                  "SmallThumbnails1", "MediumThumbnails1", "LargeThumbnails1"});
    // Both commands are enabled or disabled each time the menu opens, since the selection and the
    // count may have changed since the last time.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this, &table] {
        table.action("Removefromhistory1")->setEnabled(m_history.selectedRow() >= 0);
        table.action("Clearhistory1")->setEnabled(m_history.count() > 0);
    });
    // The signal gives the point in the list's coordinates, while popup() wants it on the screen.
    QObject::connect(&m_list, &QWidget::customContextMenuRequested, menu,
                     [this, menu](const QPoint &at) { menu->popup(m_list.mapToGlobal(at)); });
}

void HistoryMenu::clear()
{
    // Three entries go without a question, four bring it up. Any answer but Yes, closing the box
    // included, leaves before anything is hidden or removed.
    if (m_history.count() > 3 &&
        QMessageBox::question(
            &m_window, QStringLiteral("Confirm"),
            QStringLiteral("Are you sure that you want to clear all of the history items?\r\r"
                           "[automatically prompted when clearing more than 3 images]"),
            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    m_list.hide();
    // The list stays hidden while the entries go and the window follows up; the guard shows it
    // again on leaving, after the callback has run.
    const auto showAgain = qScopeGuard([this] { m_list.show(); });
    m_history.clear();
    m_entriesChanged();
}

} // namespace lupora
