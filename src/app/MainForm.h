// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/MainFormControls.h"
#include "history/PictureHistory.h"
#include "magnifier/DockGeometry.h"
#include "pixels/ColorRef.h"
#include "settings/FormStorage.h"
#include "view/CrosshairsOverlay.h"
#include "window/ActionTable.h"
#include "window/WindowSettings.h"
#include "window/WindowState.h"

#include <QDateTime>
#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMouseEvent;
class QSystemTrayIcon;

namespace lupora {

class ColorReadout;
class Desktop;
class AnimatedPictureView;
struct DecodedPicture;
class PictureStore;
struct StoredPicture;
class HistoryItemDelegate;
class HistoryListModel;
class LiveDesktopView;
class PasteFromMenu;
class OneShotGrab;
class StillPictureView;
class TfrmShortcuts;
class TrayPresence;
class ViewSource;
class WidgetPlacement;
class WindowDocking;

// The main window: tool bar, history column, magnified view and status bar, its menus and
// actions, and its life cycle from the first showing to the last close. It is wiring: its state
// is one WindowState that the widgets show (updateActions), its settings and commands are
// tables (WindowSettings, ActionTable), what the view shows is a ViewSource, and the arithmetic
// lives in the units it calls. Each handler keeps the name of its event.
class TForm1 : public QMainWindow, private MainFormControls
{
    Q_OBJECT

public:
    TForm1(std::unique_ptr<Desktop> desktop, const QString &settingsPath,
           QWidget *parent = nullptr);
    ~TForm1() override;

    int zoomPercent() const { return m_state.zoomPercent; }
    // The last live frame without overlays, or the still picture the view shows.
    const QImage &viewBitmap();
    // The window's commands, keys and menus.
    const ActionTable &actions() const { return m_actions; }

    // Operations shared by several handlers.
    void SetZoom(int percent, int historyIndex);
    void FormResize();

signals:
    // The window has closed for good; the program ends.
    void closedForGood();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Construction (MainForm.cpp, MainFormActions.cpp).
    void connectControls();
    void createActions();
    void createMenus();
    void createTrayIcon();

    // Zoom (MainFormZoom.cpp).
    void zoomPresetClick(int preset);
    void Custom1Click();
    void btnIncClick();
    void btnDecClick();

    // Live magnifier (MainFormLive.cpp).
    void Timer1Timer();
    void PaintBox1Paint(QPainter &painter, const QRect &dirty);
    bool toggleFreeze();
    bool toggleLock();
    void Settings1Click();
    void RefreshRate1Click();

    // Layout and modes (MainFormLayout.cpp).
    void fitViewToScrollBox();
    void Windowmode1Click();
    void Viewportmode1Click();
    void PaintBox1DblClick();
    void StatusBar1DrawPanel(QPainter &painter, const QRect &rect);
    void actDesktopExecute();
    // The one place the view's source changes: the state, the sources, the toggles.
    void chooseSource(ViewSourceKind source);
    ViewSource *sourceOf(ViewSourceKind kind) const;
    // Shows the state: every toggle, tick, label and visibility follows from it.
    void updateActions();

    // Still pictures (MainFormPictures.cpp).
    // Shows the picture of the file at `path` as the picture store gives it, then calls `loaded`
    // with the complete picture (at once when the store holds it).
    void LoadImageFile(const QString &path, std::function<void(const StoredPicture &)> loaded = {});
    void showFilePicture(const StoredPicture &picture);
    // The status bar's words for the file on show: its name, and why it shows only in part
    // or not at all.
    QString fileStatusText(const QString &path) const;
    void showPastedFile(const QString &path);
    void resizeViewTo(QSize deviceSize);
    void StoreScrollPosition();
    void rescaleSelectedEntry(int oldZoom, int historyIndex);
    void PaintBox1MouseDown(const QMouseEvent &event);
    void PaintBox1MouseMove(const QMouseEvent &event);
    void PaintBox1MouseUp(const QMouseEvent &event);

