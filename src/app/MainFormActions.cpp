// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The main window's commands as one table and the menus that list them. Every tick shows the
// window's state; a click runs the handler, which changes the state, and the window shows it
// again.
#include "Version.h"
#include "app/ColorGrabber.h"
#include "app/CoordinatesReadout.h"
#include "app/DesktopCaptures.h"
#include "app/HistoryMenu.h"
#include "app/LiveViewHolds.h"
#include "app/MainForm.h"
#include "app/PasteFromMenu.h"
#include "app/PointPicking.h"
#include "app/ScreenSharing.h"
#include "app/TrayHiding.h"
#include "app/ViewMenu.h"
#include "app/ViewportExport.h"
#include "app/WindowDocking.h"
#include "controls/AppIcon.h"
#include "controls/FlickerlessPaintBox.h"
#include "controls/HistoryListBinding.h"
#include "controls/ToggleSpeedButton.h"
#include "dialogs/AboutBox.h"
#include "dialogs/InputQuery.h"
#include "dialogs/Shortcuts.h"
#include "dialogs/WebShortcutsMenu.h"
#include "magnifier/ZoomSteps.h"
#include "pictures/ClipboardPictures.h"
#include "platform/Desktop.h"
#include "view/ViewSources.h"
#include "window/WindowingFeatures.h"
#include "window/ZoomMenu.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>

