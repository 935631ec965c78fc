// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ActionTable.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QWidget>

namespace lupora {

// Turns rows into the window's commands. The helper functions build rows of different shapes,
// add() makes a QAction for the rows that are menu items and keeps every row, and menus and
// buttons then find those actions by name, so rows have to be added first. A click, shortcut or
// button press ends in the action's triggered signal, which runs the handler and then m_afterEach;
// typed keys bypass the actions and go through typeKey().
ActionRow menuItem(const char *name, const QString &caption, std::function<void()> handler,
                   std::function<bool()> ticked)
{
    return {name, caption, {}, ShortcutCard::None, std::move(handler), std::move(ticked)};
}

ActionRow shortcutItem(const char *name, const QString &caption, const QKeySequence &shortcut,
                       ShortcutCard card, std::function<void()> handler,
                       std::function<bool()> ticked, int radioGroup)
{
    return {name, caption, shortcut, card, std::move(handler), std::move(ticked), radioGroup};
}

ActionRow typedKey(const char *name, char key, std::function<bool()> handler, ShortcutCard card)
{
    // The values are matched to ActionRow's fields by position: the two empty braces before the 0
    // are handler and ticked, and the 0 is radioGroup. Reordering the struct would break this.
    return {name, {}, {}, card, {}, {}, 0, QLatin1Char(key), std::move(handler)};
}

ActionRow listedKeys(const char *name, const char *keys, ShortcutCard card)
{
    ActionRow row{name, {}, {}, card};
    row.listedKeys = QString::fromLatin1(keys);
    return row;
}

ActionTable::ActionTable(QWidget &window, std::function<void()> afterEach)
    : m_window(window), m_afterEach(std::move(afterEach))
{
}

void ActionTable::add(std::vector<ActionRow> rows)
{
    for (ActionRow &row : rows) {
        // Typed and listed keys get no action, so action() gives null for their names.
        if (row.typedKey.isNull() && row.listedKeys.isEmpty()) {
            auto *action = new QAction(row.caption, &m_window);
            action->setObjectName(QString::fromLatin1(row.name));
            action->setShortcut(row.shortcut);
            if (row.ticked) {
                action->setCheckable(true);
                action->setChecked(row.ticked());
            }
            if (row.radioGroup != 0) {
                // A reference to the map's slot: a number met for the first time inserts a null
                // pointer, which the new group then replaces.
                QActionGroup *&group = m_radioGroups[row.radioGroup];
                if (!group)
                    group = new QActionGroup(&m_window);
                group->addAction(action);
            }
            if (!row.shortcut.isEmpty())
                m_window.addAction(action);
            // The handler is copied because `row` is moved into m_rows below. `this` is captured
            // too, so the table must stay at its address for as long as the actions can be
            // triggered.
            QObject::connect(action, &QAction::triggered, &m_window, [handler = row.handler, this] {
                if (handler)
                    handler();
                m_afterEach();
            });
            m_actions[row.name.toStdString()] = action;
        }
        m_rows.push_back(std::move(row));
    }
}

QAction *ActionTable::action(const char *name) const
{
    const auto found = m_actions.find(name);
    return found == m_actions.end() ? nullptr : found->second;
}

QMenu *ActionTable::makeMenu(const char *name, const QString &caption,
                             std::initializer_list<const char *> items)
{
    auto *made = new QMenu(caption, &m_window);
    made->setObjectName(QLatin1String(name));
    for (const char *item : items) {
        // Actions are looked up before menus, so a name both carry gives the action. A submenu has
        // to be known before the menu that lists it, or qFatal ends the program.
        if (std::string_view(item) == "-")
            made->addSeparator();
        else if (QAction *listed = action(item))
            made->addAction(listed);
        else if (QMenu *sub = menu(item))
            made->addMenu(sub);
        else
            qFatal("The menu %s lists %s, which is no action or menu", name, item);
    }
    addMenu(made);
    return made;
}

void ActionTable::addMenu(QMenu *menu)
{
    m_menus[menu->objectName().toStdString()] = menu;
}

QMenu *ActionTable::menu(const char *name) const
{
    const auto found = m_menus.find(name);
    return found == m_menus.end() ? nullptr : found->second;
}

void ActionTable::addButton(const char *name, QAbstractButton *button)
{
    QAction *command = action(name);
    QObject::connect(button, &QAbstractButton::clicked, command, &QAction::trigger);
    m_buttons.emplace_back(command, button);
}

void ActionTable::showTicks() const
{
    for (const ActionRow &row : m_rows) {
        // setChecked() does not emit triggered, so refreshing the ticks runs no handler.
        if (row.ticked)
            action(row.name.constData())->setChecked(row.ticked());
    }
    // The buttons copy their action's tick, so they come after the loop that sets the ticks.
    for (const auto &[command, button] : m_buttons)
        button->setChecked(command->isChecked());
}

bool ActionTable::typeKey(QChar key) const
{
    for (const ActionRow &row : m_rows) {
        // The first row with this key decides: if its handler returns false, later rows are not
        // tried and m_afterEach does not run.
        if (!row.typedKey.isNull() && row.typedKey.toLower() == key.toLower()) {
            const bool applied = row.typedHandler();
            if (applied)
                m_afterEach();
            return applied;
        }
    }
    return false;
}

QString cardKey(const ActionRow &row)
{
    if (!row.listedKeys.isEmpty())
        return row.listedKeys;
    if (!row.typedKey.isNull())
        return QStringLiteral("\"%1\"").arg(row.typedKey.toUpper());
    return row.shortcut.toString(QKeySequence::PortableText);
}

} // namespace lupora
