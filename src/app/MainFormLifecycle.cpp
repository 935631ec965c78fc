// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The main window's life cycle: the stored settings and what is re-applied after reading them,
// the stay-on-top style, hiding to the notification area, and the clean-up when it closes.
#include "app/MainForm.h"
#include "controls/FlickerlessPaintBox.h"
#include "controls/ToggleSpeedButton.h"
#include "controls/TrayPresence.h"
#include "controls/WindowTimer.h"
#include "dialogs/ErrorBox.h"
#include "dialogs/InputQuery.h"
#include "magnifier/ZoomSteps.h"
#include "view/LiveDesktopView.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QSystemTrayIcon>
#include <QToolButton>
#include <QWindow>

#include <cstdint>
#include <limits>

namespace lupora {

namespace {

constexpr int kLargestHistoryColumn = 4096;
constexpr int kLargestHistoryRow = 1024;

} // namespace

void TForm1::registerStoredProperties()
{
    FormStorage &s = JvFormStorage1;
    auto addTick = [&s](const char *name, QAction *item) {
        s.addBoolean(
            QLatin1String(name), [item] { return item->isChecked(); },
            [item](bool ticked) { item->setChecked(ticked); });
    };
    auto addDown = [this, &s](const char *name, ViewSourceKind source) {
        s.addBoolean(
            QLatin1String(name), [this, source] { return m_state.source == source; },
            [this, source](bool down) {
                if (down)
                    chooseSource(source);
                else if (m_state.source == source)
                    chooseSource(ViewSourceKind::None);
            });
    };
    // A flag of the window's state, stored under a widget's key as it is or inverted: the two
    // pins and the two mode items each store one flag their own way.
    auto addFlag = [this, &s](const char *name, bool &flag, bool inverted) {
        s.addBoolean(
            QLatin1String(name), [&flag, inverted] { return flag != inverted; },
            [this, &flag, inverted](bool stored) {
                flag = stored != inverted;
                updateActions();
            });
    };
    // A number that only makes sense within bounds: a value outside them is skipped.
    auto addBounded = [&s](const char *name, int &value, int lowest, int highest) {
        s.addInteger(
            QLatin1String(name), [&value] { return value; },
            [&value, lowest, highest](qint64 stored) {
                if (stored < lowest || stored > highest)
                    return false;
                value = static_cast<int>(stored);
                return true;
            });
    };
    // A number kept as a hidden label's caption: stored as the text the label shows, read back
    // as typed (text that is no number gives `fallback`).
    auto addCaption = [&s](const char *name, int &value, int fallback, QLabel *label) {
        s.addText(
            QLatin1String(name), [&value] { return QString::number(value); },
            [&value, fallback, label](const QString &text) {
                value = parseTypedInteger(text).value_or(fallback);
                label->setText(QString::number(value));
            });
    };

    addTick("SaveHistory1.Checked", SaveHistory1);
    addFlag("Windowmode1.Checked", m_state.viewportMode, true);
    addFlag("Viewportmode1.Checked", m_state.viewportMode, false);
    // The zoom is read back from its caption by the restore step, which alone knows whether one
    // was stored at all (a window whose settings are not applied keeps no zoom).
    s.addText(
        QStringLiteral("lblZoomPercent.Caption"), [this] { return lblZoomPercent->text(); },
        [this](const QString &text) { lblZoomPercent->setText(text); });
    addFlag("btnUnPin.Visible", m_state.stayOnTop, true);
    addFlag("btnPin.Visible", m_state.stayOnTop, false);
    addTick("ViewStatusBar1.Checked", ViewStatusBar1);
    addTick("ViewCrosshairs1.Checked", ViewCrosshairs1);
    addTick("SmallThumbnails1.Checked", SmallThumbnails1);
    addTick("MediumThumbnails1.Checked", MediumThumbnails1);
    addTick("LargeThumbnails1.Checked", LargeThumbnails1);
    addDown("btnOpenFile.Down", ViewSourceKind::File);
    addDown("btnDesktop.Down", ViewSourceKind::Desktop);
    addDown("btnPasteImage.Down", ViewSourceKind::Paste);
    addCaption("lblHistoryItemIndex.Caption", m_state.historyIndex, -1, lblHistoryItemIndex);
    addBounded("Panel2.Width", m_state.historyColumnWidth, 0, kLargestHistoryColumn);
    s.addInteger(
        QStringLiteral("Timer1.Interval"), [this] { return Timer1->interval(); },
        [this](qint64 period) {
            // Stored as typed: a negative period is kept as its unsigned value.
            if (period < std::numeric_limits<std::int32_t>::min() ||
                period > std::numeric_limits<std::uint32_t>::max())
                return false;
            Timer1->setInterval(static_cast<std::uint32_t>(period));
            return true;
        });
    // The history and its lines merge with what another instance may have stored meanwhile.
    s.addMergedList(
        QStringLiteral("RecordDetails.Strings"),
        [this](const QStringList &stored) { return m_history.recordDetailsToStore(stored); },
        [this](const QStringList &lines) { m_history.restoreRecordDetails(lines); });
    addBounded("lbHistory.ItemHeight", m_state.historyItemHeight, 1, kLargestHistoryRow);
    addFlag("MinimizetoTray1.Checked", m_state.closeToTray, false);
    s.addMergedList(
        QStringLiteral("lbHistory.Items"),
        [this](const QStringList &stored) {
            if (!SaveHistory1->isChecked())
                return QStringList();
            return m_history.entriesToStore(stored);
        },
        // Rebuilt and shown after the restore.
        [this](const QStringList &lines) { m_history.restoreEntries(lines); });

    s.onRestorePlacement = [this] { JvFormStorage1RestorePlacement(); };
    s.onSavePlacement = [this] { JvFormStorage1SavePlacement(); };
}

void TForm1::JvFormStorage1RestorePlacement()
{
    if (FStyleApplied)
        return;
    SetZoom(parseTypedInteger(lblZoomPercent->text()).value_or(kDefaultZoomPercent), -1);
    CheckZoomMenuItems();

    if (m_state.viewportMode)
        Viewportmode1Click();
    else
        Windowmode1Click();
    updateActions();
    ViewStatusBar1Click();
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

    FDesktopWasDown = m_state.source == ViewSourceKind::Desktop;
    FFileWasDown = m_state.source == ViewSourceKind::File;
    FPasteWasDown = m_state.source == ViewSourceKind::Paste;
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
    // The menu has flipped the tick already.
    const bool viewportMode = m_state.viewportMode;
    if (Stayontop1->isChecked())
        btnUnPinClick();
    else
        btnPinClick();
    if (viewportMode)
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
    m_history.shutDown(SaveHistory1->isChecked());
    m_liveView->release();
    FSourceBitmap = QImage();
}

} // namespace lupora
