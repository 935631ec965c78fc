// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "color/ColorRef.h"
#include "history/HistoryFiles.h"
#include "history/ThumbnailBuilder.h"
#include "history/ThumbnailCache.h"
#include "magnifier/DockGeometry.h"
#include "magnifier/MainWindowState.h"
#include "settings/FormStorage.h"

#include <QDateTime>
#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QActionGroup;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QSplitter;
class QMouseEvent;
class QSystemTrayIcon;
class QToolButton;

namespace lupora {

class ColorPanel;
class ColorReadout;
class Desktop;
class AnimatedPictureView;
struct DecodedPicture;
class PictureStore;
struct StoredPicture;
class HistoryItemDelegate;
class LiveDesktopView;
class StillPictureView;
class TFlickerlessPaintBox;
class TNewScrollBox;
class TStatusBar;
class TfrmShortcuts;
class ToggleSpeedButton;
class TrayPresence;
class ViewSource;
class WidgetPlacement;
class WindowTimer;

// The main window: tool bar, history column, magnified view and status bar, its menus and
// actions, and its life cycle from the first showing to the last close. It is wiring: the
// arithmetic lives in the magnifier, graphics and settings units it calls. The class is split
// over several files by concern (MainForm*.cpp); each handler keeps the name of its event.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    TForm1(std::unique_ptr<Desktop> desktop, const QString &settingsPath,
           QWidget *parent = nullptr);
    ~TForm1() override;

    int zoomPercent() const { return m_state.zoomPercent; }
    // The last live frame without crosshairs, or the still picture the view shows.
    const QImage &viewBitmap();

    // Operations shared by several handlers.
    void SetZoom(int percent, int historyIndex);
    void CheckZoomMenuItems();
    void UncheckGroup(int group);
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
    void createControls();
    void createActions();
    void createMenus();
    void createTrayIcon();
    void FormCreate();
    bool FormKeyPress(QChar key);
    void keepPinsAtTopRight();

    // Zoom (MainFormZoom.cpp).
    void custom1Click(QAction *item, bool wasTicked);
    void btnIncClick();
    void btnDecClick();
    QAction *tickedZoomItem() const;

    // Live magnifier (MainFormLive.cpp).
    void Timer1Timer();
    void PaintBox1Paint(QPainter &painter, const QRect &dirty);
    void toggleFreeze();
    void toggleLock();
    void Settings1Click();
    void RefreshRate1Click();

    // Layout and modes (MainFormLayout.cpp).
    void fitViewToScrollBox();
    void Windowmode1Click();
    void Viewportmode1Click();
    void PaintBox1DblClick();
    void ViewStatusBar1Click();
    void dockTo(DockEdge edge);
    void redock();
    void None1Click();
    void StatusBar1DrawPanel(QPainter &painter, const QRect &rect);
    void actDesktopExecute();
    // The one place the view's source changes: the state, the toggles, the live view.
    void chooseSource(ViewSourceKind source);
    void updateActions();
    ToggleSpeedButton *toggleOf(ViewSourceKind source) const;
    void setOuterGeometry(const QRect &outer);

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
    void RebuildHistory();
    void lbHistoryClick();
    TLBRecord *selectedRecord();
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
    std::optional<QString> makeThumbnailFor(const QImage &bitmap, const QString &path);
    void forgetThumbnailOf(const QString &path);
    std::optional<QImage> thumbnailToDraw(const QString &path);
    void thumbnailMade(const QString &picture, const QString &thumbnail);

    // Opening and pasting pictures (MainFormCommands.cpp).
    static bool clipboardHoldsPicture();
    static DecodedPicture clipboardPicture();
    void actPasteImageUpdate();
    void actOpenFileExecute();
    // Opens files[first] and then each after it as a history entry, one at a time; `untilDone`
    // is released when the last is in or another picture is asked for.
    void openFilesFrom(const QStringList &files, int first, std::shared_ptr<void> untilDone);
    // What follows the opening of the files chosen: the file view at 100 %.
    void showOpenedFiles();
    // The open dialog, with a preview of the picture chosen in it: the files chosen, or none.
    QStringList askPictureFiles();
    void actPasteImageExecute();
    // The paste steps for a picture from the clipboard, a window or the desktop: it becomes a
    // history entry of its own and the view shows it.
    void pastePicture(const QImage &picture);

    // Life cycle (MainFormLifecycle.cpp).
    void registerStoredProperties();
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

    // Help and web shortcuts (MainFormHelp.cpp).
    void createLookForImagesMenu(QMenu *lookForImages);
    void createHelpMenu(QMenu *help);
    void KeyboardShortcuts1Click();
    void About1Click();
    TfrmShortcuts *frmShortcuts = nullptr; // made once with the window, shown on each choice

    // Colour tools (MainFormColor.cpp).
    void GrabColor();
    void FavoriteColors1Click();

    // Captures and export (MainFormCapture.cpp).
    void createCaptureMenu(QMenu *file);
    void File1Click();
    void ClearPasteFromItems();
    void AddPasteFromItem(const QString &title, quint32 window);
    void NewPasteItemOnClick(quint32 window);
    void EntireDesktop1Click();
    // Pastes a captured picture (or tells why there is none) and comes back to the front.
    void pasteCaptured(const QImage &picture, const QString &problem);
    void SaveViewport1Click();
    void CopyViewportToClipboard();
    QAction *EntireDesktop1 = nullptr;
    QString m_saveFolder; // where the save dialog starts: the folder of the last file saved

    // Controls, named as in the design.
    QWidget *Panel1 = nullptr;
    ToggleSpeedButton *btnOpenFile = nullptr;
    ToggleSpeedButton *btnPasteImage = nullptr;
    ToggleSpeedButton *btnDesktop = nullptr;
    ColorPanel *pCurrentColor = nullptr;
    std::unique_ptr<ColorReadout> m_currentColor; // pCurrentColor as the live view's readout
    QToolButton *btnPin = nullptr;
    QToolButton *btnUnPin = nullptr;
    QLabel *lblZoomPercent = nullptr;
    QLabel *lblHistoryItemIndex = nullptr;
    QPushButton *btnInc = nullptr;
    QPushButton *btnDec = nullptr;
    QSplitter *Splitter1 = nullptr;
    QWidget *Panel2 = nullptr;
    QLabel *Label1 = nullptr;
    QListWidget *lbHistory = nullptr;
    TNewScrollBox *ScrollBox1 = nullptr;
    TFlickerlessPaintBox *PaintBox1 = nullptr;
    TStatusBar *StatusBar1 = nullptr;
    WindowTimer *Timer1 = nullptr;
    QSystemTrayIcon *JvTrayIcon1 = nullptr;
    TrayPresence *m_trayPresence = nullptr;

    // Actions and menu items.
    QAction *actOpenFile = nullptr;
    QAction *actPasteImage = nullptr;
    QAction *actDesktop = nullptr;
    QAction *SaveViewport1 = nullptr;
    QAction *Exit1 = nullptr;
    QMenu *PasteFrom1 = nullptr;
    QMenu *Settings1 = nullptr;
    QAction *RefreshRate1 = nullptr;
    QAction *FavoriteColors1 = nullptr;
    QAction *Windowmode1 = nullptr;
    QAction *Viewportmode1 = nullptr;
    QAction *SaveHistory1 = nullptr;
    QAction *SmallThumbnails1 = nullptr;
    QAction *MediumThumbnails1 = nullptr;
    QAction *LargeThumbnails1 = nullptr;
    QAction *Stayontop1 = nullptr;
    QAction *ViewCrosshairs1 = nullptr;
    QAction *ViewStatusBar1 = nullptr;
    QAction *MinimizetoTray1 = nullptr;
    std::vector<QAction *> zoomItems; // the presets in order, then "Custom..."
    QAction *Custom1 = nullptr;
    QAction *Removefromhistory1 = nullptr;
    QAction *Clearhistory1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QMenu *PopupMenu3 = nullptr;

    // Working state.
    MainWindowState m_state;
    QImage FSourceBitmap;
    HistoryFiles m_history; // records, record details, thumbnail files, temporary pictures
    ThumbnailCache m_thumbnailCache{m_history.Thumbnails}; // the list's pictures, decoded once
    ThumbnailBuilder *m_thumbnailBuilder = nullptr;        // a rebuilt history's thumbnails
    bool FStyleApplied = false;
    bool FDesktopWasDown = false;
    bool FFileWasDown = false;
    bool FPasteWasDown = false;
    int FNormalWidth = 0;
    int FNormalHeight = 0;
    bool FExitRequested = false;
    bool FCloseToTraySaved = false;

    bool m_shownBefore = false;
    bool m_closed = false;

    std::unique_ptr<Desktop> m_desktop;
    std::unique_ptr<LiveDesktopView> m_liveView;
    std::unique_ptr<AnimatedPictureView> m_fileView; // a picture file, animated when a GIF
    std::unique_ptr<StillPictureView> m_pasteView;   // FSourceBitmap
    QPoint FDragStart{-1, -1}; // where a drag on the view started; x = -1 while none
    // The pictures of the files on show, decoded off the GUI thread.
    std::unique_ptr<PictureStore> m_pictures;
    QString m_openFolder; // where the open dialog starts: the folder of the last file opened
    HistoryItemDelegate *m_historyDelegate = nullptr;
    ViewSource *m_source = nullptr; // what the view shows: chosen in chooseSource() only
    std::unique_ptr<WidgetPlacement> m_placement;
    FormStorage JvFormStorage1;
};

} // namespace lupora
