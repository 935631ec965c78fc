// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/X11Windows.h"

#include "platform/x11/XcbReply.h"

#include <QDeadlineTimer>
#include <QSysInfo>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <unistd.h>

namespace lupora {

namespace {

// Reads window manager properties over xcb into TopLevelWindow records, and sends the window
// manager requests to activate or place a window. The constructor resolves the atoms once;
// cardinals() and bytes() then do the property reads that the other methods build on. Window state
// is not cached, so each query asks the server anew and a vanished window shows up as a missing
// reply. The names here must keep the order of the Atom enum, whose values index both this table
// and m_atoms.
constexpr const char *kAtomNames[] = {
    "_NET_CLIENT_LIST_STACKING",
    "_NET_CLIENT_LIST",
    "_NET_WM_NAME",
    "UTF8_STRING",
    "_NET_WM_STATE",
    "_NET_WM_STATE_HIDDEN",
    "WM_STATE",
    "_NET_FRAME_EXTENTS",
    "_NET_WM_PID",
    "WM_CLIENT_MACHINE",
    "_NET_WM_WINDOW_TYPE",
    "_NET_WM_WINDOW_TYPE_DESKTOP",
    "_NET_WM_WINDOW_TYPE_DOCK",
    "_NET_ACTIVE_WINDOW",
    "_NET_MOVERESIZE_WINDOW",
    "_NET_SUPPORTED",
};

// WM_STATE's first word for an iconified window; window() falls back on it when
// _NET_WM_STATE_HIDDEN is not set.
constexpr quint32 kIconicState = 3;
// A property longer than this (in 32-bit units) is read only this far: titles and lists of
// windows stay far below it.
constexpr quint32 kMaxPropertyLength = 1 << 16;
// _NET_ACTIVE_WINDOW's source indication for a pager or taskbar: a request the user made.
constexpr quint32 kSourcePager = 2;
constexpr int kActivationTimeoutMs = 1000;
// _NET_MOVERESIZE_WINDOW's first word: static gravity (the position is the client area's), x, y,
// width and height given, from an application.
constexpr quint32 kStaticGravity = 10;
// Bits 8 to 11 mark x, y, width and height as given. With gravity 10 and the source bit, the first
// word comes to 0x1f0a.
constexpr quint32 kMoveResizeAll = 0xf << 8;
constexpr quint32 kSourceApplication = 1 << 12;

} // namespace

X11Windows::X11Windows(xcb_connection_t *connection, xcb_window_t root)
    : m_connection(connection), m_root(root), m_hostName(QSysInfo::machineHostName().toLocal8Bit())
{
    // Catches a missing or extra name, but not two names in swapped order.
    static_assert(std::size(kAtomNames) == AtomCount);
    xcb_intern_atom_cookie_t cookies[AtomCount];
    // All requests go out before the first reply is awaited, so the atoms cost about one round
    // trip instead of one each.
    for (int i = 0; i < AtomCount; ++i)
        cookies[i] = xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(kAtomNames[i])),
                                     kAtomNames[i]);
    for (int i = 0; i < AtomCount; ++i) {
        // A failed request leaves the atom at XCB_ATOM_NONE, which hasAtom() has to allow for.
        if (auto reply = xcbReply(connection, xcb_intern_atom_reply, cookies[i]))
            m_atoms[i] = (*reply)->atom;
    }
}

std::optional<QByteArray> X11Windows::bytes(xcb_window_t window, xcb_atom_t property,
                                            xcb_atom_t type)
{
    auto reply =
        xcbReply(m_connection, xcb_get_property_reply,
                 xcb_get_property(m_connection, 0, window, property, type, 0, kMaxPropertyLength));
    // A property that does not exist is no protocol error: the reply arrives with type None. One
    // that exists but is empty gives an empty array, not nullopt.
    if (!reply || (*reply)->type == XCB_ATOM_NONE)
        return std::nullopt;
    // On a type mismatch the server reports the actual type and sends no value, which would
    // otherwise pass for an empty property.
    if (type != XCB_GET_PROPERTY_TYPE_ANY && (*reply)->type != type)
        return std::nullopt;
    const int length = xcb_get_property_value_length(reply->get());
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply->get())), length);
}

