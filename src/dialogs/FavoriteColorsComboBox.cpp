// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/FavoriteColorsComboBox.h"

#include "dialogs/FavoriteColorsItemPainter.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace lupora {

// Draws the closed field with the same painter that serves as delegate for the open list, so both
// look alike. setEntries keeps each number as the item data of its name, and paintEvent hands both
// to paintEntry.
FavoriteColorsComboBox::FavoriteColorsComboBox(QWidget *parent)
    : QComboBox(parent),
      m_painter(new FavoriteColorsItemPainter(FavoriteColorsItemPainter::EmptyName::Separator,
                                              this))
{
    setItemDelegate(m_painter);
}

void FavoriteColorsComboBox::setEntries(const QStringList &names, const QStringList &numbers)
{
    const QSignalBlocker quiet(this);
    clear();
    // A list of numbers shorter than the names is allowed: value() gives an empty string past its
    // end.
    for (qsizetype i = 0; i < names.size(); ++i)
        addItem(names.at(i), numbers.value(i));
    // Adding the first item made it current, so the choice has to be undone here, still under the
    // blocker.
    setCurrentIndex(-1);
}

void FavoriteColorsComboBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const int index = currentIndex();
    // With nothing chosen there is no entry to draw, so the field is only cleared to the base
    // colour.
    if (index < 0) {
        painter.fillRect(field, palette().color(QPalette::Base));
        return;
    }
    m_painter->paintEntry(painter, field, palette(), hasFocus(), itemText(index),
                          itemData(index).toString());
}

} // namespace lupora
