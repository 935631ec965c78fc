// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/X11Desktop.h"

#include "pixels/PixelCopy.h"
#include "platform/x11/XcbReply.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <utility>
#include <xcb/shm.h>

namespace lupora {

namespace {

// Captures, pointer queries, damage and monitor notices share one connection, and its event queue
// is emptied in a single place, drainEvents(), which hands each event to the member that
// understands it. Methods that use the monitor layout or report changes therefore drain first and
// then read the state those members hold. A capture tries the shared segment, falls back to a
// buffer filled part by part, and reads over a second connection where shared memory gives
// nothing. The returned image points at a member of the desktop, so a later capture may overwrite
// or rebuild it.
constexpr qsizetype BytesPerPixel = 4;

const xcb_visualtype_t *findVisual(const xcb_screen_t &screen, xcb_visualid_t id)
{
    for (auto depths = xcb_screen_allowed_depths_iterator(&screen); depths.rem;
         xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == id)
                return visuals.data;
        }
    }
    return nullptr;
}

// True for the layout the capture code reads: 0x00RRGGBB in 32-bit little-endian pixels.
bool rootFormatSupported(const xcb_setup_t &setup, const xcb_screen_t &screen)
{
    // Pixels are handed on without conversion, so byte order, size and colour masks must all
    // match. The pixel 0x00336699 has to lie in memory as 99 66 33 00.
    if (setup.image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST ||
        (screen.root_depth != 24 && screen.root_depth != 32))
        return false;
    bool pixelsAre32Bit = false;
    const xcb_format_t *formats = xcb_setup_pixmap_formats(&setup);
    for (int i = 0; i < xcb_setup_pixmap_formats_length(&setup); ++i) {
        // Depth and storage size are separate matters: a depth-24 screen may pack its pixels into
        // 24 bits, which fails here. Padding to 32 bits adds nothing to rows of 4-byte pixels, so
        // a row is exactly width * 4 bytes.
        if (formats[i].depth == screen.root_depth)
            pixelsAre32Bit = formats[i].bits_per_pixel == 32 && formats[i].scanline_pad == 32;
    }
    const xcb_visualtype_t *visual = findVisual(screen, screen.root_visual);
    return pixelsAre32Bit && visual && visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
           visual->red_mask == 0xff0000 && visual->green_mask == 0xff00 &&
           visual->blue_mask == 0xff;
}

bool sharedMemoryOffered(xcb_connection_t *connection)
{
    if (!qEnvironmentVariableIsEmpty("LUPORA_NO_SHM"))
        return false;
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(connection, &xcb_shm_id);
    // The version reply counts only as proof that the extension answers; whether the server can
    // attach a segment shows at the first reserve().
    return extension && extension->present &&
           xcbReply(connection, xcb_shm_query_version_reply, xcb_shm_query_version(connection));
}

} // namespace

std::unique_ptr<X11Desktop> X11Desktop::open()
{
    int screenNumber = 0;
    Connection connection(xcb_connect(nullptr, &screenNumber));
    // xcb_connect() returns an object even on failure, which must still be disconnected; the
    // owning pointer does that on this early return.
    if (xcb_connection_has_error(connection.get()))
        return nullptr;
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem)
        return nullptr;
    const xcb_screen_t &screen = *screens.data;
    // The screen lies in the connection's setup data, which moving the owning pointer leaves in
    // place, so the reference stays valid.
    return std::unique_ptr<X11Desktop>(new X11Desktop(std::move(connection), screen));
}

X11Desktop::X11Desktop(Connection connection, const xcb_screen_t &screen)
    : m_connection(std::move(connection)), m_screen(&screen), m_root(screen.root),
      m_formatSupported(rootFormatSupported(*xcb_get_setup(m_connection.get()), screen)),
      m_monitors(m_connection.get(), m_root), m_damage(m_connection.get(), m_root),
      m_pointer(m_connection.get(), m_root), m_monitorSource([this] {
          drainEvents(); // a monitor change must be known before the monitors are used
          return m_monitors.monitors();
      })
{
    if (!m_formatSupported)
        qWarning(
            "Lupora: the X screen's pixel format (depth %d) cannot be read; captures show black",
            int(screen.root_depth));
    if (sharedMemoryOffered(m_connection.get()))
        m_shm = std::make_unique<ShmSegment>(m_connection.get());
}