// An absent property, a wrong type or format and a failed request all give an empty vector, so
// callers cannot tell them from an empty list.
std::vector<quint32> X11Windows::cardinals(xcb_window_t window, xcb_atom_t property,
                                           xcb_atom_t type)
{
    auto reply =
        xcbReply(m_connection, xcb_get_property_reply,
                 xcb_get_property(m_connection, 0, window, property, type, 0, kMaxPropertyLength));
    if (!reply || (*reply)->type != type || (*reply)->format != 32)
        return {};
    const auto *values = static_cast<const quint32 *>(xcb_get_property_value(reply->get()));
    // The length is in bytes: 16 bytes make 4 values. They are copied out before the reply is
    // freed.
    return {values, values + xcb_get_property_value_length(reply->get()) / 4};
}

QString X11Windows::title(xcb_window_t window)
{
    // A _NET_WM_NAME that is present but empty still wins over WM_NAME.
    if (auto name = bytes(window, m_atoms[NetWmName], m_atoms[Utf8String]))
        return QString::fromUtf8(*name);
    // WM_NAME is Latin-1 text (STRING); a few clients put UTF-8 there under that type instead.
    if (auto name = bytes(window, XCB_ATOM_WM_NAME, m_atoms[Utf8String]))
        return QString::fromUtf8(*name);
    if (auto name = bytes(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING))
        return QString::fromLatin1(*name);
    return QString();
}

bool X11Windows::hasAtom(xcb_window_t window, Atom property, Atom value)
{
    const std::vector<quint32> atoms = cardinals(window, m_atoms[property], XCB_ATOM_ATOM);
    // Without the first test, an unresolved atom (0) would match a 0 stored in the list.
    return m_atoms[value] != XCB_ATOM_NONE &&
           std::find(atoms.begin(), atoms.end(), m_atoms[value]) != atoms.end();
}

std::optional<TopLevelWindow> X11Windows::window(WindowId id)
{
    const auto attributesCookie = xcb_get_window_attributes(m_connection, id);
    const auto geometryCookie = xcb_get_geometry(m_connection, id);
    // The geometry's own x and y are relative to the parent, often the window manager's frame, so
    // the client's origin is translated to the root instead.
    const auto placeCookie = xcb_translate_coordinates(m_connection, id, m_root, 0, 0);
    auto attributes = xcbReply(m_connection, xcb_get_window_attributes_reply, attributesCookie);
    auto geometry = xcbReply(m_connection, xcb_get_geometry_reply, geometryCookie);
    auto place = xcbReply(m_connection, xcb_translate_coordinates_reply, placeCookie);
    if (!attributes || !geometry || !place)
        return std::nullopt; // the window is gone

    TopLevelWindow w;
    w.id = id;
    w.title = title(id);
    w.visible = (*attributes)->map_state == XCB_MAP_STATE_VIEWABLE;
    const std::vector<quint32> wmState = cardinals(id, m_atoms[WmState], m_atoms[WmState]);
    w.minimised = hasAtom(id, NetWmState, NetWmStateHidden) ||
                  (!wmState.empty() && wmState.front() == kIconicState);

    const int border = (*geometry)->border_width;
    // The translated point lies inside the border. An origin of (100, 50), size 400x300 and border
    // 2 give (98, 48) and 404x304; extents of left 1, right 1, top 20, bottom 1 then make it (97,
    // 28) and 406x325.
    QRect frame((*place)->dst_x - border, (*place)->dst_y - border, (*geometry)->width + 2 * border,
                (*geometry)->height + 2 * border);
    if (const std::optional<QMargins> extents = frameExtents(id))
        frame = frame.marginsAdded(*extents);
    w.frame = frame;

    const std::vector<quint32> pid = cardinals(id, m_atoms[NetWmPid], XCB_ATOM_CARDINAL);
    // A process ID is unique only within one machine, so a client from another host may carry the
    // same number; a missing or empty machine name counts as this machine.
    if (!pid.empty() && qint64(pid.front()) == qint64(::getpid())) {
        const std::optional<QByteArray> machine =
            bytes(id, m_atoms[WmClientMachine], XCB_ATOM_STRING);
        w.ownWindow = !machine || machine->isEmpty() || *machine == m_hostName;
    }
    w.desktopShell = hasAtom(id, NetWmWindowType, NetWmWindowTypeDesktop) ||
                     hasAtom(id, NetWmWindowType, NetWmWindowTypeDock);
    return w;
}

