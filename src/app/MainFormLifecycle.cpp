// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The main window's life cycle: what is applied once the stored settings are read, the
// stay-on-top style, hiding to the notification area, and the clean-up when it closes.
#include "app/MainForm.h"
#include "app/TrayHiding.h"
#include "controls/StayOnTop.h"
#include "dialogs/ErrorBox.h"
#include "magnifier/ZoomSteps.h"
#include "pictures/ClipboardPictures.h"
#include "view/ViewSources.h"

#include <QCloseEvent>

namespace lupora {

void TForm1::JvFormStorage1RestorePlacement()
{
    if (FStyleApplied)
        return;
    chooseSource(m_state.source); // as the stored toggles have it
    SetZoom(m_settings.storedZoom().value_or(kDefaultZoomPercent), -1);

    setViewportMode(m_state.viewportMode);
    FormResize();
    m_history.setReading(m_state.useColorProfiles, m_state.applyOrientation);
    m_history.rebuild(m_state.saveHistory, m_state.zoomPercent);
    updateActions();
    // Pictures that no entry lists any more (a paste cut short by a kill, the entries of a
    // history another instance ended without) go; a folder that is not private stays as it is.
    if (const TemporaryPictures::Sweep sweep = m_history.removeOrphanedPictures();
        !sweep.refusal.isEmpty())
        qWarning("%s", qPrintable(sweep.refusal));

    const int selected = m_state.historyIndex;
    if (selected <= m_history.count()) {
        m_history.select(selected < m_history.count() ? selected : -1);
        lbHistoryClick();
    }

    if (m_state.source == ViewSourceKind::None)
        chooseSource(ViewSourceKind::Desktop);
    // Pasted pictures show on only while the clipboard holds a picture, which its owner says in
    // its own time (the first answer comes from the event loop, after this).
    if (m_state.source == ViewSourceKind::Paste)
        connect(
            m_clipboard.get(), &ClipboardPictures::answered, this,
            [this] {
                if (m_state.source == ViewSourceKind::Paste && !m_clipboard->holdsPicture())
                    actDesktopExecute();
            },
            Qt::SingleShotConnection);
}

void TForm1::ApplyFormStyle()
{
    if (FStyleApplied)
        return;
    setStaysOnTop(*this, m_state.stayOnTop);
    FStyleApplied = true;
}

void TForm1::pinOnTop(bool onTop)
{
    const QRect bounds = geometry();
    m_state.stayOnTop = onTop;
    setStaysOnTop(*this, onTop);
    updateActions();
    setGeometry(bounds);
}

void TForm1::Stayontop1Click()
{
    pinOnTop(!m_state.stayOnTop);
    setViewportMode(m_state.viewportMode);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    if (m_closed || !FormCloseQuery()) {
        event->setAccepted(m_closed);
        return;
    }
    if (std::optional<QString> error = JvFormStorage1.closeAccepted())
        showErrorBox(this, *error);
    m_closed = true;
    FormClose();
    event->accept();
    emit closedForGood();
}

bool TForm1::FormCloseQuery()
{
    if (!m_state.closeToTray || FExitRequested)
        return true;
    m_tray->hideWindow(); // if the notification area goes away, the window comes back
    FCloseToTraySaved = m_state.closeToTray;
    return false;
}

void TForm1::Exit1Click()
{
    FExitRequested = true;
    close();
}

void TForm1::RestoreFromTray()
{
    show();
    raise();
    activateWindow();
    m_tray->windowBack();
    m_state.closeToTray = FCloseToTraySaved;
    updateActions();
    lbHistoryClick();
}

void TForm1::FormClose()
{
    updateActions(); // closed: the timer stops
    m_tray->windowBack();
    // Pasted pictures stay on disk while the saved history refers to them.
    m_history.shutDown(m_state.saveHistory);
    m_sources->live().release();
}

} // namespace lupora
