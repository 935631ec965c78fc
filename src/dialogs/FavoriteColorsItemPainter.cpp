// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/FavoriteColorsItemPainter.h"

#include "color/FavoriteList.h"
#include "graphics/ColorMath.h"

#include <QApplication>
#include <QPainter>

namespace lupora {

namespace {

constexpr int kSwatchReserve = 40; // the name stops this far from the right edge
constexpr int kSwatchWidth = 38;

ColorRef refOf(const QColor &color)
{
    return ColorRef::fromQRgb(color.rgb());
}

QColor colorOf(ColorRef color)
{
    return QColor::fromRgb(color.toQRgb());
}

} // namespace

FavoriteColorsItemPainter::FavoriteColorsItemPainter(EmptyName emptyName, QObject *parent)
    : QStyledItemDelegate(parent), m_emptyName(emptyName)
{
}

void FavoriteColorsItemPainter::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    // Only a chosen entry is highlighted: the focused list makes its first row current when
    // nothing is chosen, and that row must not look chosen.
    const bool highlighted = option.state.testFlag(QStyle::State_Selected);
    paintEntry(*painter, option.rect, option.palette, highlighted,
               index.data(Qt::DisplayRole).toString(), index.data(Qt::UserRole).toString());
}

QSize FavoriteColorsItemPainter::sizeHint(const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width(), kItemHeight};
}

void FavoriteColorsItemPainter::paintEntry(QPainter &painter, const QRect &rect,
                                           const QPalette &palette, bool highlighted,
                                           const QString &name, const QString &number) const
{
    const QColor background = palette.color(highlighted ? QPalette::Highlight : QPalette::Base);
    const QColor text = palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text);
    painter.save();
    painter.fillRect(rect, background);
    const bool empty = name.isEmpty() || name == QLatin1String("-");
    if (empty && m_emptyName == EmptyName::BeepAndBlank) {
        QApplication::beep();
        painter.restore();
        return;
    }
    const int left = rect.left();
    const int top = rect.top();
    const int right = rect.left() + rect.width(); // exclusive, as the drawing below counts
    const int bottom = rect.top() + rect.height();
    if (!empty) {
        painter.setPen(text);
        const QRect nameArea(left, top + 1, std::max(0, rect.width() - kSwatchReserve),
                             rect.height() - 1);
        painter.setClipRect(
            QRect(left, top, std::max(0, rect.width() - kSwatchReserve), rect.height()));
        painter.drawText(nameArea, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, name);
        painter.setClipping(false);
        // The swatch from (right - 38, top + 1) to (right, bottom - 2), outlined in black; a
        // number that is no colour leaves it unfilled.
        const QRect swatch(right - kSwatchWidth, top + 1, kSwatchWidth, rect.height() - 3);
        if (const std::optional<ColorRef> color = parseColorNumber(number))
            painter.fillRect(swatch, colorOf(*color));
        painter.setPen(Qt::black);
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    } else {
        // An etched line: a faint one and a stronger one just below, each one pixel short of
        // its end point.
        const int mid = (top + bottom) / 2;
        painter.setPen(colorOf(BlendColors(refOf(background), refOf(text), 20)));
        painter.drawLine(left + 1, mid, right - 2, mid);
        painter.setPen(colorOf(BlendColors(refOf(background), refOf(text), 80)));
        painter.drawLine(left + 2, mid + 1, right - 1, mid + 1);
    }
    painter.restore();
}

} // namespace lupora
