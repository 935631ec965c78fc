// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/GetColorNameForm.h"

#include "controls/ColorPanel.h"
#include "dialogs/WidenTexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lupora {

// Lays out a small fixed form with a name field and a colour swatch, and returns what was typed.
// ask() is the whole round trip: it builds the form on the stack, runs it, and reads Edit1 while
// the form still exists. Both buttons end the run through accept() or reject(), whose result ask()
// turns into text or nothing. showEvent() does the work that has to wait for the final fonts and
// the owner's current place.
TfrmGetColorName::TfrmGetColorName(QWidget *owner, const QString &caption, ColorRef color,
                                   const QString &name)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmGetColorName"));
    setWindowTitle(caption);
    setFixedSize(256, 102);
    // The controls stand where the design puts them, sized for its small dialog font.
    QFont small = font();
    // Set in pixels, not points, so the text keeps pace with the pixel geometry below at any
    // screen resolution.
    small.setPixelSize(11);
    setFont(small);

    Label1 = new QLabel(QStringLiteral("Name"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(17, 24, 28, 13);
    Edit1 = new QLineEdit(name, this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(69, 20, 133, 21);
    Panel1 = new ColorPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setGeometry(209, 18, 25, 25);
    Panel1->setColor(color);
    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(46, 64, 75, 25);
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("Cancel"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(134, 64, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    Edit1->setFocus();
    // With the old name selected, the first key typed replaces it.
    Edit1->selectAll();
}

std::optional<QString> TfrmGetColorName::ask(QWidget *owner, const QString &caption, ColorRef color,
                                             const QString &name)
{
    TfrmGetColorName dialog(owner, caption, color, name);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // An emptied field accepted with "Ok" gives an empty string, which callers can tell from the
    // nullopt of a cancel.
    return dialog.Edit1->text();
}

void TfrmGetColorName::showEvent(QShowEvent *event)
{
    widenTextsToFit(*this);
    if (QWidget *owner = parentWidget()) {
        // Centred on the owner's top-level window, as the owner may be a child widget. An 800 x
        // 600 window at (100, 50) has its centre at (499, 349), so a 256 x 102 form goes to (372,
        // 299).
        QRect placed = frameGeometry();
        placed.moveCenter(owner->window()->frameGeometry().center());
        move(placed.topLeft());
    }
    QDialog::showEvent(event);
}

} // namespace lupora
