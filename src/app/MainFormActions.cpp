// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The main window's commands as one table, the menus that list them, and the notification
// area's icon. Every tick shows the window's state; a click runs the handler, which changes the
// state, and the window shows it again.
#include "controls/AppIcon.h"
#include "app/MainForm.h"
#include "app/PasteFromMenu.h"
#include "app/WindowDocking.h"
#include "controls/FlickerlessPaintBox.h"
#include "controls/ToggleSpeedButton.h"
#include "controls/TrayPresence.h"
#include "dialogs/Shortcuts.h"
#include "dialogs/WebShortcutsMenu.h"
#include "magnifier/ZoomSteps.h"
#include "platform/Desktop.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QListView>
#include <QMenuBar>
#include <QSystemTrayIcon>

namespace lupora {

namespace {

constexpr int kWindowModes = 1;

QKeySequence ctrl(Qt::Key key)
{
    return QKeySequence(Qt::CTRL | key);
}

} // namespace

void TForm1::createActions()
{
    using Card = ShortcutCard;
    const WindowState &state = m_state;
    auto tick = [&state](bool WindowState::*field) {
        return [&state, field] { return state.*field; };
    };
    auto showing = [&state](ViewSourceKind kind) {
        return [&state, kind] { return state.source == kind; };
    };
    m_actions.add({
        {"actOpenFile", QStringLiteral("&Open File..."), ctrl(Qt::Key_O), Card::ClipboardFile,
         [this] { actOpenFileExecute(); }, showing(ViewSourceKind::File)},
        {"actPasteImage", QStringLiteral("&Paste Image"), ctrl(Qt::Key_V), Card::ClipboardFile,
         [this] { actPasteImageExecute(); }, showing(ViewSourceKind::Paste)},
        {"actDesktop", QStringLiteral("Desktop"), ctrl(Qt::Key_D), Card::ClipboardFile,
         [this] { actDesktopExecute(); }, showing(ViewSourceKind::Desktop)},
        {"SaveViewport1", QStringLiteral("Save Viewport"), ctrl(Qt::Key_S), Card::ClipboardFile,
         [this] { SaveViewport1Click(); }},
        // Ctrl+C copies the view's picture wherever the focus is in the window.
        {"CopyViewport1", QStringLiteral("Copy Viewport"), ctrl(Qt::Key_C), Card::ClipboardFile,
         [this] { CopyViewportToClipboard(); }},
        {"Exit1", QStringLiteral("E&xit"), {}, Card::None, [this] { Exit1Click(); }},
        {"RefreshRate1",
         QStringLiteral("Refresh Rate"),
         {},
         Card::None,
         [this] { RefreshRate1Click(); }},
        {"FavoriteColors1",
         QStringLiteral("Favorite Colors"),
         {},
         Card::None,
         [this] { FavoriteColors1Click(); }},
        {"Windowmode1", QStringLiteral("&Window mode"), ctrl(Qt::Key_W), Card::Settings,
         [this] { Windowmode1Click(); }, [&state] { return !state.viewportMode; }, kWindowModes},
        {"Viewportmode1", QStringLiteral("Viewport mode"), ctrl(Qt::Key_P), Card::Settings,
         [this] { Viewportmode1Click(); }, tick(&WindowState::viewportMode), kWindowModes},
        {"SaveHistory1",
         QStringLiteral("Save &History"),
         {},
         Card::None,
         [this] { m_state.saveHistory = !m_state.saveHistory; },
         tick(&WindowState::saveHistory)},
        // The thumbnail sizes set the history's row height; the program never ticks these.
        {"SmallThumbnails1",
         QStringLiteral("Small Thumbnails"),
         {},
         Card::None,
         [this] { setThumbnailSize(24); },
         tick(&WindowState::smallThumbnailsTicked)},
        {"MediumThumbnails1",
         QStringLiteral("Medium Thumbnails"),
         {},
         Card::None,
         [this] { setThumbnailSize(64); },
         tick(&WindowState::mediumThumbnailsTicked)},
        {"LargeThumbnails1",
         QStringLiteral("Large Thumbnails"),
         {},
         Card::None,
         [this] { setThumbnailSize(128); },
         tick(&WindowState::largeThumbnailsTicked)},
        {"None1", QStringLiteral("None"), {}, Card::None, [this] { m_docking->undock(); }},
        {"Top1",
         QStringLiteral("Top"),
         {},
         Card::None,
         [this] { m_docking->dockTo(DockEdge::Top); }},
        {"Bottom1",
         QStringLiteral("Bottom"),
         {},
         Card::None,
         [this] { m_docking->dockTo(DockEdge::Bottom); }},
        {"Left1",
         QStringLiteral("Left"),
         {},
         Card::None,
         [this] { m_docking->dockTo(DockEdge::Left); }},
        {"Right1",
         QStringLiteral("Right"),
         {},
         Card::None,
         [this] { m_docking->dockTo(DockEdge::Right); }},
        {"Stayontop1", QStringLiteral("Stay on top"), ctrl(Qt::Key_T), Card::Settings,
         [this] { Stayontop1Click(); }, tick(&WindowState::stayOnTop)},
        {"ViewCrosshairs1", QStringLiteral("View Crosshairs"), ctrl(Qt::Key_H), Card::Settings,
         [this] { m_state.crosshairsShown = !m_state.crosshairsShown; },
         tick(&WindowState::crosshairsShown)},
        {"ViewStatusBar1",
         QStringLiteral("View Status Bar"),
         {},
         Card::None,
         [this] {
             m_state.statusBarShown = !m_state.statusBarShown;
             FormResize();
         },
         tick(&WindowState::statusBarShown)},
        {"MinimizetoTray1",
         QStringLiteral("Close minimizes to tray"),
         {},
         Card::None,
         [this] { m_state.closeToTray = !m_state.closeToTray; },
         tick(&WindowState::closeToTray)},
        {"Removefromhistory1",
         QStringLiteral("Remove from history"),
         {},
         Card::None,
         [this] { Removefromhistory1Click(); }},
        {"Clearhistory1",
         QStringLiteral("Clear history"),
         {},
         Card::None,
         [this] { Clearhistory1Click(); }},
        {"KeyboardShortcuts1",
         QStringLiteral("Keyboard Shortcuts"),
         {},
         Card::None,
         [this] { KeyboardShortcuts1Click(); }},
        {"About1", QStringLiteral("About"), {}, Card::None, [this] { About1Click(); }},
        {"OpenLupora1",
         QStringLiteral("Open Lupora"),
         {},
         Card::None,
         [this] { RestoreFromTray(); }},
        {"Exit2", QStringLiteral("Exit"), {}, Card::None, [this] { Exit1Click(); }},
        // Keys typed anywhere in the window and its colour dialogs.
        {"IncreaseZoom",
         {},
         {},
         Card::ZoomControl,
         {},
         {},
         0,
         QLatin1Char('+'),
         [this] { return btnIncClick(), true; }},
        {"DecreaseZoom",
         {},
         {},
         Card::ZoomControl,
         {},
         {},
         0,
         QLatin1Char('-'),
         [this] { return btnDecClick(), true; }},
        {"Freeze",
         {},
         {},
         Card::ZoomControl,
         {},
         {},
         0,
         QLatin1Char('F'),
         [this] { return toggleFreeze(); }},
        {"Lock",
         {},
         {},
         Card::ZoomControl,
         {},
         {},
         0,
         QLatin1Char('L'),
         [this] { return toggleLock(); }},
        {"GrabColor",
         {},
         {},
         Card::ZoomControl,
         {},
         {},
         0,
         QLatin1Char('C'),
         [this] { return GrabColor(); }},
    });

    std::vector<ActionRow> zoom;
    for (int preset : kZoomPresets) {
        const QByteArray name = "Zoom" + QByteArray::number(preset) + "Percent1";
        zoom.push_back(
            {name,
             zoomPresetCaption(preset),
             {},
             Card::None,
             [this, preset] { zoomPresetClick(preset); },
             [&state, preset] { return zoomTickFor(state.zoomPercent).preset == preset; }});
    }
    zoom.push_back(
        {"Custom1",
         QStringLiteral("Custom..."),
         {},
         Card::None,
         [this] { Custom1Click(); },
         [&state] { return zoomTickFor(state.zoomPercent).kind == ZoomTick::Kind::Custom; }});
    m_actions.add(std::move(zoom));
    // The toggles are the tool bar's face of the three sources.
    connect(btnOpenFile, &QToolButton::clicked, m_actions.action("actOpenFile"), &QAction::trigger);
    connect(btnPasteImage, &QToolButton::clicked, m_actions.action("actPasteImage"),
            &QAction::trigger);
    connect(btnDesktop, &QToolButton::clicked, m_actions.action("actDesktop"), &QAction::trigger);
    // Pasting is offered while there is a picture to paste: on the clipboard, or the selected
    // pasted picture itself.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &TForm1::actPasteImageUpdate);
    actPasteImageUpdate();
}

void TForm1::createMenus()
{
    ActionTable &a = m_actions;
    m_pasteFrom = new PasteFromMenu(
        *this,
        [this]() -> WindowList * {
            return m_desktop->capabilities().windowList ? &m_desktop->windows() : nullptr;
        },
        [this] { return windowTitle(); });
    connect(m_pasteFrom, &PasteFromMenu::entireDesktopChosen, this, &TForm1::EntireDesktop1Click);
    connect(m_pasteFrom, &PasteFromMenu::windowChosen, this, &TForm1::NewPasteItemOnClick);
    a.addMenu(m_pasteFrom->menu());
    QMenu *file = a.makeMenu("File1", QStringLiteral("&File"),
                             {"actOpenFile", "actPasteImage", "PasteFrom1", "actDesktop", "-",
                              "SaveViewport1", "-", "Exit1"});
    m_pasteFrom->listWindowsWhenShown(*file);

    auto *lookFor = new QMenu(QStringLiteral("Look For Images"), this);
    lookFor->setObjectName(QStringLiteral("LookForImages1"));
    // Owned by the menu. The addresses come from the settings file at each choice.
    new WebShortcutsMenu(lookFor, JvFormStorage1.iniFilePath(), this);

    const auto zoomItems = {"Zoom100Percent1", "Zoom125Percent1",  "Zoom150Percent1",
                            "Zoom175Percent1", "Zoom200Percent1",  "Zoom250Percent1",
                            "Zoom300Percent1", "Zoom400Percent1",  "Zoom500Percent1",
                            "Zoom750Percent1", "Zoom1000Percent1", "-",
                            "Custom1"};
    QMenu *zoom = a.makeMenu("Zoom1", QStringLiteral("&Zoom"), zoomItems);
    QMenu *viewMenu = a.makeMenu("PopupMenu2", {}, zoomItems);
    connect(PaintBox1, &QWidget::customContextMenuRequested, this,
            [this, viewMenu](const QPoint &at) { viewMenu->popup(PaintBox1->mapToGlobal(at)); });

    a.makeMenu("WindowAlignment1", QStringLiteral("Window Alignment"),
               {"None1", "Top1", "Bottom1", "Left1", "Right1"});
    QMenu *settings =
        a.makeMenu("Settings1", QStringLiteral("&Settings"),
                   {"FavoriteColors1", "RefreshRate1", "-", "Windowmode1", "Viewportmode1", "-",
                    "SaveHistory1", "-", "SmallThumbnails1", "MediumThumbnails1",
                    "LargeThumbnails1", "-", "WindowAlignment1", "-", "Stayontop1",
                    "ViewCrosshairs1", "ViewStatusBar1", "MinimizetoTray1"});
    connect(settings, &QMenu::aboutToShow, this, &TForm1::Settings1Click);

    frmShortcuts = new TfrmShortcuts(this);
    QMenu *help =
        a.makeMenu("Help1", QStringLiteral("&Help"), {"KeyboardShortcuts1", "-", "About1"});
    for (QMenu *menu : {file, lookFor, zoom, settings, help})
        menuBar()->addMenu(menu);

    QMenu *historyMenu = a.makeMenu("PopupMenu1", {},
                                    {"Removefromhistory1", "-", "Clearhistory1", "-",
                                     "SmallThumbnails1", "MediumThumbnails1", "LargeThumbnails1"});
    connect(historyMenu, &QMenu::aboutToShow, this, &TForm1::PopupMenu1Popup);
    connect(
        lbHistory, &QWidget::customContextMenuRequested, this,
        [this, historyMenu](const QPoint &at) { historyMenu->popup(lbHistory->mapToGlobal(at)); });
}

void TForm1::createTrayIcon()
{
    QMenu *trayMenu = m_actions.makeMenu("PopupMenu3", {}, {"OpenLupora1", "-", "Exit2"});
    QAction *open = m_actions.action("OpenLupora1");
    QFont defaultItem = open->font();
    defaultItem.setBold(true);
    open->setFont(defaultItem);

    JvTrayIcon1 = new QSystemTrayIcon(appIcon(), this);
    JvTrayIcon1->setObjectName(QStringLiteral("JvTrayIcon1"));
    JvTrayIcon1->setToolTip(QStringLiteral("Lupora"));
    JvTrayIcon1->setContextMenu(trayMenu);
    connect(JvTrayIcon1, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                    RestoreFromTray();
            });
    m_trayPresence =
        new TrayPresence([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, this);
    connect(m_trayPresence, &TrayPresence::gone, this, &TForm1::RestoreFromTray);
}

} // namespace lupora
