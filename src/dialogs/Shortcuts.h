// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QPushButton;
class QScrollArea;

#include <span>

namespace lupora {

// One line of the reference card: the key as the user presses it, and what it does.
struct ShortcutRow
{
    const char *key;
    const char *description;
};

// A framed group of rows, where its frame stands in the window.
struct ShortcutGroup
{
    const char *caption;
    int top;
    int height;
    std::span<const ShortcutRow> rows;
};

// The card's groups, in order. Every row is a binding of the main window: the quoted keys,
// Ctrl+C and the arrows are handled by its key presses, the other Ctrl keys are its menu items'
// shortcuts, and a test holds the two together.
std::span<const ShortcutGroup> shortcutGroups();

// The keyboard shortcuts window: a fixed reference card of the main window's keys. Made once, at
// the first choice of the menu item, and kept hidden; each choice shows it modally and "Ok"
// hides it again. On a screen too small for the card, the window is as large as the screen
// allows, "Ok" stays in it, and the groups scroll.
class TfrmShortcuts : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmShortcuts(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QSize m_designed;
    QScrollArea *m_groups = nullptr;
    QPushButton *m_ok = nullptr;
};

} // namespace lupora
