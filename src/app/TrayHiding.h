// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QWidget;

namespace lupora {

class TrayPresence;

// The main window hidden to the notification area: the icon with its menu while the window is
// hidden, and a watch that asks for the window back if the area goes away (a panel that quits),
// since a hidden window without its icon could never be brought back.
class TrayHiding : public QObject
{
    Q_OBJECT

public:
    // The icon's `menu` shows `restoreItem` as its default item.
    TrayHiding(QWidget &window, QMenu *menu, QAction *restoreItem);

    // Hides the window behind the icon; without a notification area it is minimised instead.
    void hideWindow();
    // The window is back on screen: the icon goes.
    void windowBack();

signals:
    // The icon was clicked, or the notification area went away.
    void restoreAsked();

private:
    QSystemTrayIcon &icon();

    QWidget &m_window;
    QMenu *m_menu;
    QSystemTrayIcon *m_icon = nullptr;
    TrayPresence *m_presence;
};

} // namespace lupora
