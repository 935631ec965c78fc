// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QMenu;
class QWidget;

namespace lupora {

class Desktop;

// "Paste From...": "Entire Desktop", then the top-level windows but the one titled `ownTitle`
// (Lupora's own), when the desktop can list them; where only the desktop's own dialog can choose
// a window, one item that opens it (windowOfferFor).
class PasteFromMenu : public QObject
{
    Q_OBJECT

public:
    PasteFromMenu(QWidget &parent, Desktop &desktop, std::function<QString()> ownTitle);

    QMenu *menu() const { return m_menu; }
    // Lists the windows afresh each time `holder` (the menu that holds this one) opens.
    void listWindowsWhenShown(QMenu &holder);

signals:
    void entireDesktopChosen();
    void windowChosen(quint32 window);
    void chosenWindowAsked();

private:
    void listWindows();
    void clearWindowItems();
    void addWindowItem(const QString &title, quint32 window);
    void addChooserItem();

    QMenu *m_menu;
    Desktop &m_desktop;
    std::function<QString()> m_ownTitle;
};

} // namespace lupora
