// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/X11PointerWatch.h"

#include "platform/x11/XcbReply.h"

#include <QCoreApplication>

#include <xcb/xinput.h>

namespace lupora {

namespace {

// Raw events reach root-window selections during other clients' grabs from version 2.1 on;
// 2.2 is what every X server of the last decade offers.
constexpr std::uint16_t WantedMinorVersion = 2;

struct RawMotionMask
{
    xcb_input_event_mask_t head{XCB_INPUT_DEVICE_ALL_MASTER, 1};
    std::uint32_t bits = 0;
};

} // namespace

X11PointerWatch::X11PointerWatch(xcb_connection_t *connection, xcb_window_t root)
    : m_connection(connection), m_root(root)
{
    const xcb_query_extension_reply_t *extension =
        xcb_get_extension_data(connection, &xcb_input_id);
    if (!extension || !extension->present)
        return;
    const auto version = xcbReply(connection, xcb_input_xi_query_version_reply,
                                  xcb_input_xi_query_version(connection, 2, WantedMinorVersion));
    if (!version || (*version)->major_version < 2 ||
        ((*version)->major_version == 2 && (*version)->minor_version < WantedMinorVersion))
        return;
    m_opcode = extension->major_opcode;
    m_unusedCheck.setInterval(1000);
    m_unusedCheck.setTimerType(Qt::VeryCoarseTimer);
    QObject::connect(&m_unusedCheck, &QTimer::timeout, [this] { dropWhenUnused(); });
}

bool X11PointerWatch::handleEvent(const xcb_generic_event_t *event)
{
    if (!available() || (event->response_type & 0x7f) != XCB_GE_GENERIC)
        return false;
    const auto *generic = reinterpret_cast<const xcb_ge_generic_event_t *>(event);
    if (generic->extension != m_opcode || generic->event_type != XCB_INPUT_RAW_MOTION)
        return false;
    m_moved = true;
    return true;
}

void X11PointerWatch::aboutToAsk()
{
    m_usedSinceCheck = true;
    if (available() && !m_watching)
        watch(true); // motion from here on is seen; the answer to the ask covers what came before
}

void X11PointerWatch::asked()
{
    m_moved = false;
}

void X11PointerWatch::watch(bool on)
{
    RawMotionMask mask;
    mask.bits = on ? XCB_INPUT_XI_EVENT_MASK_RAW_MOTION : 0;
    xcb_input_xi_select_events(m_connection, m_root, 1, &mask.head);
    m_watching = on;
    m_moved = true;
    // Without an event loop (tools, benchmarks) nothing could drop the selection, and such
    // short-lived users do not need it dropped.
    if (on && QCoreApplication::instance())
        m_unusedCheck.start();
    else
        m_unusedCheck.stop();
}

void X11PointerWatch::dropWhenUnused()
{
    if (!m_usedSinceCheck) {
        watch(false);
        xcb_flush(m_connection);
    }
    m_usedSinceCheck = false;
}

} // namespace lupora
