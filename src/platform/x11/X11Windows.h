// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/WindowActivation.h"
#include "platform/WindowList.h"
#include "platform/WindowPlacer.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

namespace lupora {

// The top-level windows of an X screen through the window manager's EWMH hints, and their
// activation. Client windows come from _NET_CLIENT_LIST_STACKING (bottom to top, so read
// backwards), titles from _NET_WM_NAME else WM_NAME, minimised from _NET_WM_STATE_HIDDEN or an
// Iconic WM_STATE, the frame from the client's place on the root plus _NET_FRAME_EXTENTS.
// Lupora's own windows are told by their _NET_WM_PID on this machine; the desktop shell's are
// its background and its panels (window types DESKTOP and DOCK). Lupora's own windows are placed
// by _NET_MOVERESIZE_WINDOW.
class X11Windows : public WindowList, public WindowActivation, public WindowPlacer
{
public:
    X11Windows(xcb_connection_t *connection, xcb_window_t root);

    std::vector<TopLevelWindow> topLevelWindows() override;
    std::optional<TopLevelWindow> window(WindowId id) override;
    bool showWindow(WindowId id) override;
    // Asks the window manager by a _NET_ACTIVE_WINDOW message, as a pager would (source 2, so
    // no focus-stealing rule refuses it), and waits up to a second for it to be done.
    bool activate(WindowId id) override;
    std::optional<QMargins> frameExtents(WindowId id) override;
    // Asks the window manager with static gravity, so that the position is the client area's
    // whatever the frame; without a window manager that answers, nothing is placed.
    bool placeClient(WindowId id, const QRect &client) override;

private:
    enum Atom {
        NetClientListStacking,
        NetClientList,
        NetWmName,
        Utf8String,
        NetWmState,
        NetWmStateHidden,
        WmState,
        NetFrameExtents,
        NetWmPid,
        WmClientMachine,
        NetWmWindowType,
        NetWmWindowTypeDesktop,
        NetWmWindowTypeDock,
        NetActiveWindow,
        NetMoveResizeWindow,
        NetSupported,
        AtomCount
    };

    std::vector<quint32> cardinals(xcb_window_t window, xcb_atom_t property, xcb_atom_t type);
    std::optional<QByteArray> bytes(xcb_window_t window, xcb_atom_t property, xcb_atom_t type);
    QString title(xcb_window_t window);
    bool hasAtom(xcb_window_t window, Atom property, Atom value);
    WindowId activeWindow();
    // Sends the window manager the EWMH request `request` about `id`, with its five words.
    void askWindowManager(WindowId id, Atom request, const std::array<quint32, 5> &arguments);

    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    xcb_atom_t m_atoms[AtomCount] = {};
    QByteArray m_hostName;
};

} // namespace lupora
