// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The main window's actions, menus and notification-area icon. Items whose commands arrive
// later exist already with their captions and shortcuts, disabled until they do something.
#include "app/MainForm.h"
#include "controls/AppIcon.h"
#include "controls/FlickerlessPaintBox.h"
#include "controls/ToggleSpeedButton.h"
#include "controls/TrayPresence.h"
#include "magnifier/ZoomSteps.h"
#include "view/LiveDesktopView.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QSystemTrayIcon>

namespace lupora {

namespace {

QAction *makeAction(QObject *parent, const char *name, const QString &caption,
                    const QKeySequence &shortcut = {})
{
    auto *action = new QAction(caption, parent);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    return action;
}

QAction *makeTick(QObject *parent, const char *name, const QString &caption, bool ticked,
                  const QKeySequence &shortcut = {})
{
    QAction *action = makeAction(parent, name, caption, shortcut);
    action->setCheckable(true);
    action->setChecked(ticked);
    return action;
}

QMenu *makeMenu(QWidget *parent, const char *name, const QString &caption)
{
    auto *menu = new QMenu(caption, parent);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

} // namespace

void TForm1::createActions()
{
    actOpenFile = makeTick(this, "actOpenFile", QStringLiteral("&Open File..."), false,
                           QKeySequence(Qt::CTRL | Qt::Key_O));
    actPasteImage = makeTick(this, "actPasteImage", QStringLiteral("&Paste Image"), false,
                             QKeySequence(Qt::CTRL | Qt::Key_V));
    actDesktop = makeTick(this, "actDesktop", QStringLiteral("Desktop"), true,
                          QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(actOpenFile, &QAction::triggered, this, &TForm1::actOpenFileExecute);
    connect(btnOpenFile, &QToolButton::clicked, actOpenFile, &QAction::trigger);
    connect(actPasteImage, &QAction::triggered, this, &TForm1::actPasteImageExecute);
    connect(btnPasteImage, &QToolButton::clicked, actPasteImage, &QAction::trigger);
    // Pasting is offered while there is a picture to paste: on the clipboard, or the selected
    // pasted picture itself.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &TForm1::actPasteImageUpdate);
    actPasteImageUpdate();
    connect(actDesktop, &QAction::triggered, this, &TForm1::actDesktopExecute);
    connect(btnDesktop, &QToolButton::clicked, actDesktop, &QAction::trigger);
    for (QAction *action : {actOpenFile, actPasteImage, actDesktop})
        addAction(action);

    SaveViewport1 = makeAction(this, "SaveViewport1", QStringLiteral("Save Viewport"),
                               QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(SaveViewport1, &QAction::triggered, this, &TForm1::SaveViewport1Click);
    Exit1 = makeAction(this, "Exit1", QStringLiteral("E&xit"));
    connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);

    for (int preset : kZoomPresets) {
        const QByteArray name = "Zoom" + QByteArray::number(preset) + "Percent1";
        QAction *item = makeTick(this, name.constData(), zoomPresetCaption(preset),
                                 preset == kDefaultZoomPercent);
        item->setData(preset); // the percent as data, never parsed back from the caption
        zoomItems.push_back(item);
    }
    Custom1 = makeTick(this, "Custom1", QStringLiteral("Custom..."), false);
    zoomItems.push_back(Custom1);
    for (QAction *item : zoomItems)
        connect(item, &QAction::triggered, this,
                [this, item](bool ticked) { custom1Click(item, !ticked); });

    RefreshRate1 = makeAction(this, "RefreshRate1", QStringLiteral("Refresh Rate"));
    connect(RefreshRate1, &QAction::triggered, this, &TForm1::RefreshRate1Click);
    FavoriteColors1 = makeAction(this, "FavoriteColors1", QStringLiteral("Favorite Colors"));
    connect(FavoriteColors1, &QAction::triggered, this, &TForm1::FavoriteColors1Click);

    auto *modes = new QActionGroup(this);
    Windowmode1 = makeTick(this, "Windowmode1", QStringLiteral("&Window mode"), true,
                           QKeySequence(Qt::CTRL | Qt::Key_W));
    Viewportmode1 = makeTick(this, "Viewportmode1", QStringLiteral("Viewport mode"), false,
                             QKeySequence(Qt::CTRL | Qt::Key_P));
    modes->addAction(Windowmode1);
    modes->addAction(Viewportmode1);
    connect(Windowmode1, &QAction::triggered, this, &TForm1::Windowmode1Click);
    connect(Viewportmode1, &QAction::triggered, this, &TForm1::Viewportmode1Click);

    SaveHistory1 = makeTick(this, "SaveHistory1", QStringLiteral("Save &History"), true);
    // The thumbnail sizes set the history's row height; the program never ticks these items.
    SmallThumbnails1 = makeAction(this, "SmallThumbnails1", QStringLiteral("Small Thumbnails"));
    MediumThumbnails1 = makeAction(this, "MediumThumbnails1", QStringLiteral("Medium Thumbnails"));
    LargeThumbnails1 = makeAction(this, "LargeThumbnails1", QStringLiteral("Large Thumbnails"));
    const std::pair<QAction *, int> sizes[] = {
        {SmallThumbnails1, 24}, {MediumThumbnails1, 64}, {LargeThumbnails1, 128}};
    for (const auto &[item, height] : sizes) {
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, item = item, height = height] {
            item->setChecked(!item->isChecked()); // the command leaves the tick as it was
            setThumbnailSize(height);
        });
    }