DesktopCapabilities X11Desktop::capabilities() const
{
    DesktopCapabilities can;
    can.liveFrames = m_formatSupported;
    can.pointerPosition = true;
    can.windowList = true;
    can.windowCapture = m_formatSupported;
    can.damage = m_damage.available();
    can.directPresent = m_shm && m_formatSupported;
    can.pointerMoves = true;
    return can;
}

ScreenCapture X11Desktop::grabVisible(const QRect &area)
{
    drainEvents(); // a monitor change must be known before the monitors are used
    // An unreadable pixel format is treated like an area on no monitor: the caller gets an empty
    // held rectangle and no image.
    const QRect held = m_formatSupported ? m_monitors.layout().visibleBounds(area) : QRect();
    if (held.isEmpty())
        return {area, QRect(), nullptr};
    // A failed read falls through to the buffer path, so one refused request does not lose the
    // capture.
    if (m_shm && m_monitors.layout().fitsOneMonitor(held) && readIntoSharedMemory(held))
        return {area, held, &sharedView(held.size())};
    if (!resetToBlack(m_buffer, held.size()))
        return {area, QRect(), nullptr};
    // Plain reads go over another connection, which knows nothing of the damage record emptied
    // over this one: once the server has surely handled that (a round trip), a drawing after it
    // is either reported or in this capture.
    if (!m_shm && m_damage.takeUnconfirmedEmptying())
        xcbReply(m_connection.get(), xcb_get_input_focus_reply,
                 xcb_get_input_focus(m_connection.get()));
    // Parts are placed relative to the held rectangle, not the asked area: with held starting at
    // (1800, 0), a part starting at (1920, 0) lands at (120, 0). Gaps between monitors keep the
    // black set above.
    m_monitors.layout().forEachVisiblePart(
        area, [&](const QRect &part) { pasteIntoBuffer(part, part.topLeft() - held.topLeft()); });
    return {area, held, &m_buffer};
}

QPoint X11Desktop::cursorPos()
{
    // Motion must be selected before the query is sent, so that a move after the answer raises an
    // event.
    m_pointer.aboutToAsk();
    if (auto pointer = xcbReply(m_connection.get(), xcb_query_pointer_reply,
                                xcb_query_pointer(m_connection.get(), m_root))) {
        m_lastCursor = QPoint((*pointer)->root_x, (*pointer)->root_y);
        // Only a real answer clears the moved mark. After a failed query the last known position
        // is returned and the pointer still counts as possibly moved.
        m_pointer.asked();
    }
    return m_lastCursor;
}

bool X11Desktop::movePointerBy(QPoint offset)
{
    const QPoint to = nearestOnScreen(cursorPos() + offset);
    // With no source window and the root as destination, the coordinates are absolute root pixels.
    // No reply is awaited, hence the flush.
    xcb_warp_pointer(m_connection.get(), XCB_NONE, m_root, 0, 0, 0, 0, qint16(to.x()),
                     qint16(to.y()));
    xcb_flush(m_connection.get());
    return true;
}

QPoint X11Desktop::nearestOnScreen(QPoint point)
{
    drainEvents(); // a monitor change must be known before the monitors are used
    return m_monitors.layout().nearestPoint(point);
}

bool X11Desktop::contentsChanged(const QRect &area)
{
    if (!m_damage.available())
        return true;
    drainEvents();
    // Taken before the monitor flag is looked at, so that the damage record is emptied even when a
    // monitor change alone already makes the answer true.
    const bool drawn = m_damage.takeChangedIn(area);
    return std::exchange(m_monitorsChanged, false) || drawn;
}

bool X11Desktop::wakeOnActivity(std::function<void()> wake, int checkMs)
{
    if (!m_damage.available() || !m_pointer.available() || !QCoreApplication::instance())
        return false;
    // False here means that news is already waiting, so the caller should look now instead of
    // resting.
    if (readNews())
        return false;
    if (!m_activity)
        m_activity = std::make_unique<X11ActivityWatch>(
            m_connection.get(), [this] { return readNews(); }, [this] { return checkNews(); });
    m_activity->arm(std::move(wake), checkMs);
    return true;
}

bool X11Desktop::readNews()
{
    // Draining comes first because it feeds the damage and pointer state read on the next line.
    const bool otherEvents = drainEvents();
    return otherEvents || m_damage.hasNews() || m_pointer.mayHaveMoved();
}

