// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/portal/PipeWireStream.h"

#include <QDBusUnixFileDescriptor>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <initializer_list>
#include <pipewire/pipewire.h>
#include <spa/buffer/meta.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>
#include <spa/utils/result.h>
#include <unistd.h>
#include <utility>

namespace lupora {

namespace {

// The pod builder's functions rather than its macros: the macros build compound literals, which
// C++ does not have.
class ParamBuilder
{
public:
    // The builder writes into m_memory and the pointers it hands out lead there, so a ParamBuilder
    // has to stay alive, and in place, until PipeWire has read the pod that pop() returned.
    ParamBuilder() { spa_pod_builder_init(&m_builder, m_memory.data(), m_memory.size()); }

    void pushObject(uint32_t type, uint32_t id)
    {
        // m_object stays open from here to pop(); the property calls between them land inside this
        // object. There is one such frame, so objects cannot be nested.
        spa_pod_builder_push_object(&m_builder, &m_object, type, id);
    }
    const spa_pod *pop()
    {
        return static_cast<const spa_pod *>(spa_pod_builder_pop(&m_builder, &m_object));
    }

    void id(uint32_t key, uint32_t value)
    {
        spa_pod_builder_prop(&m_builder, key, 0);
        spa_pod_builder_id(&m_builder, value);
    }
    void integer(uint32_t key, int value)
    {
        spa_pod_builder_prop(&m_builder, key, 0);
        spa_pod_builder_int(&m_builder, value);
    }
    // The first value is the one preferred.
    void idChoice(uint32_t key, std::initializer_list<uint32_t> values)
    {
        choice(key, SPA_CHOICE_Enum, [&] {
            // The preferred value is written twice, because the first entry of an Enum choice is
            // its default and the alternatives follow it: the four video formats go out as BGRx,
            // BGRx, RGBx, BGRA, RGBA.
            spa_pod_builder_id(&m_builder, *values.begin());
            for (const uint32_t value : values)
                spa_pod_builder_id(&m_builder, value);
        });
    }
    void intRange(uint32_t key, int preferred, int least, int most)
    {
        choice(key, SPA_CHOICE_Range, [&] {
            spa_pod_builder_int(&m_builder, preferred);
            spa_pod_builder_int(&m_builder, least);
            spa_pod_builder_int(&m_builder, most);
        });
    }
    void intFlags(uint32_t key, int flags)
    {
        choice(key, SPA_CHOICE_Flags, [&] { spa_pod_builder_int(&m_builder, flags); });
    }
    void sizeRange(uint32_t key, spa_rectangle preferred, spa_rectangle least, spa_rectangle most)
    {
        choice(key, SPA_CHOICE_Range, [&] {
            for (const spa_rectangle &size : {preferred, least, most})
                spa_pod_builder_rectangle(&m_builder, size.width, size.height);
        });
    }
    void rateRange(uint32_t key, spa_fraction preferred, spa_fraction least, spa_fraction most)
    {
        choice(key, SPA_CHOICE_Range, [&] {
            for (const spa_fraction &rate : {preferred, least, most})
                spa_pod_builder_fraction(&m_builder, rate.num, rate.denom);
        });
    }

private:
    // Writes the key, opens a choice, lets `values` append the entries and closes it. The order of
    // the entries carries their meaning: a Range reads them as default, least, most.
    template<typename Values> void choice(uint32_t key, uint32_t kind, const Values &values)
    {
        // This inner frame must be popped before the object's own, or the sizes written for both
        // would be wrong.
        spa_pod_frame frame{};
        spa_pod_builder_prop(&m_builder, key, 0);
        spa_pod_builder_push_choice(&m_builder, &frame, kind, 0);
        values();
        spa_pod_builder_pop(&m_builder, &frame);
    }

