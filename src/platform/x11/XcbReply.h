// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdlib>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace lupora {

// xcb hands out replies, errors and events allocated with malloc(); they are released with free().
struct FreeDeleter
{
    void operator()(void *p) const noexcept { std::free(p); }
};

template<class T> using XcbOwned = std::unique_ptr<T, FreeDeleter>;

// The one way Lupora waits for an xcb reply: pass the request's reply function and its cookie.
// A protocol error or a broken connection gives nullopt (the error is freed here), so no reply is
// used unchecked.
template<class Reply, class Cookie>
std::optional<XcbOwned<Reply>>
xcbReply(xcb_connection_t *connection,
         Reply *(*replyFunction)(xcb_connection_t *, Cookie, xcb_generic_error_t **), Cookie cookie)
{
    xcb_generic_error_t *error = nullptr;
    XcbOwned<Reply> reply(replyFunction(connection, cookie, &error));
    std::free(error);
    if (!reply)
        return std::nullopt;
    return reply;
}

// Waits until the server has handled a checked request that has no reply; true when it succeeded.
inline bool xcbSucceeded(xcb_connection_t *connection, xcb_void_cookie_t cookie)
{
    XcbOwned<xcb_generic_error_t> error(xcb_request_check(connection, cookie));
    return !error;
}

} // namespace lupora
