// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The main window's Help menu (the keyboard shortcuts and About windows) and its "Look For
// Images" menu of web shortcuts.
#include "Version.h"
#include "app/MainForm.h"
#include "controls/AppIcon.h"
#include "dialogs/AboutBox.h"
#include "dialogs/Shortcuts.h"
#include "dialogs/WebShortcutsMenu.h"

#include <QAction>
#include <QMenu>

namespace lupora {

namespace {

constexpr int kAboutLinkSpacing = 20;

} // namespace

void TForm1::createLookForImagesMenu(QMenu *lookForImages)
{
    // Owned by the menu. The addresses come from the settings file at each choice.
    new WebShortcutsMenu(lookForImages, JvFormStorage1.iniFilePath(), this);
}

void TForm1::createHelpMenu(QMenu *help)
{
    frmShortcuts = new TfrmShortcuts(this);
    QAction *shortcuts = help->addAction(QStringLiteral("Keyboard Shortcuts"));
    shortcuts->setObjectName(QStringLiteral("KeyboardShortcuts1"));
    connect(shortcuts, &QAction::triggered, this, &TForm1::KeyboardShortcuts1Click);
    help->addSeparator();
    QAction *about = help->addAction(QStringLiteral("About"));
    about->setObjectName(QStringLiteral("About1"));
    connect(about, &QAction::triggered, this, &TForm1::About1Click);
}

void TForm1::KeyboardShortcuts1Click()
{
    frmShortcuts->exec();
}

void TForm1::About1Click()
{
    ShowAboutBox(this, {QString::fromUtf8(kProductPageAddress)}, kAboutLinkSpacing, appIcon());
}

} // namespace lupora
