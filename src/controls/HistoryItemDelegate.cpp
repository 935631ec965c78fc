// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/HistoryItemDelegate.h"

#include "graphics/ColorMath.h"
#include "graphics/FitThumbnailRect.h"
#include "graphics/Gradient.h"

#include <QPainter>

namespace lupora {

namespace {

// Paints a history row in layers: two mirrored gradients as background, then the thumbnail and its
// outline. The small helpers convert between the colour types of QPalette, the blending and the
// gradients. The row height set from outside serves both sizeHint and the fitting of the
// thumbnail, so the view must lay out its items again after a change.
constexpr int kGradientSteps = 14;

ColorValue plain(const QColor &colour)
{
    return static_cast<ColorValue>(ColorRef::fromQRgb(colour.rgb()).value());
}

ColorValue plain(ColorRef colour)
{
    return static_cast<ColorValue>(colour.value());
}

ColorRef refOf(const QColor &colour)
{
    return ColorRef::fromQRgb(colour.rgb());
}

} // namespace

HistoryItemDelegate::HistoryItemDelegate(ThumbnailSource thumbnailFor, QObject *parent)
    : QStyledItemDelegate(parent), m_thumbnailFor(std::move(thumbnailFor))
{
}

QSize HistoryItemDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // No width of its own: a list of one column gives each row the viewport's width, beside
    // the vertical scroll bar when it shows, and never scrolls sideways.
    return {0, m_itemHeight};
}

void HistoryItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    const QPalette &palette = option.palette;
    // Either state is enough, so a row with the focus looks chosen even when it is not selected.
    const bool chosen = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    const ColorValue edge = chosen ? plain(palette.color(QPalette::Highlight))
                                   : plain(BlendColors(refOf(palette.color(QPalette::Base)),
                                                       refOf(palette.color(QPalette::Button)), 66));
    const ColorValue middle = chosen ? plain(BlendColors(refOf(palette.color(QPalette::Highlight)),
                                                         refOf(palette.color(QPalette::Light)), 13))
                                     : plain(palette.color(QPalette::Base));
    const QColor frame = chosen ? QColor(255, 0, 0) : QColor(128, 0, 0);

    const QRect r = option.rect;
    const int left = r.left();
    const int top = r.top();
    // One past the last pixel, unlike QRect::right(): a row 100 wide at left 0 gives 100, not 99.
    const int right = r.left() + r.width();
    const int bottom = r.top() + r.height();
    // Both halves use this edge, so they meet without a gap; a row 65 high at top 0 splits at 32.
    const int mid = top + (bottom - top) / 2;
    FillGradient(*painter, MakeRect(left, top, right, mid), edge, middle,
                 GradientDirection::TopToBottom, kGradientSteps);
    FillGradient(*painter, MakeRect(left, mid, right, bottom), middle, edge,
                 GradientDirection::TopToBottom, kGradientSteps);

    // Drops the mark in front of the path; an empty text stays empty.
    const QString path = index.data(Qt::DisplayRole).toString().mid(1);
    const std::optional<QImage> thumbnail = m_thumbnailFor(path);
    if (!thumbnail)
        return;
    // Fitting to two pixels less and moving down by one keeps a line of background above and
    // below: at height 64 the picture gets at most 62.
    const QRect box =
        FitThumbnailRect(thumbnail->size(), r.width(), m_itemHeight - 2).translated(left, top + 1);
    // The view uses the same painter for its other rows, so the hint, pen and brush must not leak
    // out.
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (!thumbnail->isNull())
        painter->drawImage(box, *thumbnail);
    painter->setPen(frame);
    painter->setBrush(Qt::NoBrush);
    // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and height;
    // shrunk by one, the outline lies on the picture's outermost pixels.
    painter->drawRect(box.adjusted(0, 0, -1, -1));
    painter->restore();
}

} // namespace lupora