    std::array<uint8_t, 1024> m_memory{};
    spa_pod_builder m_builder{};
    spa_pod_frame m_object{};
};

// Raw video in the byte orders StreamFrame reads, of any size and rate.
const spa_pod *formatsOffered(ParamBuilder &builder)
{
    builder.pushObject(SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat);
    builder.id(SPA_FORMAT_mediaType, SPA_MEDIA_TYPE_video);
    builder.id(SPA_FORMAT_mediaSubtype, SPA_MEDIA_SUBTYPE_raw);
    builder.idChoice(SPA_FORMAT_VIDEO_format, {SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_RGBx,
                                               SPA_VIDEO_FORMAT_BGRA, SPA_VIDEO_FORMAT_RGBA});
    builder.sizeRange(SPA_FORMAT_VIDEO_size, {1920, 1080}, {1, 1}, {16384, 16384});
    // A rate of 0/1 stands for a variable rate, so a source that sends pictures only when
    // something changes fits as well as one with a fixed rate up to 1000.
    builder.rateRange(SPA_FORMAT_VIDEO_framerate, {0, 1}, {0, 1}, {1000, 1});
    return builder.pop();
}

// Buffers in memory that can be mapped, one block each; DMA-BUF is left out.
const spa_pod *buffersWanted(ParamBuilder &builder)
{
    builder.pushObject(SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers);
    // One buffer can be held back while it is on show, so even the least count, 2, leaves another
    // to circulate.
    builder.intRange(SPA_PARAM_BUFFERS_buffers, 8, 2, 16);
    builder.integer(SPA_PARAM_BUFFERS_blocks, 1);
    // The property is a mask with one bit for each data type, and the SPA_DATA values are bit
    // positions, hence the shifts.
    builder.intFlags(SPA_PARAM_BUFFERS_dataType, (1 << SPA_DATA_MemFd) | (1 << SPA_DATA_MemPtr));
    return builder.pop();
}

const spa_pod *metaWanted(ParamBuilder &builder, uint32_t type, int preferred, int least, int most)
{
    builder.pushObject(SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta);
    builder.id(SPA_PARAM_META_type, type);
    builder.intRange(SPA_PARAM_META_size, preferred, least, most);
    return builder.pop();
}

constexpr int cursorMetaSize(int width, int height)
{
    // Two headers and then the bitmap at 4 bytes a pixel: for 64 x 64 that is 16384 bytes on top
    // of the headers, for 1 x 1 only 4.
    return int(sizeof(spa_meta_cursor) + sizeof(spa_meta_bitmap)) + width * height * 4;
}

} // namespace

// The event tables and hooks live here beside the objects because PipeWire keeps pointers to them
// rather than copies: they must not move or go before the objects they listen to.
struct PipeWireStream::PipeWire
{
    pw_loop *loop = nullptr;
    pw_context *context = nullptr;
    pw_core *core = nullptr;
    pw_stream *stream = nullptr;
    spa_hook coreListener{};
    spa_hook streamListener{};
    pw_core_events coreEvents{};
    pw_stream_events streamEvents{};

