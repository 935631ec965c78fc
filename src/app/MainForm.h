// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/MainFormControls.h"
#include "history/PictureHistory.h"
#include "platform/ClipboardReader.h"
#include "settings/FormStorage.h"
#include "view/CrosshairsOverlay.h"
#include "window/ActionTable.h"
#include "window/WindowSettings.h"
#include "window/WindowState.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

namespace lupora {

class AreaInspector;
class ClipboardPictures;
class ColorGrabber;
class ColorReadout;
class CoordinatesReadout;
class Desktop;
class DesktopCaptures;
class HistoryListBinding;
class HistoryMenu;
class LiveViewHolds;
class PictureStore;
class PointPicking;
class PointerNudge;
class ScreenSharing;
struct StoredPicture;
class TfrmShortcuts;
class TrayHiding;
class ViewportExport;
class ViewMenu;
class ViewSources;
class WidgetPlacement;
class WindowDocking;

// The main window: tool bar, history column, magnified view and status bar, its menus and
// actions, and its life cycle from the first showing to the last close. It is wiring: its state
// is one WindowState that the widgets show (updateActions), its settings and commands are
// tables (WindowSettings, ActionTable), what the view shows is one of its ViewSources, and the
// commands' work is done by the units it calls. Each handler keeps the name of its event.
class TForm1 : public QMainWindow, private MainFormControls
{
    Q_OBJECT

public:
    // `clipboardReader` asks the clipboard's owner without waiting for it (see
    // ClipboardPictures); without one the toolkit's clipboard is read.
    TForm1(std::unique_ptr<Desktop> desktop, const QString &settingsPath,
           std::unique_ptr<ClipboardReader> clipboardReader = {}, QWidget *parent = nullptr);
    ~TForm1() override;

    int zoomPercent() const { return m_state.zoomPercent; }
    // The last live frame without overlays, or the still picture the view shows.
    const QImage &viewBitmap();
    // The window's commands, keys and menus.
    const ActionTable &actions() const { return m_actions; }

    // Sets the zoom; a still picture keeps the scroll position of its history entry
    // `historyIndex` (-1: the selected one) in proportion.
    void SetZoom(int percent, int historyIndex);

    // Opens picture files handed over from outside (the command line, a drop) as the open
    // command does; the paths that are no picture files are named in one error box.
    void openPictureFiles(const QStringList &paths);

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

    // The view: what it shows, its zoom and size, the modes (MainFormView.cpp).
    // The one place the view's source changes.
    void chooseSource(ViewSourceKind source);
    // Shows the state: every toggle, tick, label and visibility follows from it.
    void updateActions();
    void FormResize();
    void fitViewToScrollBox();
    void Timer1Timer();
    void setViewportMode(bool on);
    void PaintBox1MouseMove(QPoint at);
    void actDesktopExecute();

    // Still pictures and the history (MainFormPictures.cpp).
    // Shows the picture of the file at `path` as the picture store gives it, then calls `loaded`
    // with the complete picture (at once when the store holds it).
    void LoadImageFile(const QString &path,
                       const std::function<void(const StoredPicture &)> &loaded = {});
    void showFilePicture(const StoredPicture &picture);
    // The status bar's words for the file on show: its name, and why it shows only in part
    // or not at all.
    QString fileStatusText(const QString &path) const;
    // Reads the file on show again when "Use colour profiles" or "Apply orientation" changed.
    void readPicturesAsChosen();
    void showPastedFile(const QString &path);
    void restoreScrollPositionOf(const QString &path);
    void StoreScrollPosition();
    void rescaleSelectedEntry(int oldZoom, int historyIndex);
    void lbHistoryClick();
    // Adds a picture to the history and shows it; `name` is its file, or "clipboard" for a
    // picture without one. Gives the reason when it could not be added.
    std::optional<QString> AddToHistory(const QImage &bitmap, const QString &name);

    // Opening and pasting pictures (MainFormCommands.cpp).
    void actPasteImageUpdate();
    void actOpenFileExecute();
    // Opens `files` as history entries, the last on show at 100 %.
    void openFiles(const QStringList &files);
    // Opens files[first] and then each after it as a history entry, one at a time; `untilDone`
    // is released when the last is in or another picture is asked for.
    void openFilesFrom(const QStringList &files, int first, const std::shared_ptr<void> &untilDone);
    void actPasteImageExecute();
    // The paste steps for a picture from the clipboard, a window or the desktop: it becomes a
    // history entry of its own and the view shows it.
    void pastePicture(const QImage &picture);
    void refusePaste(const QString &problem);

    // Life cycle (MainFormLifecycle.cpp).
    void JvFormStorage1RestorePlacement();
    void ApplyFormStyle();
    void pinOnTop(bool onTop);
    void Stayontop1Click();
    bool FormCloseQuery();
    void Exit1Click();
    void RestoreFromTray();
    void FormClose();

    WindowState m_state;
    std::unique_ptr<Desktop> m_desktop;
    FormStorage JvFormStorage1;
    PictureHistory m_history; // entries, their zoom and scroll, temporary pictures, thumbnails
    WindowSettings m_settings{m_state, storedListsOf(m_history, m_state)};
    ActionTable m_actions{*this, [this] { updateActions(); }};

    // What the view shows and what is drawn over it.
    std::unique_ptr<ColorReadout> m_currentColor; // pCurrentColor as the live view's readout
    CrosshairsOverlay m_crosshairs;
    ViewOverlays m_overlays;
    std::unique_ptr<ViewMenu> m_viewMenu; // the grid and the colour vision over the view
    std::unique_ptr<ViewSources> m_sources;
    std::unique_ptr<LiveViewHolds> m_holds;     // freeze, lock and rewind of the live view
    std::unique_ptr<HistoryMenu> m_historyMenu; // the history column's commands

    HistoryListBinding *m_historyList = nullptr; // m_history as lbHistory shows it
    std::unique_ptr<PictureStore> m_pictures;    // the files' pictures, decoded off the GUI thread
    std::unique_ptr<ClipboardPictures>
        m_clipboard; // what Paste Image finds, asked in the background

    // The units the commands hand their work to.
    std::unique_ptr<DesktopCaptures> m_captures;
    std::unique_ptr<ViewportExport> m_export;
    std::unique_ptr<ColorGrabber> m_colorGrabber;
    std::unique_ptr<CoordinatesReadout> m_coordinates; // the inspected pixel in the status bar
    std::unique_ptr<PointerNudge> m_nudge;             // the arrow keys on the live desktop
    std::unique_ptr<WindowDocking> m_docking;
    std::unique_ptr<WidgetPlacement> m_placement;
    TrayHiding *m_tray = nullptr;
    ScreenSharing *m_screenSharing = nullptr; // the live view's share, where one must be granted
    PointPicking *m_pointPicking = nullptr;   // the live view's point, picked by hand
    AreaInspector *m_areaInspector = nullptr; // the area marked for its statistics
    TfrmShortcuts *frmShortcuts = nullptr;    // made at the first choice, shown on each
    QString m_openFolder; // where the open dialog starts: the folder of the last file opened

    bool FStyleApplied = false;
    bool FExitRequested = false;
    bool FCloseToTraySaved = false;
    bool m_shownBefore = false;
    bool m_closed = false;
};

} // namespace lupora