bool X11Desktop::checkNews()
{
    // The events that came while the answer was awaited wait in the connection's queue, where
    // the watch cannot see them: they are read after it.
    const QPoint before = m_lastCursor;
    const bool warped = cursorPos() != before;
    // readNews() stands first so that the queue is read even when the pointer was found elsewhere.
    return readNews() || warped;
}

X11Windows &X11Desktop::x11Windows()
{
    if (!m_windows)
        m_windows = std::make_unique<X11Windows>(m_connection.get(), m_root);
    return *m_windows;
}

FramePresenter *X11Desktop::framePresenter()
{
    if (!m_presenter && m_shm && m_formatSupported)
        m_presenter = std::make_unique<X11FramePresenter>(m_connection.get(), *m_screen);
    return m_presenter.get();
}

bool X11Desktop::drainEvents()
{
    bool otherEvents = false;
    // Polling never blocks: the loop ends when nothing is queued, and each event is freed at the
    // end of its turn.
    while (XcbOwned<xcb_generic_event_t> event{xcb_poll_for_event(m_connection.get())}) {
        if (m_damage.handleEvent(event.get()))
            continue; // whether it matters is the tracker's to say
        otherEvents = true;
        if (event->response_type == 0) { // an error of a request that waits for no reply
            if (m_presenter)
                m_presenter->handleError(
                    reinterpret_cast<const xcb_generic_error_t *>(event.get()));
            continue;
        }
        // A monitor change stays flagged until contentsChanged() takes it, even when a capture or
        // pointer call was what drained the event.
        if (!m_pointer.handleEvent(event.get()) && m_monitors.handleEvent(event.get()))
            m_monitorsChanged = true;
    }
    return otherEvents;
}

bool X11Desktop::readIntoSharedMemory(const QRect &part)
{
    // Widened before multiplying; a 1920 x 1080 part needs 8,294,400 bytes.
    const auto bytes = std::size_t(part.width()) * std::size_t(part.height()) * BytesPerPixel;
    if (!m_shm->reserve(bytes)) {
        // A server that cannot attach our memory (a remote display) never will: read plainly.
        m_sharedView = QImage();
        m_shm.reset();
        return false;
    }
    xcb_connection_t *connection = m_connection.get();
    return bool(xcbReply(connection, xcb_shm_get_image_reply,
                         xcb_shm_get_image(connection, m_root, std::int16_t(part.x()),
                                           std::int16_t(part.y()), std::uint16_t(part.width()),
                                           std::uint16_t(part.height()), ~0u,
                                           XCB_IMAGE_FORMAT_Z_PIXMAP, m_shm->serverId(), 0)));
}

void X11Desktop::pasteIntoBuffer(const QRect &part, QPoint at)
{
    const qsizetype stride = part.width() * BytesPerPixel;
    if (m_shm && readIntoSharedMemory(part)) {
        pasteOpaque(m_shm->data(), stride, part.size(), m_buffer, at);
        return;
    }
    const auto image = readPlainly(part);
    // The length check keeps the copy from running past a short reply; such a part stays black.
    if (image && xcb_get_image_data_length(image->get()) >= stride * part.height())
        pasteOpaque(xcb_get_image_data(image->get()), stride, part.size(), m_buffer, at);
}

std::optional<XcbOwned<xcb_get_image_reply_t>> X11Desktop::readPlainly(const QRect &part)
{
    if (!m_plainConnection) {
        m_plainConnection.reset(xcb_connect(nullptr, nullptr));
        if (xcb_connection_has_error(m_plainConnection.get())) {
            // Dropping the failed connection lets the next read try to connect again.
            m_plainConnection.reset();
            return std::nullopt;
        }
    }
    xcb_connection_t *connection = m_plainConnection.get();
    return xcbReply(connection, xcb_get_image_reply,
                    xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root,
                                  std::int16_t(part.x()), std::int16_t(part.y()),
                                  std::uint16_t(part.width()), std::uint16_t(part.height()), ~0u));
}

const QImage &X11Desktop::sharedView(QSize size)
{
    // Rebuilt only when the size or the segment changes, so a steady capture allocates nothing.
    if (m_sharedView.size() != size || m_sharedView.constBits() != m_shm->data())
        m_sharedView = QImage(m_shm->data(), size.width(), size.height(),
                              size.width() * BytesPerPixel, QImage::Format_RGB32);
    return m_sharedView;
}

} // namespace lupora
