// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "color/ColorSampling.h"
#include "color/FavoriteList.h"
#include "controls/ColorReadout.h"
#include "dialogs/ColorInfoHost.h"
#include "pixels/ColorRef.h"
#include "settings/FormStorage.h"

#include <QDialog>
#include <QImage>

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace lupora {

class ColorPanel;
class ContrastPanel;
class FavoriteColorsComboBox;

// The Color Info dialog: the area of a colour grab at actual size and magnified, the colour
// sampled from it (one pixel, or a 3x3 or 5x5 average) with its red, green and blue values,
// "Copy" in the chosen format, the favourite colours, and the colour's contrast against white,
// black or a favourite. Every grab opens a new one. Opened
// from the favourites manager it shows one stored favourite instead (favourite mode).
//
// Its options and the favourites are kept in the settings file's "ColorInfo" section, which
// the manager shares: read when shown, written whenever another window of the program takes
// the focus from it, when it closes and before a key goes on to the main window.
class TForm2 : public QDialog
{
    Q_OBJECT

public:
    TForm2(ColorInfoHost host, QWidget *owner);
    ~TForm2() override;

    // Grab mode: the magnified 32 x 32 sample (shown under "Magnified" and sampled) and the
    // actual-size picture.
    void setSample(const QImage &magnified, const QImage &actualSize);

    // Favourite mode: reads the stored settings now, stops reading and writing at showing and
    // closing, leaves only the favourites and copying usable, chooses the favourite named
    // `name` (letter case ignored) and shows the dialog modally over its owner.
    void showFavorite(const QString &name);

    // The dialog's size with its window frame, also before it shows: the window manager adds
    // the frame only then, so until it has, the owner's title bar and borders stand in for it
    // (one window manager draws both). Placing the dialog by its client size alone would put
    // it lower by half its title bar.
    QSize expectedFrameSize() const;

    // The Selected colour: what "Copy" copies and "Add" keeps.
    ColorRef selectedColor() const;

    // Steps shared by the handlers.
    void ShowSelectedColor();
    void Button2Click();

    // Controls, named as in the design.
    FavoriteColorsComboBox *cbFavoriteColors = nullptr;
    QPushButton *btnAdd = nullptr;
    QPushButton *btnManage = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QRadioButton *RadioButton3 = nullptr;
    QComboBox *cboCopyFormat = nullptr;
    QCheckBox *cbxShowBorderColor = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button1 = nullptr;
    QLabel *Label2 = nullptr;
    QWidget *Panel2 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Label4 = nullptr;
    QWidget *Panel1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label3 = nullptr;
    ColorPanel *pCurrentColor = nullptr;
    QLabel *lCurrentColorR = nullptr;
    QLabel *lCurrentColorG = nullptr;
    QLabel *lCurrentColorB = nullptr;
    QWidget *pBorderLeft = nullptr;
    QWidget *pBorderRight = nullptr;
    QWidget *pBorderBottom = nullptr;
    QLabel *lblCurrentFormat = nullptr;
    // Beyond the design: the Selected colour's contrast against a second colour.
    ContrastPanel *gbContrast = nullptr;

    const FavoriteList &favorites() const { return m_favorites; }
    FormStorage &formStorage() { return JvFormStorage1; }

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void done(int result) override;

private:
    void createControls();
    void registerStoredProperties();
    void FormActivate();
    void FormDeactivate();
    bool FormKeyPress(QChar key);
    void sample(SampleSize size);
    void cbxShowBorderColorClick();
    void cboCopyFormatClick(int index);
    void JvFormStorage1RestorePlacement();
    void btnAddClick();
    QString AskFavoriteName();
    void cbFavoriteColorsClick();
    void btnManageClick();
    void ManageFavorites();
    void useFavoriteLayout(bool favoriteLayout);
    void showFavorites();
    void saveSettings();
    bool ownsWindow(const QWidget *window) const;

    ColorInfoHost m_host;
    std::optional<ColorReadout> m_readout; // made once its labels exist
    FormStorage JvFormStorage1;
    FavoriteList m_favorites; // the names are cbFavoriteColors' entries
    QImage FSampleBitmap;
    // The Selected colour as it stood after the last ShowSelectedColor; none before the first,
    // so that a favourite shown in a dialog without a sample takes the favourite layout.
    std::optional<ColorRef> FShownColor;
    int FLastFavoriteIndex = -1;
    bool m_fitted = false;  // texts widened to the desktop's font at the first showing
    bool m_focused = false; // the program's focused window, as FormActivate counts it
};

} // namespace lupora
