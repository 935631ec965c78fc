// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Window and viewport modes, the status bar and its drawn panel, fitting the view, docking to
// a screen edge, snapping to the work area's edges, and choosing the desktop source.
#include "app/MainForm.h"
#include "controls/FlickerlessPaintBox.h"
#include "controls/HistoryItemDelegate.h"
#include "controls/NewScrollBox.h"
#include "controls/StatusBar.h"
#include "controls/ToggleSpeedButton.h"
#include "controls/WindowTimer.h"
#include "magnifier/EdgeSnap.h"
#include "platform/MonitorGeometry.h"
#include "view/AnimatedPictureView.h"
#include "view/LiveDesktopView.h"

#include <QAction>
#include <QGuiApplication>
#include <QListView>
#include <QPainter>
#include <QScreen>
#include <QSplitter>
#include <QToolButton>
#include <QWindow>

namespace lupora {

namespace {

// The monitor that shows most of `outer`, a frame in the toolkit's coordinates.
std::optional<MonitorArea> monitorShowing(const QRect &outer)
{
    const MonitorGeometry monitors = MonitorGeometry::current();
    if (const MonitorArea *monitor = monitors.nearestToLogical(outer))
        return *monitor;
    return std::nullopt;
}

} // namespace

void TForm1::FormResize()
{
    fitViewToScrollBox();
    m_liveView->wake(); // the view's size or zoom may have changed: the next frame differs
    if (width() != 0 && height() != 0)
        PaintBox1->update();
    // The normal size is kept as the client size: the window manager reports the frame
    // around it late, so only the client size comes back exactly. A window as high or as wide
    // as its own monitor is docked that way, not sized by the user.
    const QRect outer = frameGeometry();
    if (const std::optional<MonitorArea> monitor = monitorShowing(outer)) {
        if (monitor->logical.height() != outer.height())
            FNormalHeight = height();
        if (monitor->logical.width() != outer.width())
            FNormalWidth = width();
    }
}

void TForm1::fitViewToScrollBox()
{
    if (m_state.source == ViewSourceKind::Desktop) {
        // Shrinking first lets the scroll bars go, so the view then fills the visible area.
        PaintBox1->resize(0, 0);
        PaintBox1->resize(ScrollBox1->viewport()->size());
        return;
    }
    if (m_state.source != ViewSourceKind::None)
        resizeViewTo(m_source->contentSize(m_state.zoomPercent, {}));
}

void TForm1::Windowmode1Click()
{
    m_state.viewportMode = false;
    ViewStatusBar1->setChecked(true);
    updateActions();
    // The splitter sits right of the history column.
    if (Panel2->isVisibleTo(this))
        Splitter1->setSizes(
            {m_state.historyColumnWidth, Splitter1->width() - m_state.historyColumnWidth});
    FormResize();
}

void TForm1::Viewportmode1Click()
{
    m_state.viewportMode = true;
    ViewStatusBar1->setChecked(false);
    updateActions();
    FormResize();
}

void TForm1::PaintBox1DblClick()
{
    if (m_state.source != ViewSourceKind::Desktop)
        return;
    if (m_state.viewportMode)
        Windowmode1Click();
    else
        Viewportmode1Click();
}

void TForm1::ViewStatusBar1Click()
{
    updateActions();
    FormResize();
}

void TForm1::setOuterGeometry(const QRect &outer)
{
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    setGeometry(outer.adjusted(client.left() - frame.left(), client.top() - frame.top(),
                               client.right() - frame.right(), client.bottom() - frame.bottom()));
}

void TForm1::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    // Only a window on screen knows its frame; a maximized or minimized one stays where the
    // window manager put it.
    const QWindow *native = windowHandle();
    if (!native || !native->isVisible() || windowState() != Qt::WindowNoState)
        return;
    // The monitor the window is on now: screen() still names the one it left until after this
    // event.
    const QRect outer = frameGeometry();
    const std::optional<MonitorArea> monitor = monitorShowing(outer);
    if (!monitor)
        return;
    const QPoint snapped = snappedToEdges(outer, monitor->logicalWorkArea);
    if (snapped != outer.topLeft())
        move(snapped);
}