    // Takes things down in the reverse of the order they were made, since each rests on the one
    // before it. Whatever was not reached is still null and is skipped, so this also serves a
    // constructor that returned early.
    ~PipeWire()
    {
        if (stream)
            pw_stream_destroy(stream);
        if (core)
            pw_core_disconnect(core);
        if (context)
            pw_context_destroy(context);
        if (loop) {
            pw_loop_leave(loop);
            pw_loop_destroy(loop);
        }
    }
};

std::unique_ptr<PipeWireStream> PipeWireStream::open(const QDBusUnixFileDescriptor &remote,
                                                     quint32 node, StreamFrame &frame,
                                                     QString &problem)
{
    // The copy gets the lowest free number from 3 up, which keeps it off the standard streams, and
    // is not passed on to programs started later.
    const int fd = fcntl(remote.fileDescriptor(), F_DUPFD_CLOEXEC, 3);
    if (fd < 0) {
        problem = QStringLiteral("The screen share's PipeWire connection could not be used: %1.")
                      .arg(qt_error_string(errno));
        return nullptr;
    }
    // A non-null result does not mean a working stream: what fails inside the constructor leaves
    // `problem` alone and is told through ended().
    return std::make_unique<PipeWireStream>(fd, node, frame, nullptr);
}

PipeWireStream::PipeWireStream(int remoteFd, quint32 node, StreamFrame &frame, QObject *parent,
                               int firstFrameTimeoutMs)
    : QObject(parent), m_frame(frame), m_feed(frame), m_pw(std::make_unique<PipeWire>())
{
    m_firstFrame.setSingleShot(true);
    // Whole seconds, rounded down but at least 1: 10000 ms reads as 10, 1500 and 500 both as 1.
    connect(&m_firstFrame, &QTimer::timeout, this, [this, firstFrameTimeoutMs] {
        finish(QStringLiteral("The screen share sent no picture within %1 seconds.")
                   .arg(qMax(1, firstFrameTimeoutMs / 1000)));
    });
    // Started before anything connects, so the time spent on connecting and agreeing on a format
    // counts too.
    m_firstFrame.start(firstFrameTimeoutMs);

    pw_init(nullptr, nullptr);
    m_pw->loop = pw_loop_new(nullptr);
    // No connection exists yet that would take the descriptor, so it is closed here.
    if (!m_pw->loop) {
        ::close(remoteFd);
        finish(QStringLiteral("PipeWire could not be started: %1.").arg(qt_error_string(errno)));
        return;
    }
    // The loop is only ever run from here, on this thread.
    pw_loop_enter(m_pw->loop);
    // The loop's descriptor becomes readable when one of its sources has something to do.
    // Iterating with a timeout of 0 handles what is ready and returns, so the GUI thread does not
    // block.
    m_notifier = new QSocketNotifier(pw_loop_get_fd(m_pw->loop), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this,
            [this] { pw_loop_iterate(m_pw->loop, 0); });

    m_pw->context = pw_context_new(m_pw->loop, nullptr, 0);
    // The connection takes the descriptor, and closes it, from here on.
    m_pw->core = m_pw->context ? pw_context_connect_fd(m_pw->context, remoteFd, nullptr, 0)
                               : (::close(remoteFd), nullptr);
    if (!m_pw->core) {
        finish(QStringLiteral("The screen share's PipeWire connection could not be used: %1.")
                   .arg(qt_error_string(errno)));
        return;
    }
    m_pw->coreEvents.version = PW_VERSION_CORE_EVENTS;
    // The callbacks are captureless lambdas, which convert to the C function pointers PipeWire
    // wants; `self` is the pointer given when the listener was added. Errors on objects other than
    // the core are passed over here, and the stream reports its own through onStateChanged().
    m_pw->coreEvents.error = [](void *self, uint32_t id, int, int result, const char *message) {
        if (id == PW_ID_CORE)
            static_cast<PipeWireStream *>(self)->finish(
                QStringLiteral("The screen share's PipeWire connection failed: %1.")
                    .arg(QString::fromUtf8(message ? message : spa_strerror(result))));
    };
    pw_core_add_listener(m_pw->core, &m_pw->coreListener, &m_pw->coreEvents, this);
    connectStream(node);
}

PipeWireStream::~PipeWireStream()
{
    // The frame must not show memory that goes with the stream.
    releaseShownBuffer();
    delete m_notifier;
    m_pw.reset();
}

void PipeWireStream::connectStream(quint32 node)
{
    // pw_stream_new takes over the properties, so they are not freed here.
    m_pw->stream =
        pw_stream_new(m_pw->core, "Lupora",
                      pw_properties_new(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY,
                                        "Capture", PW_KEY_MEDIA_ROLE, "Screen", nullptr));
    if (!m_pw->stream) {
        finish(QStringLiteral("The screen share's stream could not be made: %1.")
                   .arg(qt_error_string(errno)));
        return;
    }
    pw_stream_events &events = m_pw->streamEvents;
    events.version = PW_VERSION_STREAM_EVENTS;
    events.state_changed = [](void *self, pw_stream_state, pw_stream_state state,
                              const char *error) {
        static_cast<PipeWireStream *>(self)->onStateChanged(state, error);
    };
    events.param_changed = [](void *self, uint32_t id, const spa_pod *param) {
        if (id == SPA_PARAM_Format)
            static_cast<PipeWireStream *>(self)->onFormat(param);
    };
    events.remove_buffer = [](void *self, pw_buffer *buffer) {
        static_cast<PipeWireStream *>(self)->onRemoveBuffer(buffer);
    };
    events.process = [](void *self) { static_cast<PipeWireStream *>(self)->onProcess(); };
    pw_stream_add_listener(m_pw->stream, &m_pw->streamListener, &events, this);

    ParamBuilder builder;
    std::array<const spa_pod *, 1> params{formatsOffered(builder)};
    // MAP_BUFFERS has PipeWire map the memory, so buffers arrive with usable data pointers.
    // Without the RT_PROCESS flag, onProcess() is called from the loop and thus on the GUI thread;
    // with it, the frame would be touched from PipeWire's data thread. `builder` must live until
    // this call returns.
    const int result = pw_stream_connect(
        m_pw->stream, PW_DIRECTION_INPUT, node,
        static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS),
        const_cast<const spa_pod **>(params.data()), params.size());
    if (result < 0)
        finish(QStringLiteral("The screen share's stream could not be connected: %1.")
                   .arg(QString::fromUtf8(spa_strerror(result))));
}

