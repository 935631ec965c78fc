// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

namespace lupora {

class FavoriteColorsItemPainter;

// The "Favorites" drop-down list of the Color Info dialog: each entry, the closed field
// included, drawn with its swatch, and "-" as an etched separator line.
class FavoriteColorsComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit FavoriteColorsComboBox(QWidget *parent);

    // Replaces the entries; none is chosen afterwards.
    void setEntries(const QStringList &names, const QStringList &numbers);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    FavoriteColorsItemPainter *m_painter;
};

} // namespace lupora
