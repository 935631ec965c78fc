// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ScreenSharing.h"

#include "platform/ScreenShare.h"
#include "window/WindowState.h"

#include <QMenu>
#include <QMessageBox>

#include <utility>

namespace lupora {

namespace {

// Ties the screen share to the choice of the live view, with m_asked deciding whether a start or a
// stop is passed on. The stored token goes to the share before each start, and a token the share
// reports is written back to the state for a later one. A problem clears m_asked, so choosing the
// live view again makes a new start.
void showProblem(QWidget *window, const QString &problem)
{
    auto *note = new QMessageBox(QMessageBox::Warning, QStringLiteral("Lupora"), problem,
                                 QMessageBox::Ok, window);
    note->setObjectName(QStringLiteral("ScreenShareProblem"));
    // show() returns at once, so the note outlives this function on the heap and deletes itself
    // when closed.
    note->setAttribute(Qt::WA_DeleteOnClose);
    note->setModal(false);
    note->show();
}

} // namespace

ScreenSharing::ScreenSharing(ScreenShare *share, WindowState &state, Tell tell, QObject *parent)
    : QObject(parent), m_share(share), m_state(state), m_tell(std::move(tell))
{
    if (!m_share)
        return;
    connect(m_share, &ScreenShare::problem, this, [this](const QString &problem) {
        // Cleared before telling, so a callback that chooses the live view again is not turned
        // away by a stale m_asked.
        m_asked = false;
        m_tell(problem);
    });
    connect(m_share, &ScreenShare::restoreTokenChanged, this,
            [this](const QString &token) { m_state.screenShareToken = token; });
}

ScreenSharing::ScreenSharing(ScreenShare *share, WindowState &state, QWidget *window)
    : ScreenSharing(
          share, state, [window](const QString &problem) { showProblem(window, problem); }, window)
{
}

void ScreenSharing::liveViewChosen(bool chosen)
{
    if (!m_share)
        return;
    // Leaving twice stops once, since the exchange clears m_asked while testing it. After a
    // problem it is already false, and stop() is not called.
    if (!chosen) {
        // Nobody looks at the screen: the desktop's "being shared" mark goes too.
        if (std::exchange(m_asked, false))
            m_share->stop();
        return;
    }
    if (m_asked)
        return;
    m_asked = true;
    m_share->setRestoreToken(m_state.screenShareToken);
    m_share->start();
}

void ScreenSharing::forgetScreen()
{
    // Cleared even without a share, so a token kept in the state goes too. A share that is running
    // is not stopped here.
    m_state.screenShareToken.clear();
    if (m_share)
        m_share->setRestoreToken(QString());
}

void ScreenSharing::addForgetItem(QMenu &menu)
{
    if (!m_share)
        return;
    menu.addSeparator();
    QAction *forget =
        menu.addAction(QStringLiteral("Forget Shared Screen"), this, &ScreenSharing::forgetScreen);
    forget->setObjectName(QStringLiteral("ForgetSharedScreen1"));
}

} // namespace lupora