std::vector<TopLevelWindow> X11Windows::topLevelWindows()
{
    std::vector<quint32> clients =
        cardinals(m_root, m_atoms[NetClientListStacking], XCB_ATOM_WINDOW);
    if (clients.empty()) // a window manager that keeps only the list in mapping order
        clients = cardinals(m_root, m_atoms[NetClientList], XCB_ATOM_WINDOW);
    std::vector<TopLevelWindow> windows;
    windows.reserve(clients.size());
    // Reading backwards puts the topmost window first. A window that closes after the list was
    // read is left out.
    for (auto it = clients.rbegin(); it != clients.rend(); ++it) {
        if (std::optional<TopLevelWindow> w = window(*it))
            windows.push_back(std::move(*w));
    }
    return windows;
}

WindowId X11Windows::activeWindow()
{
    const std::vector<quint32> active =
        cardinals(m_root, m_atoms[NetActiveWindow], XCB_ATOM_WINDOW);
    return active.empty() ? 0 : active.front();
}

bool X11Windows::showWindow(WindowId id)
{
    // A map request of a client's window reaches the window manager, which maps an unmapped
    // window and restores an iconified one.
    return xcbSucceeded(m_connection, xcb_map_window_checked(m_connection, id));
}

bool X11Windows::activate(WindowId id)
{
    if (!window(id))
        return false;
    // An active window that is minimised still needs the request.
    if (activeWindow() == id) {
        const std::optional<TopLevelWindow> w = window(id);
        if (w && !w->minimised)
            return true;
    }
    askWindowManager(id, NetActiveWindow, {kSourcePager, XCB_CURRENT_TIME, activeWindow()});

    // The window manager answers in its own time: the active window changes when it is done.
    const QDeadlineTimer deadline(kActivationTimeoutMs);
    // The state is checked before the deadline, so a change during the last sleep still counts.
    // The calling thread is blocked meanwhile.
    while (true) {
        if (activeWindow() == id)
            return true;
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::optional<QMargins> X11Windows::frameExtents(WindowId id)
{
    const std::vector<quint32> extents = cardinals(id, m_atoms[NetFrameExtents], XCB_ATOM_CARDINAL);
    if (extents.size() != 4) // left, right, top, bottom
        return std::nullopt;
    // QMargins takes left, top, right, bottom: extents {1, 2, 20, 3} become QMargins(1, 20, 2, 3).
    return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
}

bool X11Windows::placeClient(WindowId id, const QRect &client)
{
    const std::vector<quint32> supported = cardinals(m_root, m_atoms[NetSupported], XCB_ATOM_ATOM);
    if (client.isEmpty() || std::find(supported.begin(), supported.end(),
                                      m_atoms[NetMoveResizeWindow]) == supported.end())
        return false;
    // Negative coordinates travel as two's complement: -5 is sent as 0xfffffffb.
    askWindowManager(id, NetMoveResizeWindow,
                     {kStaticGravity | kMoveResizeAll | kSourceApplication, quint32(client.x()),
                      quint32(client.y()), quint32(client.width()), quint32(client.height())});
    // True means the request was sent, not that the window has moved.
    return true;
}

void X11Windows::askWindowManager(WindowId id, Atom request,
                                  const std::array<quint32, 5> &arguments)
{
    // A client message to the root window is how EWMH asks the window manager to act on a
    // client's window.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = m_atoms[request];
    std::copy(arguments.begin(), arguments.end(), message.data.data32);
    xcb_send_event(m_connection, 0, m_root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    // No reply is awaited here, so without the flush the message could stay in xcb's output
    // buffer.
    xcb_flush(m_connection);
}

} // namespace lupora