    Stayontop1 = makeTick(this, "Stayontop1", QStringLiteral("Stay on top"), true,
                          QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(Stayontop1, &QAction::triggered, this, &TForm1::Stayontop1Click);
    ViewCrosshairs1 = makeTick(this, "ViewCrosshairs1", QStringLiteral("View Crosshairs"), false,
                               QKeySequence(Qt::CTRL | Qt::Key_H));
    // Toggled also when the stored tick is restored.
    connect(ViewCrosshairs1, &QAction::toggled, this,
            [this](bool shown) { m_liveView->setCrosshairs(shown); });
    ViewStatusBar1 = makeTick(this, "ViewStatusBar1", QStringLiteral("View Status Bar"), true);
    connect(ViewStatusBar1, &QAction::triggered, this, &TForm1::ViewStatusBar1Click);
    MinimizetoTray1 =
        makeTick(this, "MinimizetoTray1", QStringLiteral("Close minimizes to tray"), false);
    connect(MinimizetoTray1, &QAction::toggled, this,
            [this](bool ticked) { m_state.closeToTray = ticked; });

    // The window's shortcuts work in viewport mode too, where the menus stay but the tool bar
    // is hidden: every action with a shortcut belongs to the window itself.
    for (QAction *action : {SaveViewport1, Windowmode1, Viewportmode1, Stayontop1, ViewCrosshairs1})
        addAction(action);
}

void TForm1::createMenus()
{
    QMenu *file = makeMenu(this, "File1", QStringLiteral("&File"));
    file->addAction(actOpenFile);
    file->addAction(actPasteImage);
    PasteFrom1 = makeMenu(file, "PasteFrom1", QStringLiteral("Paste From..."));
    createCaptureMenu(file);
    file->addMenu(PasteFrom1);
    file->addAction(actDesktop);
    file->addSeparator();
    file->addAction(SaveViewport1);
    file->addSeparator();
    file->addAction(Exit1);
    menuBar()->addMenu(file);

    QMenu *lookFor = makeMenu(this, "LookForImages1", QStringLiteral("Look For Images"));
    createLookForImagesMenu(lookFor);
    menuBar()->addMenu(lookFor);

    QMenu *zoom = makeMenu(this, "Zoom1", QStringLiteral("&Zoom"));
    PopupMenu2 = makeMenu(this, "PopupMenu2", QString());
    for (QMenu *menu : {zoom, PopupMenu2}) {
        for (QAction *item : zoomItems) {
            if (item == Custom1)
                menu->addSeparator();
            menu->addAction(item);
        }
    }
    menuBar()->addMenu(zoom);
    connect(PaintBox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu2->popup(PaintBox1->mapToGlobal(at)); });

