// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The view: what it shows, its zoom and size, the timer's tick, freeze and lock with their
// notices, window and viewport modes, and showing the window's state in its widgets.
#include "app/AreaInspector.h"
#include "app/MainForm.h"
#include "app/ScreenSharing.h"
#include "app/ViewMenu.h"
#include "app/WindowDocking.h"
#include "controls/ColorReadout.h"
#include "controls/FlickerlessPaintBox.h"
#include "controls/HistoryListBinding.h"
#include "controls/NewScrollBox.h"
#include "controls/StatusBar.h"
#include "controls/WindowTimer.h"
#include "graphics/IntHelpers.h"
#include "magnifier/ZoomSteps.h"
#include "view/ViewSources.h"

#include <QLabel>
#include <QScopeGuard>
#include <QSplitter>
#include <QToolButton>

namespace lupora {

void TForm1::chooseSource(ViewSourceKind source)
{
    m_state.source = source;
    m_areaInspector->forgetArea();
    m_sources->choose(source);
    m_screenSharing->liveViewChosen(m_sources->chosen().isLive());
    updateActions();
}

void TForm1::updateActions()
{
    m_actions.showTicks();
    btnPin->setHidden(!m_state.stayOnTop);
    btnUnPin->setHidden(m_state.stayOnTop);
    if (m_state.zoomPercent != 0) {
        lblZoomPercent->setText(QString::number(m_state.zoomPercent));
        StatusBar1->setPanelText(0, QStringLiteral("Zoom Percent: %1%").arg(m_state.zoomPercent) +
                                        m_viewMenu->statusNote());
    }
    lblHistoryItemIndex->setText(QString::number(m_state.historyIndex));
    // Viewport mode shows the view alone; the history column only while it lists something.
    Panel1->setVisible(!m_state.viewportMode);
    Panel2->setVisible(!m_state.viewportMode && m_history.count() > 0);
    StatusBar1->setVisible(m_state.statusBarShown);
    m_historyList->setItemHeight(m_state.historyItemHeight);
    if (m_crosshairs.isShown() != m_state.crosshairsShown) {
        m_crosshairs.setShown(m_state.crosshairsShown);
        PaintBox1->update();
    }
    if (m_viewMenu->showState(m_actions))
        PaintBox1->update();
    readPicturesAsChosen();
    Timer1->setInterval(m_state.refreshRate);
    // Enabling wakes a resting timer: only a change of the state does that.
    if (const bool ticks = !m_state.frozen && !m_closed; Timer1->isEnabled() != ticks)
        Timer1->setEnabled(ticks);
}

void TForm1::FormResize()
{
    fitViewToScrollBox();
    m_sources->live().wake(); // the view's size or zoom may have changed: the next frame differs
    if (width() != 0 && height() != 0)
        PaintBox1->update();
    m_docking->resized();
}

void TForm1::fitViewToScrollBox()
{
    if (!m_sources->anyChosen())
        return;
    if (m_sources->chosen().isLive()) {
        // Shrinking first lets the scroll bars go, so the view then fills the visible area.
        PaintBox1->resize(0, 0);
        PaintBox1->resize(ScrollBox1->viewport()->size());
        return;
    }
    PaintBox1->resizeToDevice(m_sources->chosen().contentSize(m_state.zoomPercent, {}));
}

void TForm1::SetZoom(int percent, int historyIndex)
{
    // The intermediate sizes of the view are never displayed.
    ScrollBox1->setUpdatesEnabled(false);
    const auto showAgain = qScopeGuard([this] { ScrollBox1->setUpdatesEnabled(true); });

    const int oldZoom = m_state.zoomPercent;
    int zoom = percent;
    ClampInt(zoom, kMinZoomPercent, kMaxZoomPercent);
    m_state.zoomPercent = zoom;
    m_areaInspector->forgetArea();
    m_sources->setZoom(zoom);
    updateActions();

    if (m_sources->chosen().isLive())
        FormResize(); // the next tick captures with the new zoom
    else
        rescaleSelectedEntry(oldZoom, historyIndex);
}

void TForm1::Timer1Timer()
{
    ApplyFormStyle();
    // A still picture needs no ticks: the timer rests until the live desktop wakes it.
    if (!m_sources->chosen().isLive()) {
        Timer1->rest();
        return;
    }
    m_sources->chosen().tick();
}

void TForm1::setViewportMode(bool on)
{
    // Viewport mode shows the view alone; window mode brings the status bar back.
    m_state.viewportMode = on;
    m_state.statusBarShown = !on;
    updateActions();
    // The splitter sits right of the history column.
    if (Panel2->isVisibleTo(this))
        Splitter1->setSizes(
            {m_state.historyColumnWidth, Splitter1->width() - m_state.historyColumnWidth});
    FormResize();
}

void TForm1::PaintBox1MouseMove(QPoint at)
{
    const qreal ratio = PaintBox1->devicePixelRatioF();
    const QPoint device(int(at.x() * ratio), int(at.y() * ratio));
    if (const std::optional<ColorRef> colour = m_sources->chosen().colorAt(device))
        m_currentColor->ShowColor(*colour);
}

void TForm1::actDesktopExecute()
{
    chooseSource(ViewSourceKind::Desktop);
    m_sources->live().restart();
    m_state.frozen = false;
    updateActions();
    FormResize();
    StatusBar1->setColor(palette().color(QPalette::Button));
}

} // namespace lupora
