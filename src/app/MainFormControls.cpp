// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainFormControls.h"

#include "controls/AppIcon.h"
#include "controls/ColorPanel.h"
#include "controls/FlickerlessPaintBox.h"
#include "controls/Named.h"
#include "controls/NewScrollBox.h"
#include "controls/StatusBar.h"
#include "controls/ToggleSpeedButton.h"
#include "controls/WindowTimer.h"

#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>

namespace lupora {

namespace {

// Toggles are 27 high from y = 5, so they end at 32 inside the 38-pixel bar.
constexpr int kToolBarHeight = 38;
constexpr int kHistoryLabelHeight = 13;
constexpr int kSplitterHandleWidth = 5;
constexpr int kHistoryColumnMinimum = 62;
constexpr int kPinRightMargin = 16;
constexpr int kDesignedViewWidth = 437;

} // namespace

// Builds the tree from the top down: tool bar, splitter and status bar stacked in one column, with
// the history column and the view inside the splitter. Each parent has to exist before its
// children, and the pointers are null until this has run, so it must come before any other use of
// the struct.
void MainFormControls::setupUi(QMainWindow &window, int historyColumnWidth)
{
    auto *central = new QWidget(&window);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    window.setCentralWidget(central);

    Panel1 = named(new QWidget(central), "Panel1");
    Panel1->setFixedHeight(kToolBarHeight);
    column->addWidget(Panel1);

    // The tool bar has no layout, so buttons get fixed places: 32 wide at a step of 36, which
    // leaves gaps of 4 (4 to 36, 40 to 72, 76 to 108). The lambda reads Panel1, which must already
    // be set.
    auto makeToggle = [this, &window](const char *name, int left, QStyle::StandardPixmap icon,
                                      const char *hint) {
        auto *button = named(new ToggleSpeedButton(Panel1), name);
        button->setGeometry(left, 5, 32, 27);
        button->setIcon(window.style()->standardIcon(icon));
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

    btnPin = named(new QToolButton(Panel1), "btnPin");
    btnPin->setToolTip(QStringLiteral("Click to allow other programs to overlap"));
    btnPin->setIcon(pinIcon(true));
    btnUnPin = named(new QToolButton(Panel1), "btnUnPin");
    btnUnPin->setToolTip(QStringLiteral("Click to keep on top"));
    btnUnPin->setIcon(pinIcon(false));
    // Both pins share one spot, so only one may show at a time; updateActions() later swaps them
    // to follow stayOnTop.
    btnUnPin->hide();
    for (QToolButton *pin : {btnPin, btnUnPin}) {
        pin->setFixedSize(27, 27);
        pin->setAutoRaise(true);
    }

    // Hidden: the zoom and the selected entry as the design's labels show them, and the keys'
    // buttons.
    lblZoomPercent = named(new QLabel(QStringLiteral("lblZoomPercent"), Panel1), "lblZoomPercent");
    lblHistoryItemIndex = named(new QLabel(QStringLiteral("0"), Panel1), "lblHistoryItemIndex");
    btnInc = named(new QPushButton(QStringLiteral("+"), Panel1), "btnInc");
    btnDec = named(new QPushButton(QStringLiteral("-"), Panel1), "btnDec");
    for (QWidget *hidden :
         std::initializer_list<QWidget *>{lblZoomPercent, lblHistoryItemIndex, btnInc, btnDec})
        hidden->hide();

    Splitter1 = named(new QSplitter(Qt::Horizontal, central), "Splitter1");
    Splitter1->setHandleWidth(kSplitterHandleWidth);
    Splitter1->setChildrenCollapsible(false);
    Splitter1->setOpaqueResize(true);
    // The stretch of 1 gives the splitter all the height that the two bars leave.
    column->addWidget(Splitter1, 1);

    // A splitter takes its children in order of creation: Panel2 becomes index 0 and ScrollBox1
    // index 1, which the stretch factors and sizes below rely on.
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
    lbHistory = named(new QListView(Panel2), "lbHistory");
    history->addWidget(lbHistory, 1);
    lbHistory->setContextMenuPolicy(Qt::CustomContextMenu);
    // The list may measure one row and apply it to all, so a new item height has to hold for every
    // entry and be followed by a fresh layout, as updateActions() does.
    lbHistory->setUniformItemSizes(true);
    lbHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);

    ScrollBox1 = named(new TNewScrollBox(Splitter1), "ScrollBox1");
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    // Made without a parent, since setWidget() below hands it to the scroll box.
    PaintBox1 = named(new TFlickerlessPaintBox, "PaintBox1");
    PaintBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The colour under the mouse shows while it moves over the view, pressed or not.
    PaintBox1->setMouseTracking(true);
    ScrollBox1->setWidget(PaintBox1);

    // When the window is resized, the view takes the change and the history column keeps its
    // width.
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    // These act as proportions if their sum differs from the splitter's real width, and Panel2's
    // minimum of 62 still holds.
    Splitter1->setSizes({historyColumnWidth, kDesignedViewWidth});

    StatusBar1 = named(new TStatusBar(central), "StatusBar1");
    column->addWidget(StatusBar1);

    Timer1 = named(new WindowTimer(&window), "Timer1");
}

// Needs calling after setupUi() and whenever the bar's width changes, as no layout moves the pins.
// With a bar 500 wide, the left edge is 500 - 16 - 27 = 457. Both pins move, including the hidden
// one, so that swapping them causes no jump.
void MainFormControls::keepPinsAtTopRight()
{
    const QPoint topRight(Panel1->width() - kPinRightMargin - btnPin->width(), 4);
    btnPin->move(topRight);
    btnUnPin->move(topRight);
}

} // namespace lupora