void TForm1::dockTo(DockEdge edge)
{
    if (m_state.dockEdge == DockEdge::None && edge != DockEdge::None) {
        // Keep following the work area while docked (panels appear, screens change).
        if (QScreen *current = screen())
            connect(current, &QScreen::availableGeometryChanged, this, &TForm1::redock,
                    Qt::UniqueConnection);
    }
    m_state.dockEdge = edge;
    redock();
    if (edge == DockEdge::Top || edge == DockEdge::Bottom)
        FNormalHeight = height();
    else
        FNormalWidth = width();
}

void TForm1::redock()
{
    QScreen *current = screen();
    if (m_state.dockEdge == DockEdge::None || !current)
        return;
    setOuterGeometry(
        dockedGeometry(m_state.dockEdge, current->availableGeometry(), frameGeometry()));
}

void TForm1::None1Click()
{
    if (QScreen *current = screen())
        disconnect(current, &QScreen::availableGeometryChanged, this, &TForm1::redock);
    m_state.dockEdge = DockEdge::None;
    resize(width(), FNormalHeight);
    resize(FNormalWidth, FNormalHeight);
}

void TForm1::StatusBar1DrawPanel(QPainter &painter, const QRect &rect)
{
    const QColor background = StatusBar1->color();
    painter.fillRect(rect, background);
    const bool plain = background == palette().color(QPalette::Button);
    painter.setPen(palette().color(plain ? QPalette::ButtonText : QPalette::HighlightedText));
    painter.setClipRect(rect);
    const QRect text = rect.adjusted(2, 0, 0, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     StatusBar1->panelText(1));
}

void TForm1::chooseSource(ViewSourceKind source)
{
    m_state.source = source;
    // The live desktop idles and a file's animation stops while another source is chosen.
    m_liveView->setActive(source == ViewSourceKind::Desktop);
    if (source != ViewSourceKind::File && source != ViewSourceKind::None)
        m_fileView->stop();
    switch (source) {
    case ViewSourceKind::Desktop:
        m_source = m_liveView.get();
        break;
    case ViewSourceKind::File:
        m_source = m_fileView.get();
        break;
    case ViewSourceKind::Paste:
        m_source = m_pasteView.get();
        break;
    case ViewSourceKind::None: // passing between two sources: the view keeps what it shows
        break;
    }
    updateActions();
}

ToggleSpeedButton *TForm1::toggleOf(ViewSourceKind source) const
{
    switch (source) {
    case ViewSourceKind::File:
        return btnOpenFile;
    case ViewSourceKind::Paste:
        return btnPasteImage;
    case ViewSourceKind::Desktop:
        return btnDesktop;
    case ViewSourceKind::None:
        break;
    }
    return nullptr;
}

void TForm1::updateActions()
{
    // The three source toggles form one group: the chosen source's is down, the others up.
    for (ToggleSpeedButton *toggle : {btnOpenFile, btnPasteImage, btnDesktop})
        toggle->setDown(toggle == toggleOf(m_state.source));
    // The menu ticks the same source as the toggles.
    actOpenFile->setChecked(m_state.source == ViewSourceKind::File);
    actPasteImage->setChecked(m_state.source == ViewSourceKind::Paste);
    actDesktop->setChecked(m_state.source == ViewSourceKind::Desktop);
    btnPin->setHidden(!m_state.stayOnTop);
    btnUnPin->setHidden(m_state.stayOnTop);
    Stayontop1->setChecked(m_state.stayOnTop);
    Windowmode1->setChecked(!m_state.viewportMode);
    Viewportmode1->setChecked(m_state.viewportMode);
    MinimizetoTray1->setChecked(m_state.closeToTray);
    // Viewport mode shows the view alone; the history column only while it lists something.
    Panel1->setVisible(!m_state.viewportMode);
    Panel2->setVisible(!m_state.viewportMode && m_history.count() > 0);
    StatusBar1->setVisible(ViewStatusBar1->isChecked());
    if (m_historyDelegate->itemHeight() != m_state.historyItemHeight) {
        m_historyDelegate->setItemHeight(m_state.historyItemHeight);
        lbHistory->doItemsLayout(); // every entry drawn again at the new height
    }
    Timer1->setEnabled(!m_state.frozen && !m_closed);
}

void TForm1::actDesktopExecute()
{
    UncheckGroup(2);
    actDesktop->setChecked(true);
    chooseSource(ViewSourceKind::Desktop);
    m_liveView->restart();
    m_state.frozen = false;
    updateActions();
    FormResize();
    FDesktopWasDown = m_state.source == ViewSourceKind::Desktop;
    StatusBar1->setColor(palette().color(QPalette::Button));
}

} // namespace lupora
