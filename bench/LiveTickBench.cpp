// SPDX-FileCopyrightText: 2026 Lupora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One tick of the live view as the program runs it: ask whether the screen changed and capture
// the on-screen part of the area around the pointer (LiveFrameGrabber::grab), stretch the
// capture into a window-sized frame (stretchCapture) and, where the desktop can present frames,
// put the frame on the display (FramePresenter). The desktop is the X11 one when LUPORA_SCREEN=x11
// (run under scripts/with-desktop.sh), otherwise a fake desktop in memory without a presenter,
// where the frame is a plain image as the toolkit's repaint would draw. With a colour vision
// simulated, the capture is recoloured before its stretch, as the live view does it.
#include "BenchPictures.h"
#include "OffscreenTarget.h"
#include "graphics/CaptureScreenRect.h"
#include "graphics/LiveFrameGrabber.h"
#include "graphics/NearestStretcher.h"
#include "magnifier/LiveGeometry.h"
#include "platform/Desktop.h"
#include "platform/FramePresenter.h"
#include "platform/fake/FakeDesktop.h"
#include "platform/loader/DesktopLoader.h"
#include "view/ColorVisionOverlay.h"

#include <QRegion>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// What the fake screen shows: a pattern whose every pixel has its own colour (the worst case for
// work done per colour), or what a desktop shows.
enum class Screen { TestPattern = 0, DesktopLike = 1 };

std::unique_ptr<lupora::Desktop> benchDesktop(Screen screen)
{
    if (qEnvironmentVariable("LUPORA_SCREEN") == QLatin1String("x11"))
        return lupora::createDesktop();
    const QSize size(2560, 1440);
    return std::make_unique<lupora::FakeDesktop>(screen == Screen::DesktopLike
                                                     ? lupora::bench::desktopLikePicture(size)
                                                     : lupora::FakeDesktop::testPattern(size));
}

class Tick
{
public:
    explicit Tick(const benchmark::State &state,
                  lupora::ColorVision vision = lupora::ColorVision::None,
                  Screen screen = Screen::TestPattern)
        : m_desktop(benchDesktop(screen)), m_grabber(m_desktop->screen()),
          m_presenter(m_desktop->framePresenter()),
          m_view(int(state.range(0)), int(state.range(1))),
          m_source(lupora::captureRectAround(QPoint(640, 512),
                                             lupora::captureSizeFor(m_view, int(state.range(2))))),
          m_zoom(int(state.range(2)))
    {
        if (m_presenter)
            m_target = std::make_unique<OffscreenTarget>(m_view);
        m_vision.setVision(vision);
    }

    // One tick; false when the still screen let it skip the capture (and all that follows).
    bool run()
    {
        const lupora::ScreenCapture *capture = m_grabber.grab(m_source, m_view);
        if (!capture)
            return false;
        QImage *shared = m_presenter ? m_presenter->frame(m_view) : nullptr;
        QImage &frame = shared ? *shared : m_ownFrame;
        // As the live view does it: a colour vision recolours the capture before the stretch.
        lupora::ScreenCapture shown = *capture;
        const bool recolored = m_vision.recolorsEachPixel() && capture->pixels;
        if (recolored)
            shown.pixels = &m_vision.recolored(*capture->pixels);
        lupora::stretchCapture(m_stretcher, shown, frame, frame.rect());
        const lupora::OverlayFrame drawn{m_view, m_zoom, std::nullopt, capture->area.size(),
                                         recolored};
        if (m_vision.drawsOver(drawn))
            m_vision.drawOver(frame, drawn, QPoint(0, 0), frame.rect());
        if (shared)
            m_presents += m_presenter->present(m_target->id(), QPoint(0, 0), QRegion(frame.rect()));
        return true;
    }

    // The next tick captures one pixel to the side, as after a pointer motion.
    void movePointer()
    {
        m_source.Left += m_step;
        m_source.Right += m_step;
        m_step = -m_step;
        m_grabber.invalidate();
    }

    QSize view() const { return m_view; }
    std::int64_t presents() const { return m_presents; }

private:
    std::unique_ptr<lupora::Desktop> m_desktop;
    lupora::LiveFrameGrabber m_grabber;
    lupora::FramePresenter *m_presenter;
    lupora::NearestStretcher m_stretcher;
    QSize m_view;
    QImage m_ownFrame{m_view, QImage::Format_RGB32}; // the frame where nothing presents
    lupora::Rect m_source;
    int m_zoom;
    int m_step = 1;
    lupora::ColorVisionOverlay m_vision;
    std::unique_ptr<OffscreenTarget> m_target; // where frames are presented
    std::int64_t m_presents = 0;
};

void report(benchmark::State &state, const Tick &tick, std::int64_t captures)
{
    const QSize view = tick.view();
    state.SetBytesProcessed(std::int64_t(state.iterations()) * view.width() * view.height() * 4);
    state.counters["captured"] =
        benchmark::Counter(double(captures), benchmark::Counter::kAvgIterations);
    state.counters["presented"] =
        benchmark::Counter(double(tick.presents()), benchmark::Counter::kAvgIterations);
}

// Ticks with a moving pointer: every tick captures, stretches and presents.
void tickWhileMoving(benchmark::State &state, Tick &tick)
{
    std::int64_t captures = 0;
    for (auto _ : state) {
        tick.movePointer();
        captures += tick.run();
        benchmark::ClobberMemory();
    }
    report(state, tick, captures);
}

void LiveTick(benchmark::State &state)
{
    Tick tick(state);
    tickWhileMoving(state, tick);
}

// A still pointer over a still screen: after the first tick the capture is skipped.
void LiveTickStillScreen(benchmark::State &state)
{
    Tick tick(state);
    tick.run();
    std::int64_t captures = 0;
    for (auto _ : state) {
        captures += tick.run();
        benchmark::ClobberMemory();
    }
    report(state, tick, captures);
}

// The moving pointer's tick with a colour vision simulated (vision: 0 none, 2 deuteranopia), to
// be read beside the same tick without it in the same run, over the test pattern (screen 0) or a
// desktop-like screen (screen 1).
void LiveTickColorVision(benchmark::State &state)
{
    Tick tick(state, static_cast<lupora::ColorVision>(state.range(3)),
              static_cast<Screen>(state.range(4)));
    tickWhileMoving(state, tick);
}

BENCHMARK(LiveTickColorVision)
    ->ArgNames({"w", "h", "zoom", "vision", "screen"})
    ->ArgsProduct({{800}, {600}, {100, 200, 800}, {0, 2}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(LiveTick)
    ->ArgNames({"w", "h", "zoom"})
    ->Args({800, 600, 200})
    ->Args({800, 600, 100})
    ->Args({1920, 1080, 200})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(LiveTickStillScreen)
    ->ArgNames({"w", "h", "zoom"})
    ->Args({800, 600, 200})
    ->Args({1920, 1080, 200})
    ->Unit(benchmark::kMicrosecond);

} // namespace
