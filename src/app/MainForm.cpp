// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainForm.h"

#include "app/AppIcon.h"
#include "app/KeyPreview.h"
#include "app/WidgetPlacement.h"
#include "controls/ColorPanel.h"
#include "controls/ColorReadout.h"
#include "controls/FlickerlessPaintBox.h"
#include "controls/HistoryItemDelegate.h"
#include "controls/NewScrollBox.h"
#include "controls/StatusBar.h"
#include "controls/ToggleSpeedButton.h"
#include "controls/WindowTimer.h"
#include "dialogs/ErrorBox.h"
#include "graphics/Bitmap.h"
#include "pictures/PictureStore.h"
#include "platform/Desktop.h"
#include "view/AnimatedPictureView.h"
#include "view/LiveDesktopView.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace lupora {

namespace {

constexpr QSize kDesignedSize{437, 461};
constexpr QSize kMinimumSize{220, 180};
constexpr int kToolBarHeight = 38;
constexpr int kHistoryLabelHeight = 13;
constexpr int kSplitterHandleWidth = 5;
constexpr int kHistoryColumnMinimum = 62;
constexpr int kDefaultTimerInterval = 80;
constexpr int kPinRightMargin = 16;

template<typename T> T *named(T *object, const char *name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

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

    createControls();
    createActions();
    createMenus();
    createTrayIcon();
    FormCreate();

    m_placement = std::make_unique<WidgetPlacement>(this);
    JvFormStorage1.setPlacementTarget(m_placement.get());
    registerStoredProperties();
    new KeyPreview(this, [this](QChar key) { return FormKeyPress(key); });
}

TForm1::~TForm1()
{
    m_thumbnailBuilder->cancel(); // before the thumbnail list it reports to goes
    if (auto error = JvFormStorage1.windowDestroyed())
        qWarning("%s", qPrintable(*error));
}

void TForm1::createControls()
{
    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setCentralWidget(central);

    Panel1 = named(new QWidget(central), "Panel1");
    Panel1->setFixedHeight(kToolBarHeight);
    column->addWidget(Panel1);

    auto makeToggle = [this](const char *name, int left, QStyle::StandardPixmap icon,
                             const char *hint) {
        auto *button = named(new ToggleSpeedButton(Panel1), name);
        button->setGeometry(left, 5, 32, 27);
        button->setIcon(style()->standardIcon(icon));
        if (hint)
            button->setToolTip(QString::fromLatin1(hint));
        return button;
    };
    btnOpenFile = makeToggle("btnOpenFile", 4, QStyle::SP_DirOpenIcon, "Zoom in on a file");
    btnPasteImage = makeToggle("btnPasteImage", 40, QStyle::SP_FileDialogDetailedView, nullptr);
    btnDesktop =
        makeToggle("btnDesktop", 76, QStyle::SP_ComputerIcon, "Zoom anywhere on the desktop");

    pCurrentColor = named(new ColorPanel(Panel1), "pCurrentColor");
    pCurrentColor->setGeometry(116, 7, 25, 25);
    m_currentColor = std::make_unique<ColorReadout>(*this, *pCurrentColor);

    btnPin = named(new QToolButton(Panel1), "btnPin");
    btnPin->setToolTip(QStringLiteral("Click to allow other programs to overlap"));
    btnPin->setIcon(pinIcon(true));
    btnUnPin = named(new QToolButton(Panel1), "btnUnPin");
    btnUnPin->setToolTip(QStringLiteral("Click to keep on top"));
    btnUnPin->setIcon(pinIcon(false));
    btnUnPin->hide();
    for (QToolButton *pin : {btnPin, btnUnPin}) {
        pin->setFixedSize(27, 27);
        pin->setAutoRaise(true);
    }
    Panel1->installEventFilter(this);
    connect(btnPin, &QToolButton::clicked, this, &TForm1::btnPinClick);
    connect(btnUnPin, &QToolButton::clicked, this, &TForm1::btnUnPinClick);

    lblZoomPercent = named(new QLabel(QStringLiteral("lblZoomPercent"), Panel1), "lblZoomPercent");
    lblHistoryItemIndex = named(new QLabel(QStringLiteral("0"), Panel1), "lblHistoryItemIndex");
    btnInc = named(new QPushButton(QStringLiteral("+"), Panel1), "btnInc");
    btnDec = named(new QPushButton(QStringLiteral("-"), Panel1), "btnDec");
    for (QWidget *hidden :
         std::initializer_list<QWidget *>{lblZoomPercent, lblHistoryItemIndex, btnInc, btnDec})
        hidden->hide();
    connect(btnInc, &QPushButton::clicked, this, &TForm1::btnIncClick);
    connect(btnDec, &QPushButton::clicked, this, &TForm1::btnDecClick);

    Splitter1 = named(new QSplitter(Qt::Horizontal, central), "Splitter1");
    Splitter1->setHandleWidth(kSplitterHandleWidth);
    Splitter1->setChildrenCollapsible(false);
    Splitter1->setOpaqueResize(true);
    column->addWidget(Splitter1, 1);

    Panel2 = named(new QWidget(Splitter1), "Panel2");
    Panel2->setMinimumWidth(kHistoryColumnMinimum);
    auto *history = new QVBoxLayout(Panel2);
    history->setContentsMargins(0, 0, 0, 0);
    history->setSpacing(0);
    Label1 = named(new QLabel(QStringLiteral("History"), Panel2), "Label1");
    Label1->setFixedHeight(kHistoryLabelHeight + 4);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    history->addWidget(Label1);
    // The list fills the column below its label.
    lbHistory = named(new QListWidget(Panel2), "lbHistory");
    history->addWidget(lbHistory, 1);
    lbHistory->setContextMenuPolicy(Qt::CustomContextMenu);
    lbHistory->setUniformItemSizes(true);
    m_historyDelegate = new HistoryItemDelegate(
        [this](const QString &path) { return thumbnailToDraw(path); }, lbHistory);
    lbHistory->setItemDelegate(m_historyDelegate);
    m_thumbnailBuilder = new ThumbnailBuilder(this);
    connect(m_thumbnailBuilder, &ThumbnailBuilder::made, this, &TForm1::thumbnailMade);
    // A click shows the entry again (also the one already selected), and so does moving the
    // selection with the keys; the program's own selections call lbHistoryClick themselves.
    connect(lbHistory, &QListWidget::currentRowChanged, this, &TForm1::lbHistoryClick);
    connect(lbHistory, &QListWidget::itemClicked, this, &TForm1::lbHistoryClick);

    ScrollBox1 = named(new TNewScrollBox(Splitter1), "ScrollBox1");
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    PaintBox1 = named(new TFlickerlessPaintBox, "PaintBox1");
    PaintBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    ScrollBox1->setWidget(PaintBox1);
    ScrollBox1->viewport()->installEventFilter(this);
    PaintBox1->installEventFilter(this);
    connect(PaintBox1, &TFlickerlessPaintBox::paintRequested, this, &TForm1::PaintBox1Paint);

    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({m_state.historyColumnWidth, kDesignedSize.width()});
    connect(Splitter1, &QSplitter::splitterMoved, this, [this] {
        m_state.historyColumnWidth = Panel2->width();
        FormResize();
    });

    StatusBar1 = named(new TStatusBar(central), "StatusBar1");
    column->addWidget(StatusBar1);
    connect(
        StatusBar1, &TStatusBar::drawPanel, this,
        [this](QPainter &painter, int, const QRect &rect) { StatusBar1DrawPanel(painter, rect); });

    Timer1 = named(new WindowTimer(this), "Timer1");
    Timer1->setInterval(kDefaultTimerInterval);
    connect(Timer1, &WindowTimer::timeout, this, &TForm1::Timer1Timer);

    m_liveView =
        std::make_unique<LiveDesktopView>(*m_desktop, *PaintBox1, *Timer1, *m_currentColor);
    m_source = m_liveView.get();
    m_liveView->setActive(false); // until the desktop is chosen
    m_fileView = std::make_unique<AnimatedPictureView>(*PaintBox1);
    m_pasteView = std::make_unique<StillPictureView>(*PaintBox1, StillPictureView::SavedAs::Zoomed);
    m_pictures = std::make_unique<PictureStore>(this);
    m_pictures->setObjectName(QStringLiteral("PictureStore"));
    // The window stays usable while a picture loads; the cursor says that one is on its way.
    connect(m_pictures.get(), &PictureStore::busyChanged, this, [](bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
    // The colour under the mouse shows while it moves over the view, pressed or not.
    PaintBox1->setMouseTracking(true);
    connect(ScrollBox1, &TNewScrollBox::OnVerticalScroll, this, &TForm1::StoreScrollPosition);
    connect(ScrollBox1, &TNewScrollBox::OnHorizontalScroll, this, &TForm1::StoreScrollPosition);
}

void TForm1::FormCreate()
{
    m_history.TempFiles.clear();
    // Thumbnail files of runs that ended without their clean-up (a crash) go now.
    RemoveLeftoverThumbnails();
    FSourceBitmap = NewBitmap24();
    FExitRequested = false;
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

void TForm1::keepPinsAtTopRight()
{
    const QPoint topRight(Panel1->width() - kPinRightMargin - btnPin->width(), 4);
    btnPin->move(topRight);
    btnUnPin->move(topRight);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == ScrollBox1->viewport())
            fitViewToScrollBox();
        else if (watched == Panel1)
            keepPinsAtTopRight();
        break;
    case QEvent::MouseButtonDblClick:
        if (watched == PaintBox1)
            PaintBox1DblClick();
        break;
    case QEvent::MouseButtonPress:
        if (watched == PaintBox1)
            PaintBox1MouseDown(static_cast<const QMouseEvent &>(*event));
        break;
    case QEvent::MouseMove:
        if (watched == PaintBox1)
            PaintBox1MouseMove(static_cast<const QMouseEvent &>(*event));
        break;
    case QEvent::MouseButtonRelease:
        if (watched == PaintBox1)
            PaintBox1MouseUp(static_cast<const QMouseEvent &>(*event));
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool TForm1::FormKeyPress(QChar key)
{
    if (key == QLatin1Char('+')) {
        btnIncClick();
        return true;
    }
    if (key == QLatin1Char('-')) {
        btnDecClick();
        return true;
    }
    const QChar lower = key.toLower();
    if (lower == QLatin1Char('f') && m_state.source == ViewSourceKind::Desktop) {
        toggleFreeze();
        return true;
    }
    if (lower == QLatin1Char('l') && m_state.source == ViewSourceKind::Desktop) {
        toggleLock();
        return true;
    }
    if (lower == QLatin1Char('c')) {
        GrabColor();
        return true;
    }
    return false;
}

} // namespace lupora
