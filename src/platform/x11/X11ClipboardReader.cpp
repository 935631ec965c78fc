// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/X11ClipboardReader.h"

#include "platform/x11/XcbReply.h"

#include <algorithm>
#include <vector>

namespace lupora {

namespace {

// A TARGETS answer longer than this is no list of types.
constexpr int kMostTypes = 1000;

// Blocks for one round trip to the server. The 0 asks the server to create an atom it does not
// know yet, so XCB_NONE comes back only when the request itself failed.
xcb_atom_t internAtom(xcb_connection_t *connection, const QByteArray &name)
{
    const auto reply =
        xcbReply(connection, xcb_intern_atom_reply,
                 xcb_intern_atom(connection, 0, std::uint16_t(name.size()), name.constData()));
    return reply ? (*reply)->atom : XCB_NONE;
}

} // namespace

std::unique_ptr<X11ClipboardReader> X11ClipboardReader::open()
{
    // xcb_connect returns an object even on failure, so the error check decides, not a null test.
    // The owning pointer disconnects on each early return below, and the server then frees
    // whatever was made on the connection.
    Connection connection(xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return nullptr;
    xcb_connection_t *c = connection.get();
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return nullptr;
    Atoms atoms;
    atoms.clipboard = internAtom(c, "CLIPBOARD");
    atoms.targets = internAtom(c, "TARGETS");
    atoms.incr = internAtom(c, "INCR");
    atoms.answer = internAtom(c, "LUPORA_CLIPBOARD_ANSWER");
    if (atoms.clipboard == XCB_NONE || atoms.targets == XCB_NONE || atoms.incr == XCB_NONE ||
        atoms.answer == XCB_NONE)
        return nullptr;
    // An unmapped window of ours to receive the answers, told of changes to its properties
    // (each part of a large content).
    const xcb_window_t window = xcb_generate_id(c);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // The checked form waits for the server's verdict, so a reader is only built around a window
    // that exists.
    if (!xcbSucceeded(c,
                      xcb_create_window_checked(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0,
                                                1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                                                XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events)))
        return nullptr;
    return std::unique_ptr<X11ClipboardReader>(
        new X11ClipboardReader(std::move(connection), window, atoms));
}

// The socket notifier is built from m_connection in the initializer list, so m_connection must
// stay declared before m_readable. The timer is single-shot because each wait is started anew, by
// a question or by a part that arrived.
X11ClipboardReader::X11ClipboardReader(Connection connection, xcb_window_t window,
                                       const Atoms &atoms)
    : m_connection(std::move(connection)), m_window(window), m_atoms(atoms),
      m_readable(xcb_get_file_descriptor(m_connection.get()), QSocketNotifier::Read)
{
    connect(&m_readable, &QSocketNotifier::activated, this, &X11ClipboardReader::readEvents);
    m_patience.setSingleShot(true);
    connect(&m_patience, &QTimer::timeout, this, [this] { finish(ClipboardAnswer::Silent); });
}

void X11ClipboardReader::askTypes()
{
    // An atom takes 4 bytes, so the bound is 1000 x 4 = 4000 bytes; a longer list ends as
    // TooLarge.
    ask(Question::Types, m_atoms.targets, qint64(kMostTypes) * 4);
}

void X11ClipboardReader::askData(const QString &type, qint64 maxBytes)
{
    // No atom only on a broken connection, where nothing answers: the bound ends the question.
    ask(Question::Data, internAtom(m_connection.get(), type.toLatin1()), maxBytes);
}

// Replaces any question still pending, without a signal for the old one. The state is set before
// the request goes out, since the event handlers judge each event against it.
void X11ClipboardReader::ask(Question question, xcb_atom_t target, qint64 maxBytes)
{
    xcb_connection_t *c = m_connection.get();
    m_question = question;
    m_target = target;
    m_maxBytes = maxBytes;
    m_inParts = false;
    m_received.clear();
    // Clears what an earlier, unfinished answer may have left in the property, so that only the
    // new answer can be read from it.
    xcb_delete_property(c, m_window, m_atoms.answer);
    xcb_convert_selection(c, m_window, m_atoms.clipboard, target, m_atoms.answer, XCB_CURRENT_TIME);
    xcb_flush(c);
    m_patience.start(kAnswerMs);
    // Waiting for a reply of the server may have queued events the socket no longer shows;
    // and the answer always comes from the event loop.
    QMetaObject::invokeMethod(this, &X11ClipboardReader::readEvents, Qt::QueuedConnection);
}

void X11ClipboardReader::readEvents()
{
    xcb_connection_t *c = m_connection.get();
    while (XcbOwned<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
        // The top bit marks events sent by another client, as a SelectionNotify from the
        // clipboard's owner is; without the mask it would match no case.
        switch (event->response_type & 0x7f) {
        case XCB_SELECTION_NOTIFY:
            selectionNotified(*reinterpret_cast<xcb_selection_notify_event_t *>(event.get()));
            break;
        case XCB_PROPERTY_NOTIFY:
            propertyChanged(*reinterpret_cast<xcb_property_notify_event_t *>(event.get()));
            break;
        default:
            break;
        }
    }
    // A closed socket stays readable, so a notifier left enabled would fire without end.
    if (xcb_connection_has_error(c)) { // the display is gone: nothing will answer
        m_readable.setEnabled(false);
        if (m_question != Question::None)
            finish(ClipboardAnswer::Silent);
    }
}

void X11ClipboardReader::selectionNotified(const xcb_selection_notify_event_t &event)
{
    // Passes over a late answer to an earlier question about another target, and anything that
    // comes once the parts have begun.
    if (m_question == Question::None || m_inParts || event.requestor != m_window ||
        event.selection != m_atoms.clipboard || event.target != m_target)
        return;
    // No property means that the owner could not convert to this target, or that the clipboard has
    // no owner.
    if (event.property == XCB_NONE) {
        finish(ClipboardAnswer::Refused);
        return;
    }
    xcb_atom_t type = XCB_NONE;
    if (!takeAnswer(&type)) {
        finish(ClipboardAnswer::TooLarge);
        return;
    }
    if (type == m_atoms.incr) { // the content comes in parts, each as we delete the last
        m_inParts = true;
        m_received.clear();
        // The wait starts again here and after each part, so kAnswerMs bounds the gap between
        // parts, not the whole transfer.
        m_patience.start(kAnswerMs);
        return;
    }
    finish(ClipboardAnswer::Given);
}

void X11ClipboardReader::propertyChanged(const xcb_property_notify_event_t &event)
{
    // Our own deletions of the property are reported too; only a new value is a part to read.
    if (!m_inParts || event.window != m_window || event.atom != m_atoms.answer ||
        event.state != XCB_PROPERTY_NEW_VALUE)
        return;
    const qsizetype before = m_received.size();
    xcb_atom_t type = XCB_NONE;
    if (!takeAnswer(&type)) {
        finish(ClipboardAnswer::TooLarge);
        return;
    }
    if (m_received.size() == before) { // an empty part ends the content
        finish(ClipboardAnswer::Given);
        return;
    }
    m_patience.start(kAnswerMs);
}

// Reads the answer property and deletes it in one request, appending its bytes to m_received. The
// server deletes it only when nothing was left unread, and during a transfer in parts that
// deletion asks the owner for the next one.
bool X11ClipboardReader::takeAnswer(xcb_atom_t *type)
{
    xcb_connection_t *c = m_connection.get();
    // The bound covers all parts together. With 10 bytes of room, 10 / 4 + 1 = 3 units ask for up
    // to 12 bytes: a content of 11 shows by its length, one of 20 by the 8 bytes left after it.
    const qint64 room = m_maxBytes - m_received.size();
    // In 32-bit units; one more than there is room for, so that a larger content shows.
    const auto units = std::uint32_t(std::clamp<qint64>(room / 4 + 1, 1, 0x3fffffff));
    const auto reply = xcbReply(
        c, xcb_get_property_reply,
        xcb_get_property(c, 1, m_window, m_atoms.answer, XCB_GET_PROPERTY_TYPE_ANY, 0, units));
    if (!reply)
        return false;
    const xcb_get_property_reply_t &property = **reply;
    *type = property.type;
    const int length = xcb_get_property_value_length(&property);
    if (property.bytes_after > 0 || length > room)
        return false;
    // An INCR value only announces the transfer and is not content, so it stays out of m_received.
    if (property.type != m_atoms.incr)
        m_received.append(static_cast<const char *>(xcb_get_property_value(&property)), length);
    return true;
}

QStringList X11ClipboardReader::atomNames(const QByteArray &atoms) const
{
    xcb_connection_t *c = m_connection.get();
    // Whole atoms only: 10 bytes give 2 atoms, and the 2 bytes over are ignored.
    const auto count =
        std::min<qsizetype>(atoms.size() / qsizetype(sizeof(xcb_atom_t)), kMostTypes);
    const auto *atom = reinterpret_cast<const xcb_atom_t *>(atoms.constData());
    // All the questions first, then the replies: one round trip to the server.
    std::vector<xcb_get_atom_name_cookie_t> cookies;
    cookies.reserve(std::size_t(count));
    for (qsizetype i = 0; i < count; ++i)
        cookies.push_back(xcb_get_atom_name(c, atom[i]));
    QStringList names;
    for (const xcb_get_atom_name_cookie_t &cookie : cookies) {
        // An atom whose name cannot be had is skipped, so the list may be shorter than the answer.
        if (const auto reply = xcbReply(c, xcb_get_atom_name_reply, cookie))
            names << QString::fromLatin1(xcb_get_atom_name_name(reply->get()),
                                         xcb_get_atom_name_name_length(reply->get()));
    }
    return names;
}

void X11ClipboardReader::finish(ClipboardAnswer answer)
{
    // The question is closed and the bytes are moved out before any signal, because a slot may ask
    // again at once and ask() resets this state.
    const Question question = std::exchange(m_question, Question::None);
    m_patience.stop();
    m_inParts = false;
    // Parts gathered before a failure are dropped: only a Given answer carries data.
    const QByteArray received =
        answer == ClipboardAnswer::Given ? std::exchange(m_received, {}) : QByteArray();
    m_received.clear();
    if (question == Question::Types)
        emit typesOffered(atomNames(received), answer);
    else if (question == Question::Data)
        emit dataRead(received, answer);
}

} // namespace lupora
