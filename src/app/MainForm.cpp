// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainForm.h"

#include "app/AreaInspector.h"
#include "app/ColorGrabber.h"
#include "app/CoordinatesReadout.h"
#include "app/DesktopCaptures.h"
#include "app/HistoryMenu.h"
#include "app/LiveViewHolds.h"
#include "app/PictureDropTarget.h"
#include "app/PointPicking.h"
#include "app/PointerNudge.h"
#include "app/ScreenSharing.h"
#include "app/TrayHiding.h"
#include "app/ViewMenu.h"
#include "app/ViewportExport.h"
#include "app/WidgetPlacement.h"
#include "app/WindowDocking.h"
#include "controls/AppIcon.h"
#include "controls/ColorReadout.h"
#include "controls/DragPanning.h"
#include "controls/FlickerlessPaintBox.h"
#include "controls/HistoryListBinding.h"
#include "controls/KeyPreview.h"
#include "controls/NewScrollBox.h"
#include "controls/WindowTimer.h"
#include "dialogs/ErrorBox.h"
#include "pictures/ClipboardPictures.h"
#include "pictures/PictureStore.h"
#include "platform/Desktop.h"
#include "platform/PointerSource.h"
#include "view/ViewSources.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>

namespace lupora {

TForm1::TForm1(std::unique_ptr<Desktop> desktop, const QString &settingsPath,
               std::unique_ptr<ClipboardReader> clipboardReader, QWidget *parent)
    : QMainWindow(parent), m_desktop(std::move(desktop)),
      JvFormStorage1(settingsPath, QStringLiteral("TForm1"))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Lupora"));
    setWindowIcon(appIcon());
    setWindowFlag(Qt::WindowStaysOnTopHint, true); // as designed, until the first tick
    setMinimumSize(220, 180);
    placeOnPrimaryScreen(*this, {437, 461}, minimumSize());

    setupUi(*this, m_state.historyColumnWidth);
    m_currentColor = std::make_unique<ColorReadout>(*this, *pCurrentColor);
    m_viewMenu = std::make_unique<ViewMenu>(m_state, m_overlays);
    m_overlays.add(m_crosshairs);
    m_sources =
        std::make_unique<ViewSources>(*m_desktop, *PaintBox1, *Timer1, *m_currentColor, m_overlays);
    m_holds = std::make_unique<LiveViewHolds>(*m_sources, m_state, *StatusBar1, *this);
    m_docking = std::make_unique<WindowDocking>(*this, m_state.dockEdge, m_desktop->windowPlacer());
    const ColorInfoHost dialogHost{this, [this](QChar key) { return m_actions.typeKey(key); },
                                   JvFormStorage1.iniFilePath()};
    m_colorGrabber = std::make_unique<ColorGrabber>(*m_desktop, *ScrollBox1, *PaintBox1,
                                                    *m_currentColor, dialogHost);
    m_captures = std::make_unique<DesktopCaptures>(
        *this, *m_desktop, [this](const QImage &picture) { pastePicture(picture); });
    m_export = std::make_unique<ViewportExport>(*this);
    m_screenSharing = new ScreenSharing(m_desktop->screenShare(), m_state, this);
    m_pointPicking = new PointPicking(*m_desktop, *m_sources, *m_holds, *this);
    m_historyMenu = std::make_unique<HistoryMenu>(
        m_history, m_state, *lbHistory, *this, [this] { actPasteImageUpdate(); },
        [this] { updateActions(); });
    connectControls();
    m_clipboard =
        std::make_unique<ClipboardPictures>(std::move(clipboardReader), *m_pictures, this);
    m_clipboard->setObjectName(QStringLiteral("ClipboardPictures"));
    // After the timer's tick handler: each tick's pixel is known when the readout asks.
    m_coordinates = std::make_unique<CoordinatesReadout>(*m_sources, m_state, *PaintBox1,
                                                         *ScrollBox1, *StatusBar1, *Timer1);
    m_nudge = std::make_unique<PointerNudge>(*this, *m_sources, *m_desktop, m_state,
                                             [this] { m_coordinates->refresh(); });
    createActions();
    createMenus();

    // Thumbnail files of runs that ended without their clean-up (a crash) go now.
    RemoveLeftoverThumbnails();