void PipeWireStream::onFormat(const spa_pod *param)
{
    if (m_finished)
        return;
    // A new format (the monitor's mode changed) comes with new buffers: until then none is read.
    m_feed.setFormat(readVideoFormat(param));
    // A null param only says that the format was taken away, which is no failure: the stream waits
    // for the next one.
    if (!param)
        return;
    if (!m_feed.format()) {
        finish(QStringLiteral("The screen share offered a picture format Lupora cannot read."));
        return;
    }
    const int regions = 16;
    const int region = int(sizeof(spa_meta_region));
    // Each param has its own builder, and all three stay alive until the update below, as `params`
    // holds pointers into their memory.
    ParamBuilder buffers;
    ParamBuilder damage;
    ParamBuilder cursor;
    std::array<const spa_pod *, 3> params{
        buffersWanted(buffers),
        metaWanted(damage, SPA_META_VideoDamage, region * regions, region, region * regions),
        metaWanted(cursor, SPA_META_Cursor, cursorMetaSize(64, 64), cursorMetaSize(1, 1),
                   cursorMetaSize(512, 512))};
    // This answer completes the negotiation: the buffers are laid out by these params and the
    // format just accepted.
    pw_stream_update_params(m_pw->stream, params.data(), params.size());
}

void PipeWireStream::onProcess()
{
    // After the end the frame is no longer this stream's.
    if (m_finished)
        return;
    bool arrived = false;
    // Several buffers may be waiting, so all are taken and one signal covers them. If A and C
    // bring pictures and B does not, B goes straight back, A goes back once C is shown, and C
    // stays held in m_shown.
    while (pw_buffer *buffer = pw_stream_dequeue_buffer(m_pw->stream)) {
        arrived = true;
        if (m_feed.feed(*buffer->buffer)) {
            // The old buffer goes back only after feed() has moved the frame to the new one;
            // earlier, the producer could write into memory still being shown.
            releaseShownBuffer();
            m_shown = buffer;
            // Only a picture that was taken ends the wait; a buffer that brings none leaves the
            // timer running.
            m_firstFrame.stop();
            continue;
        }
        pw_stream_queue_buffer(m_pw->stream, buffer);
        // A picture that could not be read cleared the frame: the one shown before is free.
        if (!m_frame.hasFrame())
            releaseShownBuffer();
    }
    if (arrived)
        emit frameArrived();
}

// PipeWire is taking the buffer away, so it must not be queued again. It is forgotten and the
// frame cleared before its memory goes.
void PipeWireStream::onRemoveBuffer(pw_buffer *buffer)
{
    if (buffer != m_shown)
        return;
    m_shown = nullptr;
    m_frame.clear();
}

void PipeWireStream::releaseShownBuffer()
{
    if (!m_shown)
        return;
    // m_shown is emptied before the buffer is queued, so none goes back twice. A buffer can only
    // have come from the stream, so m_pw->stream is set whenever this line is reached, even though
    // finish() may run before there is a stream.
    pw_stream_queue_buffer(m_pw->stream, std::exchange(m_shown, nullptr));
}

// The other states, such as connecting, paused or streaming, need no action.
void PipeWireStream::onStateChanged(int state, const char *error)
{
    if (state == PW_STREAM_STATE_ERROR)
        finish(QStringLiteral("The screen share failed: %1.")
                   .arg(QString::fromUtf8(error ? error : "unknown error")));
    else if (state == PW_STREAM_STATE_UNCONNECTED)
        finish(QStringLiteral("The screen share ended."));
}

void PipeWireStream::finish(const QString &problem)
{
    // The first problem wins: an error followed by a disconnect is told as the error alone.
    if (std::exchange(m_finished, true))
        return;
    m_firstFrame.stop();
    // Cleared before the buffer goes back, since the frame still reads from its memory.
    if (m_shown)
        m_frame.clear();
    releaseShownBuffer();
    m_feed.setFormat(std::nullopt);
    // Queued because finish() may run inside the constructor, before a receiver could connect, or
    // inside a PipeWire callback, where deleting the stream would destroy the loop being run. If
    // the stream is deleted first, Qt drops the call.
    QMetaObject::invokeMethod(
        this, [this, problem] { emit ended(problem); }, Qt::QueuedConnection);
}

} // namespace lupora
