// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/portal/StreamFeed.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class QDBusUnixFileDescriptor;
class QSocketNotifier;
struct pw_buffer;
struct spa_pod;

namespace lupora {

// The consumer of a screen-cast stream: connects to a PipeWire node over a connection the portal
// opened, agrees on a 32-bit RGB format of any size in memory it can map (no DMA-BUF), asks for
// the damage and pointer metadata, and hands each buffer to the frame. PipeWire's loop runs on
// the GUI thread, woken by its file descriptor, so that the frame is only ever touched there.
// The buffer the frame shows is kept from the stream until the next one replaces it.
class PipeWireStream : public QObject
{
    Q_OBJECT

public:
    // How long the stream may take to send its first picture.
    static constexpr int DefaultFirstFrameTimeoutMs = 10000;

    // Takes `remoteFd` (the portal's PipeWire connection, closed with the stream) and reads
    // `node` into `frame`, which must outlive the stream.
    PipeWireStream(int remoteFd, quint32 node, StreamFrame &frame, QObject *parent,
                   int firstFrameTimeoutMs = DefaultFirstFrameTimeoutMs);
    // The same over a descriptor of its own for `remote`, which closes with the portal's
    // message; nullptr, and `problem` told, when none can be had.
    static std::unique_ptr<PipeWireStream> open(const QDBusUnixFileDescriptor &remote, quint32 node,
                                                StreamFrame &frame, QString &problem);
    ~PipeWireStream() override;
    PipeWireStream(const PipeWireStream &) = delete;
    PipeWireStream &operator=(const PipeWireStream &) = delete;

    const StreamFeed &feed() const { return m_feed; }

signals:
    // A picture or a pointer position came.
    void frameArrived();
    // The stream ended or failed: the frame shows nothing any more, and the stream touches it no
    // more. Emitted once, from the event loop; the receiver deletes the stream later.
    void ended(const QString &problem);

private:
    struct PipeWire; // the C objects and their listeners

    void connectStream(quint32 node);
    void onFormat(const spa_pod *param);
    void onProcess();
    void onRemoveBuffer(pw_buffer *buffer);
    void onStateChanged(int state, const char *error);
    void releaseShownBuffer();
    void finish(const QString &problem);

    StreamFrame &m_frame;
    StreamFeed m_feed;
    std::unique_ptr<PipeWire> m_pw;
    QSocketNotifier *m_notifier = nullptr;
    pw_buffer *m_shown = nullptr;
    QTimer m_firstFrame;
    bool m_finished = false;
};

} // namespace lupora