    m_placement = std::make_unique<WidgetPlacement>(this);
    JvFormStorage1.setPlacementTarget(m_placement.get());
    m_settings.bind(JvFormStorage1);
    JvFormStorage1.onRestorePlacement = [this] { JvFormStorage1RestorePlacement(); };
    // Lines of pictures that are gone (cleared pasted pictures, deleted files) are not kept.
    JvFormStorage1.onSavePlacement = [this] { m_history.dropDetailsOfMissingPictures(); };
    new KeyPreview(this, [this](QChar key) { return m_actions.typeKey(key); });
    new PictureDropTarget(this, [this](const QStringList &files) { openPictureFiles(files); });
}

TForm1::~TForm1()
{
    if (auto error = JvFormStorage1.windowDestroyed())
        qWarning("%s", qPrintable(*error));
}

void TForm1::connectControls()
{
    Panel1->installEventFilter(this);
    connect(btnPin, &QToolButton::clicked, this, [this] { pinOnTop(false); });
    connect(btnUnPin, &QToolButton::clicked, this, [this] { pinOnTop(true); });

    m_historyList = new HistoryListBinding(m_history, *lbHistory);
    connect(m_historyList, &HistoryListBinding::picked, this, &TForm1::lbHistoryClick);

    ScrollBox1->viewport()->installEventFilter(this);
    PaintBox1->installEventFilter(this);
    connect(PaintBox1, &TFlickerlessPaintBox::paintRequested, this,
            [this](QPainter &painter, const QRect &dirty) {
                m_sources->chosen().paint(painter, dirty);
            });
    auto *panning =
        new DragPanning(*PaintBox1, *ScrollBox1, [this] { return !m_sources->chosen().isLive(); });
    connect(panning, &DragPanning::panned, this, &TForm1::StoreScrollPosition);
    // After the panning, so that a Shift+drag marks an area before it could pan.
    m_areaInspector = new AreaInspector(
        *PaintBox1, m_overlays, [this]() -> ViewSource & { return m_sources->chosen(); },
        [this](ColorRef mean) {
            m_colorGrabber->grabColor(mean, m_desktop->pointer().cursorPos(), m_state.stayOnTop);
        });
    connect(ScrollBox1, &TNewScrollBox::OnVerticalScroll, this, &TForm1::StoreScrollPosition);
    connect(ScrollBox1, &TNewScrollBox::OnHorizontalScroll, this, &TForm1::StoreScrollPosition);
    connect(Splitter1, &QSplitter::splitterMoved, this, [this] {
        m_state.historyColumnWidth = Panel2->width();
        FormResize();
    });
    connect(Timer1, &WindowTimer::timeout, this, &TForm1::Timer1Timer);
    m_pictures = std::make_unique<PictureStore>(this);
    m_pictures->setObjectName(QStringLiteral("PictureStore"));
    // The window stays usable while a picture loads; the cursor says that one is on its way.
    connect(m_pictures.get(), &PictureStore::busyChanged, this, [](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
    // The picture shown at start also makes its history thumbnail: its file is decoded once.
    connect(m_pictures.get(), &PictureStore::pictureDecoded, &m_history,
            &PictureHistory::takeDecodedPicture);
}

void TForm1::showEvent(QShowEvent *event)
{
    // The stored settings are read at the first showing only: a return from the tray must not
    // replace the history lines with those of the last save.
    if (!m_shownBefore) {
        m_shownBefore = true;
        // Told once the window is on screen, so that the box stands over it.
        if (std::optional<QString> error = JvFormStorage1.windowShown())
            QMetaObject::invokeMethod(
                this, [this, message = *error] { showErrorBox(this, message); },
                Qt::QueuedConnection);
    }
    QMainWindow::showEvent(event);
    // It rested while the window was hidden; what it shows then is read anew, not taken for
    // the screen of now.
    m_sources->live().restart();
    m_sources->live().wake();
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TForm1::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    m_docking->moved();
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ScrollBox1->viewport() && event->type() == QEvent::Resize) {
        fitViewToScrollBox();
        // The room laid out anew (a mode change, a splitter) is filled now, not at the next tick.
        m_sources->live().showNow();
    } else if (watched == Panel1 && event->type() == QEvent::Resize)
        keepPinsAtTopRight();
    else if (watched == PaintBox1 && event->type() == QEvent::MouseButtonDblClick &&
             m_sources->chosen().isLive())
        setViewportMode(!m_state.viewportMode);
    else if (watched == PaintBox1 && event->type() == QEvent::MouseMove)
        PaintBox1MouseMove(static_cast<const QMouseEvent &>(*event).position().toPoint());
    return QMainWindow::eventFilter(watched, event);
}

const QImage &TForm1::viewBitmap()
{
    return m_sources->chosen().viewBitmap();
}

} // namespace lupora
