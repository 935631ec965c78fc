// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/ValueEncoding.h"

#include <QString>

class QWidget;

namespace lupora {

// Asks for one line of text in a small modal dialog (object name "InputQuery"). Returns the
// answer, or `initial` unchanged when the user cancels, so callers treat both alike.
QString InputQuery(QWidget *parent, const QString &caption, const QString &prompt,
                   const QString &initial);

// Asks for a whole number the same way, starting from `initial`: the number typed (as the
// settings file would read it), or none for text that is no number.
std::optional<int> askInteger(QWidget *parent, const QString &caption, const QString &prompt,
                              int initial);

} // namespace lupora
