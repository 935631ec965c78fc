// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QMenu;
class QWidget;

namespace lupora {

class ScreenShare;
struct WindowState;

// The live view's share of the screen on a desktop that reads it only once the user shares it:
// started when the live view is chosen, ended when another source is, its restore token kept in
// the window's state (and so in the settings file) and forgotten on request. Each problem of the
// share is told once, through `tell`; the live view then shows nothing until it is chosen again.
// Without a share (a desktop that reads its screen by itself) it does nothing.
class ScreenSharing : public QObject
{
public:
    using Tell = std::function<void(const QString &problem)>;

    ScreenSharing(ScreenShare *share, WindowState &state, Tell tell, QObject *parent = nullptr);
    // Tells each problem in a note over `window` that does not stop the work there.
    ScreenSharing(ScreenShare *share, WindowState &state, QWidget *window);

    // The live view was chosen (true) or left (false).
    void liveViewChosen(bool chosen);
    // The next share asks the user again which screen to share.
    void forgetScreen();
    // Appends "Forget Shared Screen" (ForgetSharedScreen1), which calls forgetScreen(), to
    // `menu`, where there is a share.
    void addForgetItem(QMenu &menu);

private:
    ScreenShare *m_share;
    WindowState &m_state;
    Tell m_tell;
    bool m_asked = false; // a start is under way or running
};

} // namespace lupora
