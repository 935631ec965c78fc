// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainForm.h"

#include "app/WidgetPlacement.h"
#include "app/WindowDocking.h"
#include "controls/AppIcon.h"
#include "controls/ColorReadout.h"
#include "controls/FlickerlessPaintBox.h"
#include "controls/KeyPreview.h"
#include "controls/NewScrollBox.h"
#include "controls/StatusBar.h"
#include "controls/WindowTimer.h"
#include "dialogs/ErrorBox.h"
#include "graphics/Bitmap.h"
#include "pictures/PictureStore.h"
#include "platform/Desktop.h"
#include "view/AnimatedPictureView.h"
#include "view/LiveDesktopView.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QToolButton>

#include <algorithm>

namespace lupora {

namespace {

constexpr QSize kDesignedSize{437, 461};
constexpr QSize kMinimumSize{220, 180};

} // namespace

TForm1::TForm1(std::unique_ptr<Desktop> desktop, const QString &settingsPath, QWidget *parent)
    : QMainWindow(parent), m_desktop(std::move(desktop)),
      JvFormStorage1(settingsPath, QStringLiteral("TForm1"))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Lupora"));
    setWindowIcon(appIcon());
    setWindowFlag(Qt::WindowStaysOnTopHint, true); // as designed, until the first tick
    resize(kDesignedSize);
    setMinimumSize(kMinimumSize);
    if (QScreen *primary = QGuiApplication::primaryScreen()) {
        // Centred; on a screen smaller than the window, no larger than the screen (down to the
        // minimum size) and with its top-left corner, title and menu on it.
        const QRect available = primary->availableGeometry();
        QRect placed(QPoint(0, 0),
                     kDesignedSize.boundedTo(available.size()).expandedTo(kMinimumSize));
        placed.moveCenter(available.center());
        placed.moveTopLeft(QPoint(std::max(placed.left(), available.left()),
                                  std::max(placed.top(), available.top())));
        resize(placed.size());
        move(placed.topLeft());
    }

    setupUi(*this, m_state.historyColumnWidth);
    m_currentColor = std::make_unique<ColorReadout>(*this, *pCurrentColor);
    m_docking = std::make_unique<WindowDocking>(*this, m_state.dockEdge);
    m_overlays.add(m_crosshairs);
    m_liveView = std::make_unique<LiveDesktopView>(*m_desktop, *PaintBox1, *Timer1, *m_currentColor,
                                                   m_overlays);
    m_fileView = std::make_unique<AnimatedPictureView>(*PaintBox1, m_overlays);
    m_pasteView = std::make_unique<StillPictureView>(*PaintBox1, StillPictureView::SavedAs::Zoomed,
                                                     m_overlays);
    m_source = m_liveView.get();
    m_liveView->setChosen(false); // until the desktop is chosen
    connectControls();
    createActions();
    createMenus();
    createTrayIcon();

    // Thumbnail files of runs that ended without their clean-up (a crash) go now.
    RemoveLeftoverThumbnails();
    FSourceBitmap = NewBitmap24();

    m_placement = std::make_unique<WidgetPlacement>(this);
    JvFormStorage1.setPlacementTarget(m_placement.get());
    m_settings.bind(JvFormStorage1);
    JvFormStorage1.onRestorePlacement = [this] { JvFormStorage1RestorePlacement(); };
    JvFormStorage1.onSavePlacement = [this] { JvFormStorage1SavePlacement(); };
    new KeyPreview(this, [this](QChar key) { return m_actions.typeKey(key); });
}

TForm1::~TForm1()
{
    if (auto error = JvFormStorage1.windowDestroyed())
        qWarning("%s", qPrintable(*error));
}

void TForm1::connectControls()
{
    Panel1->installEventFilter(this);
    connect(btnPin, &QToolButton::clicked, this, &TForm1::btnPinClick);
    connect(btnUnPin, &QToolButton::clicked, this, &TForm1::btnUnPinClick);
    connect(btnInc, &QPushButton::clicked, this, &TForm1::btnIncClick);
    connect(btnDec, &QPushButton::clicked, this, &TForm1::btnDecClick);

    connectHistoryList();

    ScrollBox1->viewport()->installEventFilter(this);
    PaintBox1->installEventFilter(this);
    connect(PaintBox1, &TFlickerlessPaintBox::paintRequested, this, &TForm1::PaintBox1Paint);
    connect(ScrollBox1, &TNewScrollBox::OnVerticalScroll, this, &TForm1::StoreScrollPosition);
    connect(ScrollBox1, &TNewScrollBox::OnHorizontalScroll, this, &TForm1::StoreScrollPosition);
    connect(Splitter1, &QSplitter::splitterMoved, this, [this] {
        m_state.historyColumnWidth = Panel2->width();
        FormResize();
    });
    connect(
        StatusBar1, &TStatusBar::drawPanel, this,
        [this](QPainter &painter, int, const QRect &rect) { StatusBar1DrawPanel(painter, rect); });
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
    m_liveView->wake(); // it rested while the window was hidden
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
    if (watched == ScrollBox1->viewport() && event->type() == QEvent::Resize)
        fitViewToScrollBox();
    else if (watched == Panel1 && event->type() == QEvent::Resize)
        keepPinsAtTopRight();
    else if (watched == PaintBox1) {
        switch (event->type()) {
        case QEvent::MouseButtonDblClick:
            PaintBox1DblClick();
            break;
        case QEvent::MouseButtonPress:
            PaintBox1MouseDown(static_cast<const QMouseEvent &>(*event));
            break;
        case QEvent::MouseMove:
            PaintBox1MouseMove(static_cast<const QMouseEvent &>(*event));
            break;
        case QEvent::MouseButtonRelease:
            PaintBox1MouseUp(static_cast<const QMouseEvent &>(*event));
            break;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace lupora
