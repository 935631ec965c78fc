// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The main window's life cycle: what is applied once the stored settings are read, the
// stay-on-top style, hiding to the notification area, and the clean-up when it closes.
#include "app/MainForm.h"
#include "controls/TrayPresence.h"
#include "dialogs/ErrorBox.h"
#include "magnifier/ZoomSteps.h"
#include "view/LiveDesktopView.h"

#include <QCloseEvent>
#include <QSystemTrayIcon>
#include <QWindow>

namespace lupora {

StoredHistoryLists TForm1::storedHistoryLists()
{
    return {[this](const QStringList &stored) { return m_history.recordDetailsToStore(stored); },
            [this](const QStringList &lines) { m_history.restoreRecordDetails(lines); },
            [this](const QStringList &stored) {
                return m_state.saveHistory ? m_history.entriesToStore(stored) : QStringList();
            },
            // Rebuilt and shown after the restore.
            [this](const QStringList &lines) { m_history.restoreEntries(lines); }};
}

void TForm1::JvFormStorage1RestorePlacement()
{
    if (FStyleApplied)
        return;
    chooseSource(m_state.source); // as the stored toggles have it
    SetZoom(m_settings.storedZoom().value_or(kDefaultZoomPercent), -1);

    if (m_state.viewportMode)
        Viewportmode1Click();
    else
        Windowmode1Click();
    FormResize();
    RebuildHistory();
    // Pictures that no entry lists any more (a paste cut short by a kill, the entries of a
    // history another instance ended without) go once they are old enough to be nobody's.
    m_history.removeOrphanedPictures();

    const int selected = m_state.historyIndex;
    if (selected <= m_history.count()) {
        selectHistoryRow(selected < m_history.count() ? selected : -1);
        lbHistoryClick();
    }

    if (m_state.source == ViewSourceKind::None ||
        (m_state.source == ViewSourceKind::Paste && !clipboardHoldsPicture()))
        chooseSource(ViewSourceKind::Desktop);
}

void TForm1::JvFormStorage1SavePlacement()
{
    // Lines of pictures that are gone (cleared pasted pictures, deleted files) are not kept.
    m_history.dropDetailsOfMissingPictures();
}

void TForm1::ApplyFormStyle()
{
    if (FStyleApplied)
        return;
    setStaysOnTop(m_state.stayOnTop);
    FStyleApplied = true;
}

void TForm1::setStaysOnTop(bool onTop)
{
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (flags == windowFlags())
        return;
    // Changing the widget's flags would hide and re-create the window; telling the window
    // system directly switches the style in place, without moving or resizing anything.
    if (QWindow *handle = windowHandle()) {
        overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        setWindowFlags(flags);
    }
}

void TForm1::btnPinClick()
{
    const QRect bounds = geometry();
    m_state.stayOnTop = false;
    setStaysOnTop(false);
    updateActions();
    setGeometry(bounds);
}

void TForm1::btnUnPinClick()
{
    const QRect bounds = geometry();
    m_state.stayOnTop = true;
    setStaysOnTop(true);
    updateActions();
    setGeometry(bounds);
}

void TForm1::Stayontop1Click()
{
    if (m_state.stayOnTop)
        btnPinClick();
    else
        btnUnPinClick();
    if (m_state.viewportMode)
        Viewportmode1Click();
    else
        Windowmode1Click();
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
    hideToTray();
    FCloseToTraySaved = m_state.closeToTray;
    return false;
}

void TForm1::hideToTray()
{
    // Without a notification area a hidden window could never be brought back: minimize it.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        showMinimized();
        return;
    }
    hide();
    JvTrayIcon1->show();
    m_trayPresence->startWatching(); // if the area goes away, the window comes back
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
    JvTrayIcon1->hide();
    m_trayPresence->stopWatching();
    m_state.closeToTray = FCloseToTraySaved;
    updateActions();
    lbHistoryClick();
}

void TForm1::FormClose()
{
    updateActions(); // closed: the timer stops
    JvTrayIcon1->hide();
    // Pasted pictures stay on disk while the saved history refers to them.
    m_history.shutDown(m_state.saveHistory);
    m_liveView->release();
    FSourceBitmap = QImage();
}

} // namespace lupora
