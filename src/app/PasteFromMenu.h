// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QMenu;
class QWidget;

namespace lupora {

class WindowList;

// "Paste From...": "Entire Desktop", then the top-level windows but the one titled `ownTitle`
// (Lupora's own), when the desktop can list them (`windows` gives no list otherwise).
class PasteFromMenu : public QObject
{
    Q_OBJECT

public:
    PasteFromMenu(QWidget &parent, std::function<WindowList *()> windows,
                  std::function<QString()> ownTitle);

    QMenu *menu() const { return m_menu; }
    // Lists the windows afresh each time `holder` (the menu that holds this one) opens.
    void listWindowsWhenShown(QMenu &holder);

signals:
    void entireDesktopChosen();
    void windowChosen(quint32 window);

private:
    void listWindows();
    void clearWindowItems();
    void addWindowItem(const QString &title, quint32 window);

    QMenu *m_menu;
    std::function<WindowList *()> m_windows;
    std::function<QString()> m_ownTitle;
};

} // namespace lupora
