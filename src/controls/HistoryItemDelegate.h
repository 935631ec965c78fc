// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

namespace lupora {

// Draws an entry of the history list: its thumbnail, as large as fits and centred, outlined, on
// a gradient that runs from the edges to the middle of the row; no text. The thumbnail comes
// from `thumbnailFor` (the picture path, without the entry's mark): nothing when there is no
// file to draw (the row shows its background only), a null image when the file could not be
// decoded (the outline of the whole box shows).
class HistoryItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using ThumbnailSource = std::function<std::optional<QImage>(const QString &picturePath)>;

    HistoryItemDelegate(ThumbnailSource thumbnailFor, QObject *parent = nullptr);

    void setItemHeight(int height) { m_itemHeight = height; }
    int itemHeight() const { return m_itemHeight; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    ThumbnailSource m_thumbnailFor;
    int m_itemHeight = 64;
};

} // namespace lupora