namespace lupora {

namespace {

// Fills the action table with handlers that read and change m_state, then builds the menus by
// looking the same rows up by name. createActions therefore has to run before createMenus, and
// both need the units that the constructor makes earlier, since their rows and menus are asked for
// directly. Most handlers only pass the work on to such a unit or to another method of the window.
// This number is the group that the window mode and viewport mode rows share.
constexpr int kWindowModes = 1;
constexpr int kAboutLinkSpacing = 20;

QKeySequence ctrl(Qt::Key key)
{
    return QKeySequence(Qt::CTRL | key);
}

} // namespace

void TForm1::createActions()
{
    using Card = ShortcutCard;
    WindowState &state = m_state;
    auto tick = [&state](bool WindowState::*field) {
        return [&state, field] { return state.*field; };
    };
    auto flip = [&state](bool WindowState::*field) {
        return [&state, field] { state.*field = !(state.*field); };
    };
    auto showing = [&state](ViewSourceKind kind) {
        return [&state, kind] { return state.source == kind; };
    };
    auto snapshot = [this] { return m_viewMenu->exported(m_sources->chosen().snapshot()); };
    auto zoomBy = [this, &state](int (*step)(int, ZoomTick)) {
        return [this, &state, step] {
            SetZoom(step(state.zoomPercent, zoomTickFor(state.zoomPercent)), -1);
            return true;
        };
    };
    const auto zoomIn = zoomBy(zoomStepUp);
    const auto zoomOut = zoomBy(zoomStepDown);
    connect(btnInc, &QPushButton::clicked, this, zoomIn);
    connect(btnDec, &QPushButton::clicked, this, zoomOut);
    auto dock = [this](DockEdge edge) { return [this, edge] { m_docking->dockTo(edge); }; };
    m_actions.add({
        shortcutItem(
            "actOpenFile", "&Open File...", ctrl(Qt::Key_O), Card::ClipboardFile,
            [this] { actOpenFileExecute(); }, showing(ViewSourceKind::File)),
        shortcutItem(
            "actPasteImage", "&Paste Image", ctrl(Qt::Key_V), Card::ClipboardFile,
            [this] { actPasteImageExecute(); }, showing(ViewSourceKind::Paste)),
        shortcutItem(
            "actDesktop", "Desktop", ctrl(Qt::Key_D), Card::ClipboardFile,
            [this] { actDesktopExecute(); }, showing(ViewSourceKind::Desktop)),
        // The picture of the moment the command is given, even if the live view goes on.
        shortcutItem("SaveViewport1", "Save Viewport", ctrl(Qt::Key_S), Card::ClipboardFile,
                     [this, snapshot] { m_export->save(snapshot()); }),
        // Ctrl+C copies the view's picture wherever the focus is in the window.
        shortcutItem("CopyViewport1", "Copy Viewport", ctrl(Qt::Key_C), Card::ClipboardFile,
                     [this, snapshot] { m_export->copy(snapshot()); }),
        shortcutItem("CopyCoordinates1", "Copy Coordinates",
                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), Card::PixelInspector,
                     [this] { m_coordinates->copyCoordinates(); }),
        // The arrows move the pointer or the lock point (PointerNudge).
        listedKeys("NudgeByOne", "Arrows", Card::PixelInspector),
        listedKeys("NudgeByTen", "Shift+Arrows", Card::PixelInspector),
        listedKeys("AreaStatistics", "Shift+Drag", Card::PixelInspector), // AreaInspector
        menuItem("Exit1", "E&xit", [this] { Exit1Click(); }),
        // A negative period is taken as unsigned, which is so long that the view stops.
        menuItem("RefreshRate1", "Refresh Rate",
                 [this, &state] {
                     if (const std::optional<int> period =
                             askInteger(this, QStringLiteral("Change Refresh Rate"),
                                        QStringLiteral("Milliseconds"), int(state.refreshRate)))
                         state.refreshRate = static_cast<std::uint32_t>(*period);
                 }),
        menuItem("FavoriteColors1", "Favorite Colors",
                 [this] { m_colorGrabber->manageFavorites(); }),
        shortcutItem(
            "Windowmode1", "&Window mode", ctrl(Qt::Key_W), Card::Settings,
            [this] { setViewportMode(false); }, [&state] { return !state.viewportMode; },
            kWindowModes),
        shortcutItem(
            "Viewportmode1", "Viewport mode", ctrl(Qt::Key_P), Card::Settings,
            [this] { setViewportMode(true); }, tick(&WindowState::viewportMode), kWindowModes),
        menuItem("None1", "None", [this] { m_docking->undock(); }),
        menuItem("Top1", "Top", dock(DockEdge::Top)),
        menuItem("Bottom1", "Bottom", dock(DockEdge::Bottom)),
        menuItem("Left1", "Left", dock(DockEdge::Left)),
        menuItem("Right1", "Right", dock(DockEdge::Right)),
        shortcutItem(
            "Stayontop1", "Stay on top", ctrl(Qt::Key_T), Card::Settings,
            [this] { Stayontop1Click(); }, tick(&WindowState::stayOnTop)),
        shortcutItem("ViewCrosshairs1", "View Crosshairs", ctrl(Qt::Key_H), Card::Settings,
                     flip(&WindowState::crosshairsShown), tick(&WindowState::crosshairsShown)),
        menuItem(
            "ViewStatusBar1", "View Status Bar",
            [this] {
                m_state.statusBarShown = !m_state.statusBarShown;
                FormResize();
            },
            tick(&WindowState::statusBarShown)),
        menuItem("MinimizetoTray1", "Close minimizes to tray", flip(&WindowState::closeToTray),
                 tick(&WindowState::closeToTray)),
        menuItem("KeyboardShortcuts1", "Keyboard Shortcuts",
                 [this] {
                     // Made at the first choice, not with the window: the start shows sooner.
                     if (!frmShortcuts)
                         frmShortcuts = new TfrmShortcuts(this);
                     frmShortcuts->exec();
                 }),
        menuItem("About1", "About",
                 [this] {
                     ShowAboutBox(this, {QString::fromUtf8(kProductPageAddress)}, kAboutLinkSpacing,
                                  appIcon());
                 }),
        menuItem("OpenLupora1", "Open Lupora", [this] { RestoreFromTray(); }),
        menuItem("Exit2", "Exit", [this] { Exit1Click(); }),
        // Keys typed anywhere in the window and its colour dialogs.
        typedKey("IncreaseZoom", '+', zoomIn),
        // Ctrl+C in a colour dialog comes as the character it types: the dialog has no view of
        // its own, and copies this window's (the Ctrl+C of the window is its action's shortcut,
        // which never reaches the typed keys).
        typedKey(
            "CopyViewportFromDialog", '\x03',
            [this] {
                m_actions.action("CopyViewport1")->trigger();
                return true;
            },
            Card::None),
        typedKey("DecreaseZoom", '-', zoomOut),
        typedKey("GrabColor", 'C',
                 [this] {
                     // Where the pointer is unknown, the point is picked on a picture of the
                     // screen and the colour read from that picture.
                     if (m_pointPicking->canPick())
                         return m_pointPicking->pickThen([this](QPoint at, const QImage &picture,
                                                                const QRect &shows) {
                             m_colorGrabber->grabFromPicture(picture, shows, at, m_state.stayOnTop);
                         });
                     m_colorGrabber->grab(m_sources->chosen(), m_state.zoomPercent,
                                          m_state.stayOnTop);
                     return true;
                 }),
    });

