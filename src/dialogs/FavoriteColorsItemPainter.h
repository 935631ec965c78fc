// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

namespace lupora {

// Draws a favourite as a row 16 pixels high: its name and, at the right, a swatch of its colour.
// The item's text is the name and Qt::UserRole holds the colour number as stored.
//
// In the Color Info dialog's list a name that is empty or "-" draws an etched line instead, so
// that a favourite can separate groups. In the manager such an entry draws nothing at all and
// beeps, so that an entry that lost its name is noticed.
class FavoriteColorsItemPainter : public QStyledItemDelegate
{
public:
    enum class EmptyName { Separator, BeepAndBlank };
    static constexpr int kItemHeight = 16;

    FavoriteColorsItemPainter(EmptyName emptyName, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // One entry into `rect`; also the closed field of a list, whose entry may be none.
    void paintEntry(QPainter &painter, const QRect &rect, const QPalette &palette,
                    bool highlighted, const QString &name, const QString &number) const;

private:
    EmptyName m_emptyName;
};

} // namespace lupora
