// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AreaInspector.h"

#include "color/AreaStatistics.h"
#include "controls/AreaMarking.h"
#include "controls/FlickerlessPaintBox.h"
#include "dialogs/AreaStatisticsPanel.h"
#include "view/ViewSource.h"

#include <QApplication>

#include <utility>

namespace lupora {

AreaInspector::AreaInspector(TFlickerlessPaintBox &view, ViewOverlays &overlays,
                             ChosenSource chosen, GrabColor grab)
    : QObject(&view), m_view(view), m_chosen(std::move(chosen)), m_grab(std::move(grab))
{
    overlays.add(m_outline);
    new AreaMarking(
        view, [this](const QRect &area) { mark(area); },
        [this](const QRect &area) { measure(area); });
}

void AreaInspector::mark(const QRect &area)
{
    // The outline runs along the borders of the magnified pixels the area takes in.
    const QRect shownAt = m_chosen().pixelsIn(area).shownAt;
    m_outline.setArea(shownAt.isEmpty() ? area : shownAt);
    m_view.update();
}

void AreaInspector::measure(const QRect &area)
{
    const ViewSource::Pixels pixels = m_chosen().pixelsIn(area);
    std::optional<AreaStatistics> stats = measureArea(pixels.picture, pixels.area);
    if (!stats) {
        forgetArea();
        QApplication::beep(); // nothing shown there
        return;
    }
    // Told where the screen or the picture has them, as the status bar tells pixels.
    stats->area.translate(pixels.origin);
    stats->darkestAt += pixels.origin;
    stats->brightestAt += pixels.origin;
    const bool first = !m_panel;
    if (first) {
        m_panel = new AreaStatisticsPanel(m_view.window(), m_grab);
        connect(m_panel, &QDialog::finished, this, &AreaInspector::forgetArea);
    }
    m_panel->show(*stats);
    if (first) // where the user moves it later, it stays
        m_panel->placeBeside(*m_view.window());
}

void AreaInspector::forgetArea()
{
    if (!m_outline.area())
        return;
    m_outline.setArea(std::nullopt);
    m_view.update();
}

} // namespace lupora
