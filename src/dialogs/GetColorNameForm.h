// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pixels/ColorRef.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lupora {

class ColorPanel;

// The small dialog that asks for a favourite's name beside a swatch of its colour; centred on
// the window that opens it. Escape and the close box cancel it.
class TfrmGetColorName : public QDialog
{
    Q_OBJECT

public:
    TfrmGetColorName(QWidget *owner, const QString &caption, ColorRef color,
                     const QString &name);

    // Shows the dialog modally: the text typed when closed with "Ok", nothing when cancelled.
    static std::optional<QString> ask(QWidget *owner, const QString &caption, ColorRef color,
                                      const QString &name);

    QLineEdit *Edit1 = nullptr;
    ColorPanel *Panel1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *Label1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
};

} // namespace lupora
