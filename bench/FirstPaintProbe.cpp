// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Starts a program and tells how long it took until a picture of it is on the screen: the
// picture carries blocks of one marker colour, and the probe watches the root window (DAMAGE
// wakes it on each drawing, a short poll covers the rest) for a square of that colour. At that
// moment it reads the program's processor time and peak memory, and again after a settling
// time, then ends the program.
//   lupora_first_paint_probe RRGGBB SQUARE SETTLE_MS TIMEOUT_MS program [arguments...]
// Prints one line: "paint_ms=.. cpu_ms=.. rss_kb=.. settled_cpu_ms=.. settled_rss_kb=..".
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Marker
{
    int red, green, blue;
    int square; // side of the square that must show the colour, in screen pixels
};

// JPEG leaves the colour a little off; other colours of a photo-like picture are far from it.
constexpr int kTolerance = 40;

bool near(const std::uint8_t *bgrx, const Marker &marker)
{
    return std::abs(bgrx[2] - marker.red) < kTolerance &&
           std::abs(bgrx[1] - marker.green) < kTolerance &&
           std::abs(bgrx[0] - marker.blue) < kTolerance;
}

// True when some square of the marker's side shows its colour: a run of that length in one row
// whose middle column keeps the colour for the square's height.
bool showsMarker(const std::uint8_t *pixels, int width, int height, int stride,
                 const Marker &marker)
{
    const int step = marker.square / 2;
    for (int y = 0; y + marker.square <= height; y += step) {
        const std::uint8_t *row = pixels + std::size_t(y) * std::size_t(stride);
        int run = 0;
        for (int x = 0; x < width; ++x) {
            run = near(row + x * 4, marker) ? run + 1 : 0;
            if (run < marker.square)
                continue;
            const int column = x - marker.square / 2;
            bool tall = true;
            for (int dy = 1; dy < marker.square && tall; ++dy)
                tall =
                    near(pixels + std::size_t(y + dy) * std::size_t(stride) + column * 4, marker);
            if (tall)
                return true;
            run = 0;
        }
    }
    return false;
}

// The root window's pixels through one shared segment.
class RootGrabber
{
public:
    explicit RootGrabber(xcb_connection_t *connection) : m_connection(connection)
    {
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        m_root = screen->root;
        m_width = screen->width_in_pixels;
        m_height = screen->height_in_pixels;
        m_id = shmget(IPC_PRIVATE, std::size_t(m_width) * m_height * 4, IPC_CREAT | 0600);
        m_pixels = static_cast<std::uint8_t *>(shmat(m_id, nullptr, 0));
        shmctl(m_id, IPC_RMID, nullptr);
        m_segment = xcb_generate_id(connection);
        xcb_shm_attach(connection, m_segment, std::uint32_t(m_id), 0);
    }
    ~RootGrabber()
    {
        xcb_shm_detach(m_connection, m_segment);
        shmdt(m_pixels);
    }
    RootGrabber(const RootGrabber &) = delete;
    RootGrabber &operator=(const RootGrabber &) = delete;

    xcb_window_t root() const { return m_root; }

    bool showsMarker(const Marker &marker)
    {
        auto *reply = xcb_shm_get_image_reply(
            m_connection,
            xcb_shm_get_image(m_connection, m_root, 0, 0, std::uint16_t(m_width),
                              std::uint16_t(m_height), ~0U, XCB_IMAGE_FORMAT_Z_PIXMAP, m_segment,
                              0),
            nullptr);
        if (!reply)
            return false;
        std::free(reply);
        return ::showsMarker(m_pixels, m_width, m_height, m_width * 4, marker);
    }

private:
    xcb_connection_t *m_connection;
    xcb_window_t m_root = 0;
    int m_width = 0;
    int m_height = 0;
    int m_id = -1;
    std::uint8_t *m_pixels = nullptr;
    xcb_shm_seg_t m_segment = 0;
};

std::string readFile(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// User plus system time of all the process's threads, living and ended, in milliseconds.
long cpuMilliseconds(pid_t pid)
{
    const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t end = stat.rfind(')');
    if (end == std::string::npos)
        return -1;
    std::istringstream fields(stat.substr(end + 2));
    std::string field;
    long user = 0;
    long system = 0;
    // Fields 3..13 come before utime (14) and stime (15).
    for (int i = 3; i <= 13; ++i)
        fields >> field;
    fields >> user >> system;
    return (user + system) * 1000 / sysconf(_SC_CLK_TCK);
}

long peakResidentKilobytes(pid_t pid)
{
    std::istringstream status(readFile("/proc/" + std::to_string(pid) + "/status"));
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

void endProgram(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 6) {
        std::fprintf(stderr,
                     "usage: %s RRGGBB SQUARE SETTLE_MS TIMEOUT_MS program [arguments...]\n",
                     argv[0]);
        return 2;
    }
    const unsigned long rgb = std::strtoul(argv[1], nullptr, 16);
    const Marker marker{int(rgb >> 16 & 0xff), int(rgb >> 8 & 0xff), int(rgb & 0xff),
                        std::atoi(argv[2])};
    const auto settle = std::chrono::milliseconds(std::atoi(argv[3]));
    const auto timeout = std::chrono::milliseconds(std::atoi(argv[4]));

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    xcb_damage_query_version_reply_t *version = xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, 1, 1), nullptr);
    std::free(version);
    RootGrabber grabber(connection);
    if (grabber.showsMarker(marker)) {
        std::fprintf(stderr, "the marker colour is on the screen before the program starts\n");
        return 2;
    }
    const xcb_damage_damage_t damage = xcb_generate_id(connection);
    xcb_damage_create(connection, damage, grabber.root(), XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    xcb_flush(connection);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[5], argv + 5);
        _exit(127);
    }

    pollfd events{xcb_get_file_descriptor(connection), POLLIN, 0};
    bool painted = false;
    while (!painted && Clock::now() - start < timeout) {
        // Damage wakes the check; a slow poll covers drawings that raise no event of ours.
        const bool woken = poll(&events, 1, 200) > 0;
        bool damaged = !woken;
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            damaged = true;
            std::free(event);
        }
        if (damaged) {
            xcb_damage_subtract(connection, damage, XCB_NONE, XCB_NONE);
            xcb_flush(connection);
        }
        painted = grabber.showsMarker(marker);
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "%s ended before its picture showed\n", argv[5]);
            return 1;
        }
    }
    const auto paint =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    if (!painted) {
        endProgram(pid);
        std::fprintf(stderr, "%s showed no picture in %lld ms\n", argv[5],
                     static_cast<long long>(timeout.count()));
        return 1;
    }
    const long cpu = cpuMilliseconds(pid);
    const long rss = peakResidentKilobytes(pid);
    std::this_thread::sleep_for(settle);
    std::printf("paint_ms=%lld cpu_ms=%ld rss_kb=%ld settled_cpu_ms=%ld settled_rss_kb=%ld\n",
                static_cast<long long>(paint), cpu, rss, cpuMilliseconds(pid),
                peakResidentKilobytes(pid));
    endProgram(pid);
    xcb_disconnect(connection);
    return 0;
}
