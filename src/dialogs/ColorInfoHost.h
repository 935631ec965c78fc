// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace lupora {

// What the colour windows need of the main window: it owns the Color Info dialogs, their colour
// readouts stay still while it is hidden (in the tray), and the characters typed in a Color
// Info dialog go on to its key handler, so that its keys work from the dialog too.
struct ColorInfoHost
{
    QWidget *mainForm = nullptr;
    // Answers true for a character it used.
    std::function<bool(QChar)> keyPress;
    // The settings file the dialogs share with the main window.
    QString settingsPath;
};

} // namespace lupora
