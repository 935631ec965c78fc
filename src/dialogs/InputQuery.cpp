// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/InputQuery.h"

#include "dialogs/WidenTexts.h"

#include <QInputDialog>

namespace lupora {

// Runs a one-line text dialog on the stack and folds a cancel into the starting value;
// askInteger() puts a number through the same dialog as text.
QString InputQuery(QWidget *parent, const QString &caption, const QString &prompt,
                   const QString &initial)
{
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("InputQuery"));
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(initial);
    dialog.setInputMode(QInputDialog::TextInput);
    // Comes after the title and prompt are set, because it measures the one and widens the other.
    widenForTitle(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return initial;
    return dialog.textValue();
}

std::optional<int> askInteger(QWidget *parent, const QString &caption, const QString &prompt,
                              int initial)
{
    // A cancel hands the digits of `initial` to the parser, just as "Ok" on an untouched field
    // does.
    return parseTypedInteger(InputQuery(parent, caption, prompt, QString::number(initial)));
}

} // namespace lupora