    Settings1 = makeMenu(this, "Settings1", QStringLiteral("&Settings"));
    connect(Settings1, &QMenu::aboutToShow, this, &TForm1::Settings1Click);
    Settings1->addAction(FavoriteColors1);
    Settings1->addAction(RefreshRate1);
    Settings1->addSeparator();
    Settings1->addAction(Windowmode1);
    Settings1->addAction(Viewportmode1);
    Settings1->addSeparator();
    Settings1->addAction(SaveHistory1);
    Settings1->addSeparator();
    for (QAction *size : {SmallThumbnails1, MediumThumbnails1, LargeThumbnails1})
        Settings1->addAction(size);
    Settings1->addSeparator();
    QMenu *alignment = makeMenu(Settings1, "WindowAlignment1", QStringLiteral("Window Alignment"));
    const std::pair<const char *, DockEdge> edges[] = {{"None", DockEdge::None},
                                                       {"Top", DockEdge::Top},
                                                       {"Bottom", DockEdge::Bottom},
                                                       {"Left", DockEdge::Left},
                                                       {"Right", DockEdge::Right}};
    for (const auto &[caption, edge] : edges) {
        const QByteArray name = QByteArray(caption) + "1";
        QAction *item = makeAction(alignment, name.constData(), QString::fromLatin1(caption));
        alignment->addAction(item);
        if (edge == DockEdge::None)
            connect(item, &QAction::triggered, this, &TForm1::None1Click);
        else
            connect(item, &QAction::triggered, this, [this, edge = edge] { dockTo(edge); });
    }
    Settings1->addMenu(alignment);
    Settings1->addSeparator();
    Settings1->addAction(Stayontop1);
    Settings1->addAction(ViewCrosshairs1);
    Settings1->addAction(ViewStatusBar1);
    Settings1->addAction(MinimizetoTray1);
    menuBar()->addMenu(Settings1);

    QMenu *help = makeMenu(this, "Help1", QStringLiteral("&Help"));
    createHelpMenu(help);
    menuBar()->addMenu(help);

    PopupMenu1 = makeMenu(this, "PopupMenu1", QString());
    Removefromhistory1 =
        makeAction(PopupMenu1, "Removefromhistory1", QStringLiteral("Remove from history"));
    connect(Removefromhistory1, &QAction::triggered, this, &TForm1::Removefromhistory1Click);
    PopupMenu1->addAction(Removefromhistory1);
    PopupMenu1->addSeparator();
    Clearhistory1 = makeAction(PopupMenu1, "Clearhistory1", QStringLiteral("Clear history"));
    connect(Clearhistory1, &QAction::triggered, this, &TForm1::Clearhistory1Click);
    PopupMenu1->addAction(Clearhistory1);
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TForm1::PopupMenu1Popup);
    PopupMenu1->addSeparator();
    for (QAction *size : {SmallThumbnails1, MediumThumbnails1, LargeThumbnails1})
        PopupMenu1->addAction(size);
    connect(lbHistory, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu1->popup(lbHistory->mapToGlobal(at)); });
}

void TForm1::createTrayIcon()
{
    PopupMenu3 = makeMenu(this, "PopupMenu3", QString());
    QAction *open = makeAction(PopupMenu3, "OpenLupora1", QStringLiteral("Open Lupora"));
    QFont defaultItem = open->font();
    defaultItem.setBold(true);
    open->setFont(defaultItem);
    connect(open, &QAction::triggered, this, &TForm1::RestoreFromTray);
    PopupMenu3->addAction(open);
    PopupMenu3->addSeparator();
    QAction *exit = makeAction(PopupMenu3, "Exit2", QStringLiteral("Exit"));
    connect(exit, &QAction::triggered, this, &TForm1::Exit1Click);
    PopupMenu3->addAction(exit);

    JvTrayIcon1 = new QSystemTrayIcon(appIcon(), this);
    JvTrayIcon1->setObjectName(QStringLiteral("JvTrayIcon1"));
    JvTrayIcon1->setToolTip(QStringLiteral("Lupora"));
    JvTrayIcon1->setContextMenu(PopupMenu3);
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
