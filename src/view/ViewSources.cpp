// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ViewSources.h"

namespace lupora {

// Holds the three sources side by side and points m_chosen at the one that answers. The zoom goes
// to all three, so a source chosen later already has the current one.
ViewSources::ViewSources(Desktop &desktop, TFlickerlessPaintBox &view, WindowTimer &timer,
                         ColorReadout &readout, const ViewOverlays &overlays)
    : m_live(desktop, view, timer, readout, overlays), m_file(view, overlays),
      m_paste(view, StillPictureView::SavedAs::Zoomed, overlays)
{
    m_live.setChosen(false); // until the desktop is chosen
}

ViewSource *ViewSources::of(ViewSourceKind kind)
{
    switch (kind) {
    case ViewSourceKind::Desktop:
        return &m_live;
    case ViewSourceKind::File:
        return &m_file;
    case ViewSourceKind::Paste:
        return &m_paste;
    case ViewSourceKind::None:
        break;
    }
    return nullptr;
}

void ViewSources::choose(ViewSourceKind kind)
{
    m_anyChosen = kind != ViewSourceKind::None;
    ViewSource *picked = of(kind);
    // With None no source is told anything, so only anyChosen() changes.
    if (!picked)
        return;
    // The order is fixed, so the new source can be woken before the old one rests: from paste to
    // live, m_live hears true before m_paste hears false.
    for (ViewSource *source :
         {static_cast<ViewSource *>(&m_live), static_cast<ViewSource *>(&m_file),
          static_cast<ViewSource *>(&m_paste)})
        source->setChosen(source == picked);
    m_chosen = picked;
}

void ViewSources::setZoom(int percent)
{
    m_live.setZoom(percent);
    m_file.setZoom(percent);
    m_paste.setZoom(percent);
}

} // namespace lupora
