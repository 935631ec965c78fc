// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace lupora {

// The message as the error box shows it: with a full stop added when it lacks one.
QString errorBoxText(const QString &message);

// The standard error box: titled "Lupora", an error icon, the message; the program goes on.
void showErrorBox(QWidget *parent, const QString &message);

} // namespace lupora