    m_actions.add(m_holds->rows());
    m_actions.add(m_historyMenu->rows());
    m_actions.add(zoomMenuRows(
        state, [this](int percent) { SetZoom(percent, -1); },
        [this] {
            if (const std::optional<int> typed =
                    askInteger(this, QStringLiteral("Custom Zoom Level"),
                               QStringLiteral("enter zoom percent value:"), m_state.zoomPercent))
                SetZoom(*typed, -1);
            else
                QApplication::beep();
        }));
    // The toggles are the tool bar's face of the three sources.
    m_actions.addButton("actOpenFile", btnOpenFile);
    m_actions.addButton("actPasteImage", btnPasteImage);
    m_actions.addButton("actDesktop", btnDesktop);
    // Pasting is offered while there is a picture to paste: on the clipboard, or the selected
    // pasted picture itself.
    connect(m_clipboard.get(), &ClipboardPictures::answered, this, &TForm1::actPasteImageUpdate);
    actPasteImageUpdate();
}

// Submenus are made before the menus that name them, and the menu bar is filled once its menus
// exist. Expects createActions to have filled the table.
void TForm1::createMenus()
{
    ActionTable &a = m_actions;
    // The title is passed as a function, so it is asked for when needed and not fixed at
    // construction.
    auto *pasteFrom = new PasteFromMenu(*this, *m_desktop, [this] { return windowTitle(); });
    // The menu only tells what was chosen. DesktopCaptures takes the picture and gives it back
    // through the callback set in the constructor, which ends in pastePicture.
    connect(pasteFrom, &PasteFromMenu::entireDesktopChosen, this,
            [this] { m_captures->captureDesktop(); });
    connect(pasteFrom, &PasteFromMenu::windowChosen, this,
            [this](quint32 window) { m_captures->captureWindow(window); });
    connect(pasteFrom, &PasteFromMenu::chosenWindowAsked, this,
            [this] { m_captures->captureChosenWindow(); });
    // Has to come before the file menu is made, whose list names PasteFrom1 although no row above
    // has that name.
    a.addMenu(pasteFrom->menu());
    QMenu *file = a.makeMenu("File1", QStringLiteral("&File"),
                             {"actOpenFile", "actPasteImage", "PasteFrom1", "actDesktop", "-",
                              "SaveViewport1", "CopyCoordinates1", "-", "Exit1"});
    pasteFrom->listWindowsWhenShown(*file);

    // Built by hand because its entries are no rows of the action table. The window is its parent
    // and deletes it.
    auto *lookFor = new QMenu(QStringLiteral("Look For Images"), this);
    lookFor->setObjectName(QStringLiteral("LookForImages1"));
    // Owned by the menu. The addresses come from the settings file at each choice.
    new WebShortcutsMenu(lookFor, JvFormStorage1.iniFilePath(), this);

    // One list for two menus, so the menu bar and the view's context menu offer the same levels in
    // the same order.
    const auto zoomItems = {"Zoom100Percent1", "Zoom125Percent1",  "Zoom150Percent1",
                            "Zoom175Percent1", "Zoom200Percent1",  "Zoom250Percent1",
                            "Zoom300Percent1", "Zoom400Percent1",  "Zoom500Percent1",
                            "Zoom750Percent1", "Zoom1000Percent1", "-",
                            "Custom1"};
    QMenu *zoom = a.makeMenu("Zoom1", QStringLiteral("&Zoom"), zoomItems);
    QMenu *viewMenu = a.makeMenu("PopupMenu2", {}, zoomItems);
    // The position comes in the paint box's own coordinates, but popup wants those of the screen:
    // with the box's corner at (100, 200), a click at (10, 20) opens the menu at (110, 220).
    connect(PaintBox1, &QWidget::customContextMenuRequested, this,
            [this, viewMenu](const QPoint &at) { viewMenu->popup(PaintBox1->mapToGlobal(at)); });

    // Used twice, to fill the submenu and to grey out its commands, so an alignment added here
    // gets both.
    const auto alignmentItems = {"None1", "Top1", "Bottom1", "Left1", "Right1"};
    QMenu *alignment =
        a.makeMenu("WindowAlignment1", QStringLiteral("Window Alignment"), alignmentItems);
    // What a native Wayland client cannot do with its own window is greyed out.
    const WindowingFeatures windowing = WindowingFeatures::of(QGuiApplication::platformName());
    // Disabling the submenu's entry alone would leave the actions inside it enabled, so the loop
    // below sets each of them as well.
    alignment->menuAction()->setEnabled(windowing.docking);
    for (const char *item : alignmentItems)
        a.action(item)->setEnabled(windowing.docking);
    // The menu command and both pin buttons lead to the same ability, so they are enabled or
    // greyed out together.
    a.action("Stayontop1")->setEnabled(windowing.stayOnTop);
    btnPin->setEnabled(windowing.stayOnTop);
    btnUnPin->setEnabled(windowing.stayOnTop);
    // WindowAlignment1 is the submenu made above, not a row, which is why it has to exist by now.
    QMenu *settings =
        a.makeMenu("Settings1", QStringLiteral("&Settings"),
                   {"FavoriteColors1", "RefreshRate1", "-", "Windowmode1", "Viewportmode1", "-",
                    "SaveHistory1", "-", "SmallThumbnails1", "MediumThumbnails1",
                    "LargeThumbnails1", "-", "WindowAlignment1", "-", "Stayontop1",
                    "ViewCrosshairs1", "ViewStatusBar1", "MinimizetoTray1"});
    m_screenSharing->addForgetItem(*settings);
    // The period can change while the menu is closed, so the text is renewed just before each
    // opening: 50 gives "Refresh Rate : 50ms".
    connect(settings, &QMenu::aboutToShow, this, [this] {
        m_actions.action("RefreshRate1")
            ->setText(QStringLiteral("Refresh Rate : %1ms").arg(m_state.refreshRate));
    });

    QMenu *help =
        a.makeMenu("Help1", QStringLiteral("&Help"), {"KeyboardShortcuts1", "-", "About1"});
    QMenu *view = m_viewMenu->create(a);
    m_pointPicking->addPickItem(*view);
    // This order is the order in the menu bar. The alignment submenu and the two popup menus are
    // left out, as they are reached in other ways.
    for (QMenu *menu : {file, lookFor, zoom, view, settings, help})
        menuBar()->addMenu(menu);

    m_historyMenu->createMenu(a);

    // Exit2 runs the same handler as Exit1; a row of its own lets the tray show the text without
    // the "&" mnemonic.
    QMenu *trayMenu = a.makeMenu("PopupMenu3", {}, {"OpenLupora1", "-", "Exit2"});
    m_tray = new TrayHiding(*this, trayMenu, a.action("OpenLupora1"));
    // The tray's own request and the OpenLupora1 command end in the same method, so the window
    // comes back the same way from both.
    connect(m_tray, &TrayHiding::restoreAsked, this, &TForm1::RestoreFromTray);
}

} // namespace lupora
