// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pixels/ColorRef.h"

#include <QGroupBox>

class QComboBox;
class QLabel;

namespace lupora {

class FavoriteList;

// The "Contrast" group of the Color Info dialog: how text in the Selected colour reads on a
// second colour chosen in a drop-down list (white, black and the favourites), as the WCAG 2.x
// ratio with its pass or fail marks and as the APCA lightness contrast, each beside a sample of
// text drawn in the Selected colour on the second one.
//
// Signal contract: the setters called by the dialog emit nothing; only the user's choice in the
// list changes the second colour.
class ContrastPanel : public QGroupBox
{
    Q_OBJECT

public:
    explicit ContrastPanel(QWidget *parent);

    void setSelectedColor(ColorRef color);
    // Offers white, black and every favourite with a name and a colour. The second colour stays
    // chosen while an entry of that name and colour is still offered; otherwise white is.
    void setFavorites(const FavoriteList &favorites);
    ColorRef againstColor() const;

    QComboBox *cbContrastColor = nullptr;
    QLabel *lblWcagRatio = nullptr;
    QLabel *lblWcagAA = nullptr;
    QLabel *lblWcagAALarge = nullptr;
    QLabel *lblWcagAAA = nullptr;
    QLabel *lblWcagAAALarge = nullptr;
    QLabel *pWcagSample = nullptr;
    QLabel *lblApcaLc = nullptr;
    QLabel *pApcaSample = nullptr;

private:
    void addEntry(const QString &name, ColorRef color);
    void showMeasures();

    ColorRef m_selected;
};

} // namespace lupora