    // History (MainFormHistory.cpp).
    void connectHistoryList();
    void RebuildHistory();
    void lbHistoryClick();
    // The user moved the list's current row (keys, a click): the history selects it.
    void lbHistoryCurrentChanged(int row);
    // The list shows the history's selection.
    void showHistorySelection(int row);
    // Selects a row of the list without showing it (callers show it when they mean to).
    void selectHistoryRow(int row);
    // Adds a picture to the history and shows it; `name` is its file, or "clipboard" for a
    // picture without one. Gives the reason when it could not be added.
    std::optional<QString> AddToHistory(const QImage &bitmap, const QString &name);
    bool IsClipboardImageSelected();
    void Removefromhistory1Click();
    void Clearhistory1Click();
    void PopupMenu1Popup();
    void setThumbnailSize(int itemHeight);
    StoredHistoryLists storedHistoryLists();

    // Opening and pasting pictures (MainFormCommands.cpp).
    static bool clipboardHoldsPicture();
    static DecodedPicture clipboardPicture();
    void actPasteImageUpdate();
    void actOpenFileExecute();
    // Opens files[first] and then each after it as a history entry, one at a time; `untilDone`
    // is released when the last is in or another picture is asked for.
    void openFilesFrom(const QStringList &files, int first, const std::shared_ptr<void> &untilDone);
    // What follows the opening of the files chosen: the file view at 100 %.
    void showOpenedFiles();
    // The open dialog, with a preview of the picture chosen in it: the files chosen, or none.
    QStringList askPictureFiles();
    void actPasteImageExecute();
    // The paste steps for a picture from the clipboard, a window or the desktop: it becomes a
    // history entry of its own and the view shows it.
    void pastePicture(const QImage &picture);

    // Life cycle (MainFormLifecycle.cpp).
    void JvFormStorage1RestorePlacement();
    void JvFormStorage1SavePlacement();
    void ApplyFormStyle();
    void setStaysOnTop(bool onTop);
    void btnPinClick();
    void btnUnPinClick();
    void Stayontop1Click();
    bool FormCloseQuery();
    void hideToTray();
    void Exit1Click();
    void RestoreFromTray();
    void FormClose();

    // Help (MainFormHelp.cpp).
    void KeyboardShortcuts1Click();
    void About1Click();

    // Colour tools (MainFormColor.cpp).
    bool GrabColor();
    void FavoriteColors1Click();

    // Captures and export (MainFormCapture.cpp).
    void NewPasteItemOnClick(quint32 window);
    void EntireDesktop1Click();
    // Once the grab answers: pastes its picture (or tells why there is none) and comes back to
    // the front.
    void pasteCaptured(OneShotGrab *grab);
    void SaveViewport1Click();
    void CopyViewportToClipboard();

    WindowState m_state;
    std::unique_ptr<Desktop> m_desktop;
    FormStorage JvFormStorage1;
    WindowSettings m_settings{m_state, storedHistoryLists()};
    ActionTable m_actions{*this, [this] { updateActions(); }};

    std::unique_ptr<ColorReadout> m_currentColor; // pCurrentColor as the live view's readout
    QSystemTrayIcon *JvTrayIcon1 = nullptr;
    TrayPresence *m_trayPresence = nullptr;
    TfrmShortcuts *frmShortcuts = nullptr; // made once with the window, shown on each choice
    PasteFromMenu *m_pasteFrom = nullptr;
    std::unique_ptr<WindowDocking> m_docking;
    std::unique_ptr<WidgetPlacement> m_placement;
    QString m_saveFolder; // where the save dialog starts: the folder of the last file saved
    QString m_openFolder; // where the open dialog starts: the folder of the last file opened

    // What the view shows and what is drawn over it.
    CrosshairsOverlay m_crosshairs;
    ViewOverlays m_overlays;
    std::unique_ptr<LiveDesktopView> m_liveView;
    std::unique_ptr<AnimatedPictureView> m_fileView; // a picture file, animated when a GIF
    std::unique_ptr<StillPictureView> m_pasteView;   // FSourceBitmap
    ViewSource *m_source = nullptr; // what the view shows: chosen in chooseSource() only
    QPoint FDragStart{-1, -1};      // where a drag on the view started; x = -1 while none

    QImage FSourceBitmap;
    PictureHistory m_history; // entries, their zoom and scroll, temporary pictures, thumbnails
    HistoryListModel *m_historyList = nullptr; // m_history as lbHistory shows it
    HistoryItemDelegate *m_historyDelegate = nullptr;
    // The pictures of the files on show, decoded off the GUI thread.
    std::unique_ptr<PictureStore> m_pictures;

    bool FStyleApplied = false;
    bool FExitRequested = false;
    bool FCloseToTraySaved = false;
    bool m_shownBefore = false;
    bool m_closed = false;
};

} // namespace lupora
