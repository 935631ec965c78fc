// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QKeySequence>
#include <QString>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

class QAbstractButton;
class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace lupora {

// The group of the Keyboard Shortcuts window a key is listed under (none for keys it does not
// list).
enum class ShortcutCard { None, ZoomControl, ClipboardFile, Settings, PixelInspector };

// One command of the main window: its object name, caption, shortcut and handler. A row with a
// `ticked` function is a menu item with a tick, which always shows what that function says: the
// tick a click flips is set back from it after the handler has run. A row with a `typedKey` is a
// key typed anywhere in the window (and its dialogs), case-insensitive, with no menu item; its
// handler says whether the key applied.
struct ActionRow
{
    QByteArray name;
    QString caption;
    QKeySequence shortcut = {};
    ShortcutCard card = ShortcutCard::None;
    std::function<void()> handler = {};
    std::function<bool()> ticked = {};
    // Items of one radio group share a non-zero number.
    int radioGroup = 0;
    QChar typedKey = {};
    std::function<bool()> typedHandler = {};
    // Keys the window handles by itself, as the card spells them ("Arrows"): a row that only
    // lists them on the card, with no action.
    QString listedKeys = {};
};

// Rows as the window's table spells them. A menu item, with a tick when `ticked` is given:
ActionRow menuItem(const char *name, const QString &caption, std::function<void()> handler,
                   std::function<bool()> ticked = {});
// A menu item with a shortcut listed on the Keyboard Shortcuts window's `card`:
ActionRow shortcutItem(const char *name, const QString &caption, const QKeySequence &shortcut,
                       ShortcutCard card, std::function<void()> handler,
                       std::function<bool()> ticked = {}, int radioGroup = 0);
// A key typed anywhere in the window, listed with the zoom controls unless `card` says otherwise:
ActionRow typedKey(const char *name, char key, std::function<bool()> handler,
                   ShortcutCard card = ShortcutCard::ZoomControl);
// Keys that a unit of the window handles by itself, listed on the card's `card`:
ActionRow listedKeys(const char *name, const char *keys, ShortcutCard card);

// The main window's commands, made from rows: the actions, the menus that list them, and the
// typed keys. Every action with a shortcut belongs to the window itself, so that its shortcut
// works in viewport mode too, where the menus stay but the tool bar is hidden.
class ActionTable
{
public:
    // `afterEach` runs after every handler (the window shows its state again).
    ActionTable(QWidget &window, std::function<void()> afterEach);

    void add(std::vector<ActionRow> rows);
    QAction *action(const char *name) const;

    // A menu (a child of the window) of the actions and menus named by `items` in order; "-" is a
    // separator. The menu is known by its name afterwards, to be listed in other menus.
    QMenu *makeMenu(const char *name, const QString &caption,
                    std::initializer_list<const char *> items);
    // Lists `menu` (made elsewhere) under its object name.
    void addMenu(QMenu *menu);
    QMenu *menu(const char *name) const;

    // A tool bar button that runs the action `name` and is held down while its tick is set.
    void addButton(const char *name, QAbstractButton *button);

    // Sets every tick (and the buttons) from its row's function.
    void showTicks() const;
    // Runs the handler of the typed key `key`; false when no row takes it or it does not apply.
    bool typeKey(QChar key) const;

    const std::vector<ActionRow> &rows() const { return m_rows; }

private:
    QWidget &m_window;
    std::function<void()> m_afterEach;
    std::vector<ActionRow> m_rows;
    std::map<std::string, QAction *> m_actions;
    std::map<std::string, QMenu *> m_menus;
    std::map<int, QActionGroup *> m_radioGroups;
    std::vector<std::pair<QAction *, QAbstractButton *>> m_buttons;
};

// A key of the Keyboard Shortcuts window as the card spells it: a shortcut as its portable text
// ("Ctrl+O"), a typed key upper-case in quotes ("\"F\""), listed keys as they are listed.
QString cardKey(const ActionRow &row);

} // namespace lupora
