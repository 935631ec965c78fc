// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ClipboardReader.h"

#include <QSocketNotifier>
#include <QTimer>

#include <memory>
#include <xcb/xcb.h>

namespace lupora {

// The clipboard of an X display read over a connection of its own, so that a question to the
// clipboard's owner is sent and its answer (a SelectionNotify, and for a large content the
// INCR steps) read as the socket says it is there, never waited for. The owner has
// kAnswerMs to answer, and as long again for each further step of a large content.
class X11ClipboardReader : public ClipboardReader
{
public:
    static constexpr int kAnswerMs = 3000;

    // Null when no X display can be opened.
    static std::unique_ptr<X11ClipboardReader> open();

    void askTypes() override;
    void askData(const QString &type, qint64 maxBytes) override;

private:
    enum class Question { None, Types, Data };
    struct Atoms
    {
        xcb_atom_t clipboard = XCB_NONE;
        xcb_atom_t targets = XCB_NONE;
        xcb_atom_t incr = XCB_NONE;
        xcb_atom_t answer = XCB_NONE; // the property of our window the owner writes into
    };

    using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

    X11ClipboardReader(Connection connection, xcb_window_t window, const Atoms &atoms);

    void ask(Question question, xcb_atom_t target, qint64 maxBytes);
    void readEvents();
    void selectionNotified(const xcb_selection_notify_event_t &event);
    void propertyChanged(const xcb_property_notify_event_t &event);
    // Takes the answer out of our property (deleting it, which tells the owner of a large
    // content to send the next part): false when it is too large or cannot be read.
    bool takeAnswer(xcb_atom_t *type);
    QStringList atomNames(const QByteArray &atoms) const;
    void finish(ClipboardAnswer answer);

    Connection m_connection; // first made, last gone: the notifier watches its socket
    xcb_window_t m_window;
    Atoms m_atoms;
    QSocketNotifier m_readable;
    QTimer m_patience;
    Question m_question = Question::None;
    xcb_atom_t m_target = XCB_NONE;
    qint64 m_maxBytes = 0;
    bool m_inParts = false; // an INCR transfer is under way
    QByteArray m_received;
};

} // namespace lupora
