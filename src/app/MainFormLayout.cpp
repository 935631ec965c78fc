// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Window and viewport modes, the status bar and its drawn panel, fitting the view, choosing
// what the view shows, and showing the window's state in its widgets.
#include "app/MainForm.h"
#include "app/WindowDocking.h"
#include "controls/FlickerlessPaintBox.h"
#include "controls/HistoryItemDelegate.h"
#include "controls/NewScrollBox.h"
#include "controls/StatusBar.h"
#include "controls/ToggleSpeedButton.h"
#include "controls/WindowTimer.h"
#include "view/AnimatedPictureView.h"
#include "view/LiveDesktopView.h"

#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QSplitter>
#include <QToolButton>

namespace lupora {

void TForm1::FormResize()
{
    fitViewToScrollBox();
    m_liveView->wake(); // the view's size or zoom may have changed: the next frame differs
    if (width() != 0 && height() != 0)
        PaintBox1->update();
    m_docking->resized();
}

void TForm1::fitViewToScrollBox()
{
    if (m_state.source == ViewSourceKind::None)
        return;
    if (m_source->isLive()) {
        // Shrinking first lets the scroll bars go, so the view then fills the visible area.
        PaintBox1->resize(0, 0);
        PaintBox1->resize(ScrollBox1->viewport()->size());
        return;
    }
    resizeViewTo(m_source->contentSize(m_state.zoomPercent, {}));
}

void TForm1::Windowmode1Click()
{
    m_state.viewportMode = false;
    m_state.statusBarShown = true;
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
    m_state.statusBarShown = false;
    updateActions();
    FormResize();
}

void TForm1::PaintBox1DblClick()
{
    if (!m_source->isLive())
        return;
    if (m_state.viewportMode)
        Windowmode1Click();
    else
        Viewportmode1Click();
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

ViewSource *TForm1::sourceOf(ViewSourceKind kind) const
{
    switch (kind) {
    case ViewSourceKind::Desktop:
        return m_liveView.get();
    case ViewSourceKind::File:
        return m_fileView.get();
    case ViewSourceKind::Paste:
        return m_pasteView.get();
    case ViewSourceKind::None:
        break;
    }
    return nullptr;
}

void TForm1::chooseSource(ViewSourceKind source)
{
    m_state.source = source;
    // Passing between two sources (none chosen), the view keeps what it shows.
    if (ViewSource *chosen = sourceOf(source)) {
        for (ViewSourceKind kind :
             {ViewSourceKind::Desktop, ViewSourceKind::File, ViewSourceKind::Paste})
            sourceOf(kind)->setChosen(sourceOf(kind) == chosen);
        m_source = chosen;
    }
    updateActions();
}

void TForm1::updateActions()
{
    // The three source toggles form one group with the menu's items: the chosen source's is
    // down, the others up.
    const std::pair<ToggleSpeedButton *, ViewSourceKind> toggles[] = {
        {btnOpenFile, ViewSourceKind::File},
        {btnPasteImage, ViewSourceKind::Paste},
        {btnDesktop, ViewSourceKind::Desktop}};
    for (const auto &[toggle, kind] : toggles)
        toggle->setDown(kind == m_state.source);
    m_actions.showTicks();
    btnPin->setHidden(!m_state.stayOnTop);
    btnUnPin->setHidden(m_state.stayOnTop);
    if (m_state.zoomPercent != 0)
        lblZoomPercent->setText(QString::number(m_state.zoomPercent));
    lblHistoryItemIndex->setText(QString::number(m_state.historyIndex));
    // Viewport mode shows the view alone; the history column only while it lists something.
    Panel1->setVisible(!m_state.viewportMode);
    Panel2->setVisible(!m_state.viewportMode && m_history.count() > 0);
    StatusBar1->setVisible(m_state.statusBarShown);
    if (m_historyDelegate->itemHeight() != m_state.historyItemHeight) {
        m_historyDelegate->setItemHeight(m_state.historyItemHeight);
        lbHistory->doItemsLayout(); // every entry drawn again at the new height
    }
    if (m_crosshairs.isShown() != m_state.crosshairsShown) {
        m_crosshairs.setShown(m_state.crosshairsShown);
        PaintBox1->update();
    }
    Timer1->setInterval(m_state.refreshRate);
    // Enabling wakes a resting timer: only a change of the state does that.
    if (const bool ticks = !m_state.frozen && !m_closed; Timer1->isEnabled() != ticks)
        Timer1->setEnabled(ticks);
}

void TForm1::actDesktopExecute()
{
    chooseSource(ViewSourceKind::Desktop);
    m_liveView->restart();
    m_state.frozen = false;
    updateActions();
    FormResize();
    StatusBar1->setColor(palette().color(QPalette::Button));
}

} // namespace lupora
