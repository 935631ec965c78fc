// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The timer's tick and the view's paint, handed to what the view shows; freeze and lock with
// their notices; the refresh rate.
#include "app/MainForm.h"
#include "controls/StatusBar.h"
#include "controls/WindowTimer.h"
#include "dialogs/InputQuery.h"
#include "view/LiveDesktopView.h"

#include <QAction>

namespace lupora {

void TForm1::Timer1Timer()
{
    ApplyFormStyle();
    // A still picture needs no ticks: the timer rests until the live desktop wakes it.
    if (!m_source->isLive()) {
        Timer1->rest();
        return;
    }
    m_source->tick();
}

void TForm1::PaintBox1Paint(QPainter &painter, const QRect &dirty)
{
    m_source->paint(painter, dirty);
}

const QImage &TForm1::viewBitmap()
{
    return m_source->viewBitmap();
}

bool TForm1::toggleFreeze()
{
    if (!m_source->isLive())
        return false;
    m_state.frozen = !m_state.frozen;
    StatusBar1->setColor(palette().color(m_state.frozen ? QPalette::Highlight : QPalette::Button));
    StatusBar1->setPanelText(1, m_state.frozen ? QStringLiteral("Frozen Image") : QString());
    return true;
}

bool TForm1::toggleLock()
{
    if (!m_source->isLive())
        return false;
    if (!m_liveView->isLocked()) {
        m_liveView->lock();
        StatusBar1->setColor(palette().color(QPalette::Highlight));
        StatusBar1->setPanelText(1, QStringLiteral("Locked Image"));
    } else {
        m_liveView->unlock();
        StatusBar1->setColor(palette().color(QPalette::Button));
        StatusBar1->setPanelText(1, QString());
    }
    return true;
}

void TForm1::Settings1Click()
{
    m_actions.action("RefreshRate1")
        ->setText(QStringLiteral("Refresh Rate : %1ms").arg(m_state.refreshRate));
}

void TForm1::RefreshRate1Click()
{
    const QString answer =
        InputQuery(this, QStringLiteral("Change Refresh Rate"), QStringLiteral("Milliseconds"),
                   QString::number(m_state.refreshRate));
    // A negative period is taken as unsigned, which is so long that the view stops.
    if (const std::optional<int> period = parseTypedInteger(answer))
        m_state.refreshRate = static_cast<std::uint32_t>(*period);
}

} // namespace lupora
