// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "color/FavoriteList.h"
#include "color/PaletteFiles.h"
#include "dialogs/ColorInfoHost.h"
#include "settings/FormStorage.h"

#include <QDialog>

class QAction;
class QListWidget;
class QPushButton;

namespace lupora {

// The favourite colours manager: reorder, rename, delete and clear the favourites, and open one
// in a Color Info dialog of its own. Opened from the main menu it reads the favourites from the
// settings file when shown and writes them back when it closes; opened from a Color Info
// dialog it works on that dialog's lists, which the dialog copies in and takes back. It has no
// cancel: however it closes, its changes stand. Beyond the design, "Palette" imports a GIMP
// palette into the favourites and exports them for other programs.
class TfrmFavoriteColors : public QDialog
{
    Q_OBJECT

public:
    TfrmFavoriteColors(ColorInfoHost host, QWidget *owner);
    ~TfrmFavoriteColors() override;

    FormStorage &formStorage() { return JvFormStorage1; }
    const FavoriteList &favorites() const { return m_favorites; }
    // Takes these favourites, none selected.
    void setFavorites(const FavoriteList &favorites);

    // What "Palette" does once a file is chosen; the reason, for the error box, when it cannot.
    // A palette that cannot be imported whole leaves the favourites as they are.
    std::optional<QString> importPalette(const QString &path);
    std::optional<QString> exportPalette(const QString &path, PaletteFormat format) const;

    QListWidget *ListBox1 = nullptr;
    QAction *actMoveUp = nullptr;
    QAction *actMoveDown = nullptr;
    QAction *actRename = nullptr;
    QAction *actDelete = nullptr;
    QAction *actClear = nullptr;
    QAction *actColorInfo = nullptr;
    QPushButton *btnColorInfo = nullptr;
    QAction *actImportPalette = nullptr;
    QAction *actExportPalette = nullptr;
    QPushButton *btnPalette = nullptr;
    QPushButton *btnOk = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void createControls();
    void JvFormStorage1RestorePlacement();
    void updateActions();
    void showList(int selected);
    int selected() const;
    void actMoveUpExecute();
    void actMoveDownExecute();
    void actRenameExecute();
    void actDeleteExecute();
    void actClearExecute();
    void actColorInfoExecute();
    void ListBox1DblClick();
    void createPaletteMenu();
    void actImportPaletteExecute();
    void actExportPaletteExecute();

    ColorInfoHost m_host;
    FormStorage JvFormStorage1;
    FavoriteList m_favorites; // ListBox1 shows the names
    bool m_closed = false;
};

} // namespace lupora
