// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The main window's Help menu: the keyboard shortcuts and About windows.
#include "Version.h"
#include "app/MainForm.h"
#include "controls/AppIcon.h"
#include "dialogs/AboutBox.h"
#include "dialogs/Shortcuts.h"

namespace lupora {

namespace {

constexpr int kAboutLinkSpacing = 20;

} // namespace

void TForm1::KeyboardShortcuts1Click()
{
    frmShortcuts->exec();
}

void TForm1::About1Click()
{
    ShowAboutBox(this, {QString::fromUtf8(kProductPageAddress)}, kAboutLinkSpacing, appIcon());
}

} // namespace lupora
