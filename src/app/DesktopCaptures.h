// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <functional>

class QImage;
class QWidget;

namespace lupora {

class Desktop;
class OneShotGrab;

// "Paste From...": a capture of one window or of the whole desktop, taken once what the closed
// menus covered is drawn again, and handed to `paste`. The main window comes back to the front
// afterwards, and the wait cursor lasts until the desktop answers.
class DesktopCaptures
{
public:
    DesktopCaptures(QWidget &window, Desktop &desktop, std::function<void(const QImage &)> paste);

    void captureWindow(quint32 window);
    void captureDesktop();
    // A window the user chooses in the desktop's own dialog.
    void captureChosenWindow();

private:
    void pasteWhenAnswered(OneShotGrab *grab);

    QWidget &m_window;
    Desktop &m_desktop;
    std::function<void(const QImage &)> m_paste;
};

} // namespace lupora
